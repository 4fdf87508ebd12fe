#pragma once

#include <utility>
#include <vector>

#include "platform/routines/routine.h"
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

class IAudioProximityPoint;

/// The scene's mixer of looping sounds: each follows its proximity point's loudness by distance from the screen's
/// centre and its pitch by the body's speed, all under a master volume that is silent until the scene fades in.
class MusicManager final : public Engine::Component {
public:
    using Entry = std::pair<Engine::Ref<IAudioProximityPoint>, Engine::Ref<KavoAudio::AudioPlayer>>;

    static void Describe(Engine::Schema<MusicManager>& schema);

    /// The manager that woke last, else the first found in the loaded scenes.
    static MusicManager* Instance();

    /// Closed from scene load until the playset's first unpaused frame, and again while it is paused.
    static bool IsEnabled() { return s_IsEnabled; }
    static void SetIsEnabled(bool enabled) { s_IsEnabled = enabled; }

    float MasterVolume() const { return m_MasterVolume; }
    void SetMasterVolume(float volume) { m_MasterVolume = volume; }

    /// Plays the sound that the object stands for and mixes it for the point; none while the gate is closed.
    KavoAudio::AudioPlayer* PlayMusic(Engine::Node* audio, IAudioProximityPoint* point);
    /// Mixes a live player for the point, starting from silence; an earlier player of the point is forgotten.
    void PlayMusic(KavoAudio::AudioPlayer* player, IAudioProximityPoint* point);
    /// Stops the point's player and forgets it.
    void StopMusic(IAudioProximityPoint* point);
    /// Forgets the point's player and leaves it playing.
    void RemoveProximityPoint(IAudioProximityPoint* point);

    void FadeIn();
    void FadeOut();
    /// Moves the master volume over time seconds of frame time, landing exactly on to.
    Engine::Routine FadeMasterVolume(float from, float to, float time);

    std::vector<Entry>& AudioProximityPoints() { return m_AudioProximityPoints; }

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnUpdate() override;
    std::vector<Entry>::iterator FindEntry(IAudioProximityPoint* point);
    void MixEntry(IAudioProximityPoint& point, KavoAudio::AudioPlayer& player) const;

    static inline Engine::Ref<MusicManager> s_Instance;
    static inline bool s_IsEnabled = false;

    float m_StartFadeDuration = 0.0f;  // seconds
    float m_VolumeResponse = 0.5f;     // fraction of the remaining volume change made per frame
    float m_PitchResponse = 0.5f;      // fraction of the remaining pitch change made per frame
    float m_MasterVolume = 0.0f;
    std::vector<Entry> m_AudioProximityPoints;  // in registration order, one player per point
};

}  // namespace KavoPlayset::Audio
