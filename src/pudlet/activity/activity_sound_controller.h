#pragma once

#include "foundation/audio/scene_sound_player.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Activity {

/// The one sound player of an activity scene: it plays the named sounds of the sound set on or below its object.
/// An activity with sounds of its own derives from it and adds one operation per sound.
class ActivitySoundController : public KavoAudio::SceneSoundPlayer<ActivitySoundController> {
public:
    static void Describe(Engine::Schema<ActivitySoundController>& schema);
};

}  // namespace Pudlet::Activity
