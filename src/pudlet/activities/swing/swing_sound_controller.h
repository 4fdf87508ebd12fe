#pragma once

#include "pudlet/activity/activity_sound_controller.h"

namespace Pudlet::Swing {

/// The swing scene's one sound player: one operation per sound of its sound set. Props call `Instance()`
/// without testing for none, so the scene holds exactly one enabled controller.
class SwingSoundController final : public Activity::ActivitySoundController {
public:
    static void Describe(Engine::Schema<SwingSoundController>& schema);

    /// The scene's enabled sound controller, when it is the swing's.
    static SwingSoundController* Instance();

    void EyeAppear();
    void EyeDisappear();
    void Swish();
    void PineconeHit();
};

}  // namespace Pudlet::Swing
