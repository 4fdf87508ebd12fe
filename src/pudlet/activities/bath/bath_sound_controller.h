#pragma once

#include "platform/scene/ref.h"
#include "pudlet/activity/activity_sound_controller.h"

namespace KavoAudio {
class AudioPlayer;
}

namespace Pudlet::Bath {

/// The bath's one sound player: one-shot sounds for picking up, dropping and re-emerging items, the hose's loop
/// faded in and out, and the scrub loop, which plays silently from the first frame and whose volume follows the
/// sponge's rubbing.
class BathSoundController final : public Activity::ActivitySoundController {
public:
    static void Describe(Engine::Schema<BathSoundController>& schema);

    static constexpr float HOSE_FADE_SECONDS = 0.4f;
    static constexpr float SCRUB_RESPONSE = 0.2f;  // of the gap to the target volume closed per frame

    /// The scene's enabled sound controller, when it is the bath's.
    static BathSoundController* Instance();

    float ScrubVolumeTarget = 0;

    KavoAudio::AudioPlayer* SprayPlayer() const { return m_SprayPlayer.Get(); }
    /// The scrub loop's voice, started silent on first use and again should it end.
    KavoAudio::AudioPlayer* ScrubPlayer();

    void PickupSponge();
    void PickupToy();
    void DropToy();
    void ToyEmerge();
    void StartHoseSpray();
    void StopHoseSpray();
    void Scrub(float volumeTarget) { ScrubVolumeTarget = volumeTarget; }

private:
    void OnUpdate() override;

    Engine::Ref<KavoAudio::AudioPlayer> m_SprayPlayer;
    Engine::Ref<KavoAudio::AudioPlayer> m_ScrubPlayer;
};

}  // namespace Pudlet::Bath
