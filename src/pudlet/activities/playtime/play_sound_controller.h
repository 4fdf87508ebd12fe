#pragma once

#include "pudlet/activity/activity_sound_controller.h"

namespace Pudlet::Play {

/// The toy play's one sound player: one operation per sound of its sound set. Props call `Instance()` without
/// testing for none, so the scene holds exactly one enabled controller.
class PlaySoundController final : public Activity::ActivitySoundController {
public:
    static void Describe(Engine::Schema<PlaySoundController>& schema);

    /// The scene's enabled sound controller, when it is the toy play's.
    static PlaySoundController* Instance();

    void BombFired();
    void CannonballFired();
    void CannonballExploded();
    void Pluck();
    /// Only when "Impact" is not already playing, so a clatter of toys knocks once.
    void Impact();
    void HitFloor();
};

}  // namespace Pudlet::Play
