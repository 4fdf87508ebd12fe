#pragma once

#include "platform/scene/ref.h"
#include "pudlet/activity/activity_sound_controller.h"

namespace KavoAudio {
class AudioPlayer;
}

namespace Pudlet::Diaper {

/// The diaper scene's one sound player: one operation per sound of its sound set, and the wipe sound whose
/// volume follows how fast the tissues rub. Props call `Instance()` without testing for none.
class DiaperSoundController final : public Activity::ActivitySoundController {
public:
    static void Describe(Engine::Schema<DiaperSoundController>& schema);

    static constexpr float WIPE_VOLUME_RESPONSE = 0.3f;
    static constexpr float MAX_TISSUE_SPEED = 0.03f;  // units per frame, all wiping tissues together

    /// The scene's enabled sound controller, when it is the diaper's.
    static DiaperSoundController* Instance();

    void GrabDirtyDiaper();
    void ThrowAway();
    void StainSparklyClean();
    void NewDiaper();
    void GrabTissue();
    void TrashcanOpen();
    void TrashcanClose();
    void PlivetIn();
    /// Plivet leaves in silence.
    void PlivetOut() {}
    void DisposeOfTissue();
    void DisposeOfDirtyDiaper();
    /// Starts "Wipe" unless it already plays; it takes the current wipe volume.
    void WipeProgress();
    void UpdateTissueSpeed(float speed) { TotalTissueSpeed += speed; }

    KavoAudio::AudioPlayer* WipeAudioPlayer() const { return m_WipeAudioPlayer.Get(); }
    float WipeVolume() const { return m_WipeVolume; }

    /// The wiping tissues' speeds added up in this frame.
    float TotalTissueSpeed = 0;

protected:
    void OnUpdate() override;

private:
    Engine::Ref<KavoAudio::AudioPlayer> m_WipeAudioPlayer;
    float m_WipeVolume = 0;
};

}  // namespace Pudlet::Diaper
