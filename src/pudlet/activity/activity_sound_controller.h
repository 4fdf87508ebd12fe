#pragma once

#include "foundation/audio/scene_sound_player.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Activity {

/// The one sound player of an activity scene that has no sounds of its own kind yet: it plays the named sounds
/// of the sound set on or below its object.
class ActivitySoundController final : public KavoAudio::SceneSoundPlayer<ActivitySoundController> {
public:
    static void Describe(Engine::Schema<ActivitySoundController>& schema);
};

}  // namespace Pudlet::Activity
