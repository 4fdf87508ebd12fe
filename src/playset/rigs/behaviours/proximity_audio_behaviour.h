#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/audio/audio_proximity_point.h"
#include "playset/rigs/behaviours/rig_behaviour.h"

namespace Engine {
class AudioClip;
class Node;
}  // namespace Engine

namespace KavoAudio {
class AudioPlayer;
}

namespace KavoPlayset::Rigs::Behaviours {

/// A rig behaviour whose sound plays while its state is current, mixed by the music manager by the distance of
/// its proximity point's body from the centre of view. Derived kinds say where a new sound comes from.
class MixedAudioBehaviour : public Engine::Component, public IRigBehaviour, public Audio::IAudioProximityPoint {
public:
    /// Derived behaviours call this from their own Describe.
    template <class Derived>
    static void DescribeFields(Engine::Schema<Derived>& schema) {
        schema.Field("m_ProximityAudio", &MixedAudioBehaviour::m_ProximityAudio);
    }

    void Activate() override { PlayAudio(); }
    void Deactivate() override { StopAudio(); }
    void UpdateBehaviour() override {}

    /// Plays the held player on when it was stopped, else starts a new sound.
    void PlayAudio();
    /// Stops the held player and leaves the mix; a player lent for a clip goes back to the pool.
    void StopAudio();

    KavoAudio::AudioPlayer* AudioPlayer() const { return m_AudioPlayer.Get(); }
    void SetAudioPlayer(KavoAudio::AudioPlayer* player);
    Audio::AudioProximityPoint& ProximityAudio() { return m_ProximityAudio; }

    Core::Moveable* GetMoveable() const override { return m_ProximityAudio.GetMoveable(); }
    float AudioRolloffDistance() const override { return m_ProximityAudio.AudioRolloffDistance(); }
    float Volume() const override { return m_ProximityAudio.Volume(); }
    void SetVolume(float volume) override { m_ProximityAudio.SetVolume(volume); }
    const Engine::AnimationCurve& RolloffCurve() const override { return m_ProximityAudio.RolloffCurve(); }

protected:
    /// Starts a new sound and holds its player; true when the music manager should mix the player from now on.
    virtual bool StartAudio() = 0;
    void OnDisable() override { StopAudio(); }

    Engine::Ref<KavoAudio::AudioPlayer> m_AudioPlayer;
    bool m_PlayerIsPooled = false;  // the held player was lent for a clip and goes back to the pool

private:
    void MixHeldPlayer();
    void ForgetOnCompletion(KavoAudio::AudioPlayer& player);

    Audio::AudioProximityPoint m_ProximityAudio;
};

/// Plays a scene sound object, or a clip of its own, while the rig's state is current.
class ProximityAudioBehaviour final : public MixedAudioBehaviour {
public:
    static void Describe(Engine::Schema<ProximityAudioBehaviour>& schema);

    Engine::Node* AudioGameObject() const { return m_AudioGameObject.Get(); }
    void SetAudioGameObject(Engine::Node* audio);
    const std::shared_ptr<Engine::AudioClip>& AudioClip() const { return m_AudioClip; }
    void SetAudioClip(std::shared_ptr<Engine::AudioClip> clip) { m_AudioClip = std::move(clip); }
    bool IsLoop() const { return m_IsLoop; }
    void SetIsLoop(bool loop) { m_IsLoop = loop; }

private:
    bool StartAudio() override;

    Engine::Ref<Engine::Node> m_AudioGameObject;  // the sound object; when set, the clip is not used
    std::shared_ptr<Engine::AudioClip> m_AudioClip;
    bool m_IsLoop = false;
};

}  // namespace KavoPlayset::Rigs::Behaviours
