/*
 * Groups an animation's sound cues by the frame they start on and plays single cues. ElementsAt
 * answers from a table built on the first query and kept until SetElements drops it. Its results
 * can be passed one by one to PlayAudioCue, which gets a player from the audio manager and then
 * applies the cue's settings.
 */
#include "foundation/audio/audio_animation.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"

namespace KavoAudio {

ENGINE_REGISTER(AudioAnimationElement, "KavoAudio.AudioAnimationElement");
ENGINE_REGISTER(AudioAnimation, "KavoAudio.AudioAnimation");

constexpr int MAX_FRAMES_PER_SECOND = 60;

void AudioAnimationElement::Describe(Engine::Schema<AudioAnimationElement>& schema) {
    schema.Field("AudioClip", &AudioAnimationElement::AudioClip);
    schema.Field("FrameIndex", &AudioAnimationElement::FrameIndex);
    schema.Field("GUID", &AudioAnimationElement::GUID);
    schema.Field("IsLoop", &AudioAnimationElement::IsLoop);
    schema.Field("Pitch", &AudioAnimationElement::Pitch);
    schema.Field("Volume", &AudioAnimationElement::Volume);
}

void AudioAnimation::Describe(Engine::Schema<AudioAnimation>& schema) {
    schema.Field("m_Elements", &AudioAnimation::m_Elements);
    schema.Field("m_FrameCount", &AudioAnimation::m_FrameCount);
    schema.Field("m_FramesPerSecond", &AudioAnimation::m_FramesPerSecond);
}

void AudioAnimation::SetElements(std::vector<AudioAnimationElement> elements) {
    m_Elements = std::move(elements);
    // The table holds copies of the old cues, so it must go with them.
    m_ElementsAt.reset();
}

void AudioAnimation::SetFrameCount(int frames) {
    m_FrameCount = std::max(frames, 1);
}

void AudioAnimation::SetFramesPerSecond(int framesPerSecond) {
    m_FramesPerSecond = std::clamp(framesPerSecond, 1, MAX_FRAMES_PER_SECOND);
}

std::vector<AudioAnimationElement> AudioAnimation::ElementsAt(int frameIndex) {
    if (!m_ElementsAt) {
        // With 4 frames and cues on 0, 2, 2 and 5, the buckets hold 1, 0, 2 and 0 cues; the one on
        // 5 is left out. A negative count is raised to 0 before the cast, which would otherwise
        // give a huge size.
        m_ElementsAt.emplace(static_cast<size_t>(std::max(m_FrameCount, 0)));
        for (const AudioAnimationElement& cue : m_Elements)
            if (cue.FrameIndex >= 0 && cue.FrameIndex < m_FrameCount)
                (*m_ElementsAt)[static_cast<size_t>(cue.FrameIndex)].push_back(cue);
    }
    if (frameIndex < 0 || frameIndex >= static_cast<int>(m_ElementsAt->size()))
        return {};
    return (*m_ElementsAt)[static_cast<size_t>(frameIndex)];
}

AudioPlayer* PlayAudioCue(const AudioAnimationElement& cue, Engine::Node& observer) {
    AudioManager* manager = AudioManager::Instance();
    AudioPlayer* player = manager ? manager->Play(cue.AudioClip, &observer) : nullptr;
    if (!player)
        return nullptr;
    Engine::AudioSource& source = player->Source();
    // Set after Play, since the player is chosen there; the cue's values replace whatever the
    // source had before.
    source.SetLoop(cue.IsLoop);
    source.SetPitch(cue.Pitch);
    source.SetVolume(cue.Volume);
    return player;
}

}  // namespace KavoAudio
