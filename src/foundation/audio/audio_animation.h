#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/schema.h"

namespace Engine {
class Node;
}

namespace KavoAudio {

class AudioPlayer;

/// One sound cue of an animation, starting on a frame.
struct AudioAnimationElement {
    std::shared_ptr<Engine::AudioClip> AudioClip;
    int FrameIndex = 0;
    std::string GUID;  // carried along; nothing reads it
    bool IsLoop = false;
    float Pitch = 1.0f;
    float Volume = 1.0f;

    static void Describe(Engine::Schema<AudioAnimationElement>& schema);
};

/// A timeline of sound cues keyed to animation frames.
class AudioAnimation final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<AudioAnimation>& schema);

    const std::vector<AudioAnimationElement>& Elements() const { return m_Elements; }
    /// Also forgets the frame table, which the next query builds again.
    void SetElements(std::vector<AudioAnimationElement> elements);
    int FrameCount() const { return m_FrameCount; }
    /// At least 1.
    void SetFrameCount(int frames);
    int FramesPerSecond() const { return m_FramesPerSecond; }
    /// Clamped to 1..60.
    void SetFramesPerSecond(int framesPerSecond);

    /// The cues that start on that frame, in authored order; cues outside 0..FrameCount-1 are never returned.
    std::vector<AudioAnimationElement> ElementsAt(int frameIndex);

private:
    std::vector<AudioAnimationElement> m_Elements;
    std::optional<std::vector<std::vector<AudioAnimationElement>>> m_ElementsAt;
    int m_FrameCount = 1;
    int m_FramesPerSecond = 1;
};

/// Plays one cue as every frame-keyed observer must: through the audio manager under the observer's node, then
/// loop, pitch and volume from the cue. A cue that finds no player (no clip, no manager) is skipped.
AudioPlayer* PlayAudioCue(const AudioAnimationElement& cue, Engine::Node& observer);

}  // namespace KavoAudio
