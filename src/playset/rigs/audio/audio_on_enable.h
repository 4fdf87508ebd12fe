#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Node;
}

namespace KavoAudio {
class AudioPlayer;
}

namespace KavoPlayset::Audio {

/// Sounds once each time its object is enabled again; the first enabling after the scene loads is silent.
class AudioOnEnable final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AudioOnEnable>& schema);

    /// Closed from scene load until the playset's first unpaused frame, and again while it is paused.
    static bool IsEnabled() { return s_IsEnabled; }
    static void SetIsEnabled(bool enabled) { s_IsEnabled = enabled; }

    Engine::Node* Audio() const { return m_Audio.Get(); }
    void SetAudio(Engine::Node* audio) { m_Audio = audio; }
    bool StopOnDisable() const { return m_StopOnDisable; }
    void SetStopOnDisable(bool stop) { m_StopOnDisable = stop; }
    bool IsArmed() const { return m_IsArmed; }
    void SetIsArmed(bool armed) { m_IsArmed = armed; }
    KavoAudio::AudioPlayer* AudioPlayer() const { return m_AudioPlayer.Get(); }
    void SetAudioPlayer(KavoAudio::AudioPlayer* player) { m_AudioPlayer = player; }

    /// Plays the sound when the gate is open and the component is armed, disarming it.
    void PlayAudio(Engine::Node* audio);

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline bool s_IsEnabled = false;

    Engine::Ref<Engine::Node> m_Audio;
    bool m_StopOnDisable = false;
    bool m_IsArmed = false;
    Engine::Ref<KavoAudio::AudioPlayer> m_AudioPlayer;
};

}  // namespace KavoPlayset::Audio
