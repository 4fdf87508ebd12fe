// The toy play's sound controller: "Impact" never overlaps itself, "Hit Floor" plays on every fast landing.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_set_element.h"
#include "foundation/scene_fixture.h"
#include "platform/audio/audio_clip.h"
#include "pudlet/activities/playtime/play_sound_controller.h"

using namespace Engine;
using FoundationTesting::LoadScene;
using Pudlet::Play::PlaySoundController;

TEST(PlaySoundController, KnocksOnceWhileAKnockPlaysButLandsEveryTime) {
    KavoAudio::AudioManager::Instance();
    Node& sounds =
        LoadScene(R"({"nodes": [{"name": "Sounds", "components": [{"type": "Pudlet.Play.PlaySoundController"},
        {"type": "KavoAudio.AudioSet"}], "children": [
            {"name": "Impact", "components": [{"type": "KavoAudio.AudioSetElement", "fields": {"MaxChannels": 3}}]},
            {"name": "Hit Floor", "components": [{"type": "KavoAudio.AudioSetElement", "fields": {"MaxChannels": 3}}]}]}]})",
                  "Sounds");
    for (const char* name : {"Impact", "Hit Floor"}) {
        // The elements have no clip of their own in the scene. 44100 samples of one channel at
        // 44100 a second last one second, and no frame runs between the calls below, so the first
        // voice is still there at the second call.
        auto clip = AudioClip::FromSamples(std::vector<float>(44100, 0.1f), 1, 44100, name);  // one second
        sounds.Find(name)->GetComponent<KavoAudio::AudioSetElement>()->SetPlaybackClip(clip);
    }
    PlaySoundController& controller = *PlaySoundController::Instance();
    auto& impact = *sounds.Find("Impact")->GetComponent<KavoAudio::AudioSetElement>();
    auto& floor = *sounds.Find("Hit Floor")->GetComponent<KavoAudio::AudioSetElement>();
    // MaxChannels is 3, which leaves room for a second voice, so a count of 1 means the second
    // knock was dropped because of the first, not for want of channels.
    controller.Impact();
    controller.Impact();
    EXPECT_EQ(impact.VoiceCount(), 1u);
    // The same two calls under the same limit of 3 must give two voices.
    controller.HitFloor();
    controller.HitFloor();
    EXPECT_EQ(floor.VoiceCount(), 2u);
}
