#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/ref.h"
#include "pudlet/activity/activity_sound_controller.h"

namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::Dress {

/// The dress-up's one sound player: one operation per sound of its sound set. The camera's click silences the
/// baby's voice until the print is sent away. It sits on the scene's root, above the puppet whose voice it mutes.
class DressSoundController final : public Activity::ActivitySoundController {
public:
    static void Describe(Engine::Schema<DressSoundController>& schema);

    static constexpr float PHOTO_OUT_DELAY = 0.25f;  // s from touching the print to its sound

    /// The scene's enabled sound controller, when it is the dress-up's.
    static DressSoundController* Instance();

    BabyPuppet::Puppet* GetPuppet();

    void GrabItem();
    void ApplyItem();
    void DiscardItem();
    void ItemReveal();
    /// Mutes the baby's voice, then the shutter.
    void TakePhoto();
    /// Lets the baby speak again at once; the print's sound follows a moment later.
    void PhotoOut();

private:
    Engine::Routine PhotoOutDelayed(float delay);

    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
};

}  // namespace Pudlet::Dress
