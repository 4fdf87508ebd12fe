#pragma once

#include "platform/math/curve.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/audio/audio_proximity_point.h"

namespace Engine {
class Node;
}

namespace KavoAudio {
class AudioPlayer;
}

namespace KavoPlayset::Audio {

/// A scene sound mixed by the music manager while its object is enabled, heard by where its body is.
class MusicOnEnable final : public Engine::Component, public IAudioProximityPoint {
public:
    static void Describe(Engine::Schema<MusicOnEnable>& schema);

    Engine::Node* Audio() const { return m_Audio.Get(); }
    void SetAudio(Engine::Node* audio) { m_Audio = audio; }
    void SetMoveable(Core::Moveable* moveable) { m_Moveable = moveable; }
    void SetAudioRolloffDistance(float distance) { m_AudioRolloffDistance = distance; }
    void SetRolloffCurve(Engine::AnimationCurve curve) { m_RolloffCurve = std::move(curve); }
    bool PauseOnDisable() const { return m_PauseOnDisable; }
    void SetPauseOnDisable(bool pause) { m_PauseOnDisable = pause; }
    KavoAudio::AudioPlayer* AudioPlayer() const { return m_AudioPlayer.Get(); }
    void SetAudioPlayer(KavoAudio::AudioPlayer* player) { m_AudioPlayer = player; }

    Core::Moveable* GetMoveable() const override { return m_Moveable.Get(); }
    float AudioRolloffDistance() const override { return m_AudioRolloffDistance; }
    float Volume() const override { return m_Volume; }
    void SetVolume(float volume) override;
    const Engine::AnimationCurve& RolloffCurve() const override { return m_RolloffCurve; }

    /// Plays the held player again, or registers the object's sound with the music manager.
    void PlayAudio(Engine::Node* audio);
    /// Pauses the held player, or stops and forgets it.
    void StopAudio();
    /// Waits, frame by frame while enabled, for the music gate to open, then plays.
    Engine::Routine PlayAudioWhenReady();

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Node> m_Audio;
    Engine::Ref<Core::Moveable> m_Moveable;
    float m_AudioRolloffDistance = 0.0f;  // units
    Engine::AnimationCurve m_RolloffCurve;
    bool m_PauseOnDisable = false;
    float m_Volume = 0.0f;
    Engine::Ref<KavoAudio::AudioPlayer> m_AudioPlayer;
};

}  // namespace KavoPlayset::Audio
