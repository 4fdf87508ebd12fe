/*
 * Checks when an AudioSource plays, pauses, ends and reports completion. The output is headless,
 * and time passes only as the tests run World frames of 1/60 s, so lengths can be compared to
 * within a frame or two. Most tests get their source from the fixture, whose handler counts
 * completions; the last two build their own nodes because they are about activation.
 */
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

// Gives a mono sine at half amplitude; 0.5 s makes 24000 samples.
std::shared_ptr<AudioClip> Tone(float seconds, float frequency = 440.0f) {
    std::vector<float> samples(static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(6.2831853f * frequency * static_cast<float>(i) / RATE);
    return AudioClip::FromSamples(std::move(samples), 1, RATE, "tone");
}

// Runs frames until the source stops or the time runs out; returns the seconds it took.
float PlayOut(AudioSource& source, float limit) {
    float elapsed = 0;
    // The limit keeps a looping or stuck source from running forever. A result at or above it
    // means that the source may still be playing, which the looping test relies on.
    while (source.IsPlaying() && elapsed < limit) {
        World::Get().Frame(FRAME);
        elapsed += FRAME;
    }
    return elapsed;
}

// Sources made through MakeSource share one Completions counter, so a test that makes two cannot
// tell their completions apart.
struct Fixture : ::testing::Test {
    void SetUp() override { Audio::SetHeadless(true); }
    // The sources' handlers count into this fixture, which the next test in the run does not share.
    void TearDown() override {
        for (Node* speaker : Speakers)
            Node::DestroyImmediate(*speaker);
    }
    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip) {
        Node& speaker = Node::Create("speaker");
        Speakers.push_back(&speaker);
        auto& source = speaker.AddComponent<AudioSource>();
        // Turned off so that a source sounds only when the test calls Play.
        source.SetPlayOnWake(false);
        source.SetClip(std::move(clip));
        source.OnCompleted.Subscribe([this](AudioSource&) { ++Completions; });
        return source;
    }
    int Completions = 0;
    std::vector<Node*> Speakers;
};

using AudioSourceTest = Fixture;

TEST_F(AudioSourceTest, ClipEndsBySimulatedTimeAndCompletesOnce) {
    EXPECT_EQ(Audio::Output(), AudioOutput::Loopback);
    AudioSource& source = MakeSource(Tone(0.5f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    float took = PlayOut(source, 2.0f);
    // Half a second is 30 frames, so the end may come between 29 and 32 frames after Play.
    EXPECT_GE(took, 0.5f - FRAME);
    EXPECT_LE(took, 0.5f + 2 * FRAME);
    EXPECT_EQ(Completions, 1);
    // One more frame shows that the completion is not reported again.
    World::Get().Frame(FRAME);
    EXPECT_EQ(Completions, 1);
}

TEST_F(AudioSourceTest, PlayRestartsStopCompletesPauseHolds) {
    AudioSource& source = MakeSource(Tone(0.5f));
    source.Play();
    // 15 frames of 1/60 s are 0.25 s, the middle of the clip.
    for (int i = 0; i < 15; ++i)
        World::Get().Frame(FRAME);
    EXPECT_NEAR(source.Time(), 0.25f, 2 * FRAME);
    source.Play();  // starts over, without completing the first play
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    World::Get().Frame(FRAME);
    EXPECT_LT(source.Time(), 2 * FRAME);
    EXPECT_EQ(Completions, 0);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    float held = source.Time();
    // A full second passes, longer than the clip, so a pause that let time run on would end it.
    for (int i = 0; i < 60; ++i)
        World::Get().Frame(FRAME);
    EXPECT_FLOAT_EQ(source.Time(), held);
    EXPECT_EQ(Completions, 0);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    float took = PlayOut(source, 2.0f);
    // Only the rest of the clip is left to play: held is about one frame, which leaves about 0.48
    // s.
    EXPECT_NEAR(took, 0.5f - held, 2 * FRAME);
    EXPECT_EQ(Completions, 1);

    source.Play();
    World::Get().Frame(FRAME);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Stopping early counts as a completion too, on top of the one from the clip's natural end.
    EXPECT_EQ(Completions, 2);
    source.Stop();  // a stopped source has nothing to complete
    EXPECT_EQ(Completions, 2);
}

TEST_F(AudioSourceTest, SettingsJustAfterPlayApplyFromTheStart) {
    AudioSource& looped = MakeSource(Tone(0.25f));
    looped.Play();
    looped.SetLoop(true);
    // The clip lasts 0.25 s, so reaching a full second takes four rounds; without the loop PlayOut
    // would return early.
    EXPECT_GE(PlayOut(looped, 1.0f), 1.0f);
    EXPECT_TRUE(looped.IsPlaying());

    AudioSource& fast = MakeSource(Tone(1.0f));
    fast.Play();
    fast.SetPitch(2.0f);
    // At pitch 2 the one-second clip is through in half the time.
    EXPECT_NEAR(PlayOut(fast, 2.0f), 0.5f, 2 * FRAME);
}

TEST_F(AudioSourceTest, VolumeClampsToUnitRange) {
    AudioSource& source = MakeSource(Tone(0.1f));
    // NaN compares false with both bounds, so a plain clamp would let it through; it has to become
    // 0.
    const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {2.5f, 1.0f}, {0.3f, 0.3f}, {NAN, 0.0f}};
    for (auto [given, kept] : cases) {
        source.SetVolume(given);
        EXPECT_FLOAT_EQ(source.Volume(), kept) << given;
    }
}

TEST_F(AudioSourceTest, DeactivationStopsSourcesBelow) {
    Node& root = Node::Create("root");
    Node& child = Node::Create("child", &root);
    auto& source = child.AddComponent<AudioSource>();
    source.SetLoop(true);
    source.SetClip(Tone(0.2f));
    int completions = 0;
    source.OnCompleted.Subscribe([&completions](AudioSource&) { ++completions; });
    source.Play();
    World::Get().Frame(FRAME);
    ASSERT_TRUE(source.IsPlaying());
    // The parent is switched off, not the source's own node, and the stop counts as a completion.
    root.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(completions, 1);
}

TEST_F(AudioSourceTest, PlayOnWakeStartsWhenEnabled) {
    Node& node = Node::Create("speaker");
    // The node is inactive before the source is added, so the clip can be set before the source
    // wakes. It then starts inside SetActive, without a frame being run.
    node.SetActive(false);
    auto& source = node.AddComponent<AudioSource>();
    source.SetClip(Tone(0.2f));
    EXPECT_FALSE(source.IsPlaying());
    node.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
