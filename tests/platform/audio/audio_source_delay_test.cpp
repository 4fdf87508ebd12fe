#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

using namespace Engine;

namespace {

constexpr int RATE = 48000;
constexpr float FRAME = 1.0f / 60.0f;

std::shared_ptr<AudioClip> Tone(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(6.2831853f * 440.0f * static_cast<float>(i) / RATE);
    return AudioClip::FromSamples(std::move(samples), 1, RATE, "tone");
}

}  // namespace

// A delayed play counts as playing at once, holds the clip at its start while it waits, and then runs the clip
// out in full: it ends the delay plus the clip's length later.
TEST(AudioSourceDelayTest, StartsTheClipOnlyOnceTheDelayHasPassed) {
    Audio::SetHeadless(true);
    Node& speaker = Node::Create("speaker");
    auto& source = speaker.AddComponent<AudioSource>();
    source.SetPlayOnWake(false);
    source.SetClip(Tone(0.3f));
    int completions = 0;
    source.OnCompleted.Subscribe([&completions](AudioSource&) { ++completions; });

    source.PlayDelayed(0.35f);
    EXPECT_TRUE(source.IsPlaying());
    float elapsed = 0;
    while (elapsed < 0.3f) {
        World::Get().Frame(FRAME);
        elapsed += FRAME;
    }
    EXPECT_FLOAT_EQ(source.Time(), 0.0f) << "still waiting";
    EXPECT_TRUE(source.IsPlaying());
    while (source.IsPlaying() && elapsed < 2) {
        World::Get().Frame(FRAME);
        elapsed += FRAME;
    }
    EXPECT_NEAR(elapsed, 0.65f, 2.5f * FRAME);
    EXPECT_EQ(completions, 1);

    // A plain play after a delayed one starts at the end of its frame, as ever.
    source.PlayDelayed(5);
    source.Play();
    World::Get().Frame(FRAME);
    World::Get().Frame(FRAME);
    EXPECT_GT(source.Time(), 0.0f);
    Node::DestroyImmediate(speaker);  // its handler counts into this test's frame
}
