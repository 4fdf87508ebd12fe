#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "pudlet/activities/dance/playback_mode.h"

namespace Engine {
template <class T>
class Schema;
}
namespace KavoAudio {
class AudioAnimation;
}

namespace Pudlet::Dance {

/// Plays a score one frame at a time: each step sounds the cues of the current frame and moves on, in order or
/// to a random other frame.
class DanceItemInstrument final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DanceItemInstrument>& schema);

    PlaybackMode Mode = PlaybackMode::Cycle;
    std::shared_ptr<KavoAudio::AudioAnimation> Score;  // the cues, frame by frame
    int CurrentFrame = 0;

    /// The frame after the current one, wrapping; 0 without a score.
    int NextFrame() const;
    /// Any frame but the current one; 0 for a score of one frame or none.
    int RandomFrame() const;

    /// Plays the current frame and moves on; the number of cues played.
    int Step();
    /// Plays every cue of one frame of a score; the number of cues, also of those that found no voice.
    static int PlayScoreAt(KavoAudio::AudioAnimation& score, int frame);
    void Rest() { CurrentFrame = 0; }

private:
    int FrameCount() const;
};

}  // namespace Pudlet::Dance
