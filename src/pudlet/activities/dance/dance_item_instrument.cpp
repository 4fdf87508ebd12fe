/*
 * Each step sounds the cues of the current frame and only then moves the index, so CurrentFrame
 * names the frame to be heard next. Without a score a step returns 0 and leaves the index alone.
 */
#include "pudlet/activities/dance/dance_item_instrument.h"

#include "foundation/audio/audio_animation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "platform/device/random.h"
#include "platform/scene/schema.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(DanceItemInstrument, "Pudlet.Dance.DanceItemInstrument");

void DanceItemInstrument::Describe(Engine::Schema<DanceItemInstrument>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Mode", &DanceItemInstrument::Mode);
    schema.Field("Score", &DanceItemInstrument::Score);
    schema.Field("CurrentFrame", &DanceItemInstrument::CurrentFrame);
}

int DanceItemInstrument::FrameCount() const {
    return Score ? Score->FrameCount() : 0;
}

int DanceItemInstrument::NextFrame() const {
    int count = FrameCount();
    // The count is checked first because a remainder by zero is undefined.
    return count > 0 ? (CurrentFrame + 1) % count : 0;
}

int DanceItemInstrument::RandomFrame() const {
    int count = FrameCount();
    // With one frame there is no other to draw: stay on it.
    if (count < 2)
        return 0;
    // Adds an offset from 1 to count - 1, so a full turn back to the same frame cannot come up:
    // with 4 frames and the current one 2, offsets 1, 2 and 3 give 3, 0 and 1.
    return (CurrentFrame + Engine::Random::Range(1, count)) % count;
}

int DanceItemInstrument::Step() {
    if (!Score)
        return 0;
    int played = PlayScoreAt(*Score, CurrentFrame);
    CurrentFrame = Mode == PlaybackMode::Random ? RandomFrame() : NextFrame();
    return played;
}

int DanceItemInstrument::PlayScoreAt(KavoAudio::AudioAnimation& score, int frame) {
    std::vector<KavoAudio::AudioAnimationElement> cues = score.ElementsAt(frame);
    KavoAudio::AudioManager* manager = KavoAudio::AudioManager::Instance();
    for (const KavoAudio::AudioAnimationElement& cue : cues) {
        // A cue without a clip gets no voice; it still counts as a note played.
        KavoAudio::AudioPlayer* voice = manager ? manager->Play(cue.AudioClip) : nullptr;
        if (voice)
            voice->SetVolume(cue.Volume);
    }
    // The result depends on the score alone: a frame of three cues returns 3 even when there is no
    // audio manager.
    return static_cast<int>(cues.size());
}

}  // namespace Pudlet::Dance
