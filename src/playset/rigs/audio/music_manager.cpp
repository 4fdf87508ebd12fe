#include "playset/rigs/audio/music_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/audio/audio_player.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/audio/audio_proximity_point.h"
#include "playset/rigs/audio/audio_util.h"

namespace KavoPlayset::Audio {

constexpr float FADE_OUT_SECONDS = 0.5f;
constexpr float CALM_SPEED = 0.5f;  // units per frame below which the pitch stays at 1
constexpr float PITCH_RISE = 1.5f;  // pitch added per unit per frame above the calm speed, up to one unit
constexpr float BASE_PITCH = 1.0f;

ENGINE_REGISTER(MusicManager, "KavoPlayset.Audio.MusicManager");

void MusicManager::Describe(Engine::Schema<MusicManager>& schema) {
    schema.Field("m_StartFadeDuration", &MusicManager::m_StartFadeDuration);
    schema.Field("m_VolumeResponse", &MusicManager::m_VolumeResponse);
    schema.Field("m_PitchResponse", &MusicManager::m_PitchResponse);
}

MusicManager* MusicManager::Instance() {
    if (MusicManager* alive = s_Instance.Get())
        return alive;
    s_Instance = Engine::World::Get().FindComponent<MusicManager>();
    return s_Instance.Get();
}

void MusicManager::OnWake() {
    s_Instance = this;
}

void MusicManager::OnDestroy() {
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

std::vector<MusicManager::Entry>::iterator MusicManager::FindEntry(IAudioProximityPoint* point) {
    return std::find_if(m_AudioProximityPoints.begin(), m_AudioProximityPoints.end(),
                        [point](const Entry& entry) { return entry.first.Get() == point; });
}

KavoAudio::AudioPlayer* MusicManager::PlayMusic(Engine::Node* audio, IAudioProximityPoint* point) {
    if (!s_IsEnabled)
        return nullptr;
    KavoAudio::AudioPlayer* player = AudioUtil::PlayAudio(audio);
    PlayMusic(player, point);
    return player;
}

void MusicManager::PlayMusic(KavoAudio::AudioPlayer* player, IAudioProximityPoint* point) {
    if (!s_IsEnabled || !player || !point)
        return;
    auto found = FindEntry(point);
    if (found != m_AudioProximityPoints.end())
        found->second = player;
    else
        m_AudioProximityPoints.emplace_back(point, player);
    player->SetVolume(0.0f);
}

void MusicManager::StopMusic(IAudioProximityPoint* point) {
    auto found = FindEntry(point);
    if (found == m_AudioProximityPoints.end())
        return;
    if (KavoAudio::AudioPlayer* player = found->second.Get())
        player->Stop();
    m_AudioProximityPoints.erase(found);
}

void MusicManager::RemoveProximityPoint(IAudioProximityPoint* point) {
    auto found = FindEntry(point);
    if (found != m_AudioProximityPoints.end())
        m_AudioProximityPoints.erase(found);
}

void MusicManager::FadeIn() {
    StartRoutine(FadeMasterVolume(0.0f, 1.0f, m_StartFadeDuration));
}

void MusicManager::FadeOut() {
    StartRoutine(FadeMasterVolume(1.0f, 0.0f, FADE_OUT_SECONDS));
}

Engine::Routine MusicManager::FadeMasterVolume(float from, float to, float time) {
    // A fade of no length lands at once; otherwise a start fade of 0 would leave the music silent for good.
    if (time <= 0.0f) {
        m_MasterVolume = to;
        co_return;
    }
    float t = 0.0f;
    while (t < time) {
        t += Engine::Time::DeltaTime();
        m_MasterVolume = from + (to - from) * Engine::Math::Clamp01(t / time);
        co_await Engine::NextFrame();
    }
}

void MusicManager::OnUpdate() {
    // A player that is gone, or went inactive with its object, leaves the mix (still playing when inactive);
    // every such entry goes in the same pass, and none is mixed on the way out.
    std::erase_if(m_AudioProximityPoints, [](const Entry& entry) {
        KavoAudio::AudioPlayer* player = entry.second.Get();
        return !player || !player->GetNode().ActiveInHierarchy();
    });
    for (const Entry& entry : m_AudioProximityPoints) {
        IAudioProximityPoint* point = entry.first.Get();
        // A point without a body has no place to be heard from; it stays registered until it has one.
        if (AudioProximityPoint::IsValid(point))
            MixEntry(*point, *entry.second.Get());
    }
}

void MusicManager::MixEntry(IAudioProximityPoint& point, KavoAudio::AudioPlayer& player) const {
    Core::Moveable& body = *point.GetMoveable();
    // The camera stays still while the world pans, so the distance to the listener is the body's world x.
    float distance = std::abs(body.Position().x);
    // A rolloff distance of 0 reads the curve past its end rather than at 0 / 0.
    float rolloff = point.AudioRolloffDistance();
    float time = rolloff > 0.0f ? distance / rolloff : std::numeric_limits<float>::infinity();
    float loudness = point.RolloffCurve().Evaluate(time);
    float volumeTarget = point.Volume() * Engine::Math::Clamp01(loudness);
    float speed = glm::length(body.Velocity());
    float pitchTarget = BASE_PITCH + PITCH_RISE * Engine::Math::Clamp01(speed - CALM_SPEED);
    float volume = player.Volume() + m_VolumeResponse * (volumeTarget - player.Volume());
    player.SetVolume(Engine::Math::Clamp(volume, 0.0f, m_MasterVolume));
    Engine::AudioSource& source = player.Source();
    source.SetPitch(source.Pitch() + m_PitchResponse * (pitchTarget - source.Pitch()));
}

}  // namespace KavoPlayset::Audio
