/*
 * Checks how the audio manager lends out players, collects them when their sounds end, and fades
 * volumes. Sounds are generated clips, and time advances only through explicit frames, so each
 * test can say in which frame a sound has been collected or a fade has landed. Fades exist at two
 * levels, the manager's global volume and a single player's, and both report through a callback
 * that takes a player. The last tests cover sources owned by the caller and managers placed in a
 * scene by hand.
 */
#include <gtest/gtest.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/scene_fixture.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"
#include "platform/scene/world.h"

using namespace Engine;
using namespace KavoAudio;
using FoundationTesting::Frame;

namespace {

constexpr int RATE = 44100;  // samples per second

// Makes a one-channel clip of constant value; 0.05 seconds is 0.05 * 44100 = 2205 samples. Tests
// pick short clips to see a sound end and long ones to keep it playing.
std::shared_ptr<AudioClip> Clip(float seconds) {
    return AudioClip::FromSamples(std::vector<float>(static_cast<size_t>(seconds * RATE), 0.1f), 1, RATE, "clip");
}

// Looks the pool up by name among the manager's children and dereferences the result, so the
// manager must already have made it.
Node& Pool() {
    return *AudioManager::Instance()->Transform().Find("AudioPlayerPool");
}

}  // namespace

TEST(AudioManager, EndedSoundsReturnToThePoolAndTheFirstReturnedIsTakenFirst) {
    AudioManager& manager = *AudioManager::Instance();
    EXPECT_EQ(manager.GetNode().Name(), "AudioManager");
    EXPECT_NE(manager.GetComponent<AudioListener>(), nullptr);
    Node& parent = Node::Create("Parent");
    AudioPlayer* first = manager.Play(Clip(0.05f), &parent);
    AudioPlayer* second = manager.Play(Clip(0.05f), &parent);
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(first->GetNode().Parent(), &parent);
    EXPECT_TRUE(first->IsPlaying());
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(Pool().ChildCount(), 2u);
    // Players join the pool in the order they were returned and are taken from the front, so the
    // next Play must hand out the first one again. With no parent given, it goes under the
    // manager.
    EXPECT_EQ(&Pool().Child(0), &first->GetNode());
    EXPECT_FALSE(first->GetNode().ActiveInHierarchy());
    EXPECT_EQ(manager.Play(Clip(1.0f)), first);
    EXPECT_EQ(first->GetNode().Parent(), &manager.GetNode());
    EXPECT_EQ(manager.Play(nullptr), nullptr);
}

TEST(AudioManager, TheGlobalFadeStepsByFramesAndLandsExactly) {
    AudioManager& manager = *AudioManager::Instance();
    manager.SetVolume(0.8f);
    int calls = 0;
    int frames = 0;
    // A start of -1 means the current volume, so the fade begins at 0.8. The global fade has no
    // player to pass, hence null, and the volume is already on its target when the callback runs.
    manager.FadeVolume(-1.0f, 0.0f, 0.5f, [&](AudioPlayer* player) {
        EXPECT_EQ(player, nullptr);
        EXPECT_EQ(manager.Volume(), 0.0f);
        ++calls;
    });
    EXPECT_FLOAT_EQ(manager.Volume(), 0.8f);
    while (calls == 0 && frames < 100) {
        Frame();
        ++frames;
    }
    // Half a second at 60 frames a second is 30 steps.
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(calls, 1);

    Time::SetTargetFrameRate(30);
    manager.FadeIn();
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(manager.Volume(), 1.0f);
    // The target frame rate is global and sets the number of fade steps, so it is put back for the
    // tests that follow.
    Time::SetTargetFrameRate(-1);
}

TEST(AudioManager, EveryFadeEndsExactlyOnItsTarget) {
    struct Case {
        float from, to;
        int frames;
    };
    // These steps don't add up neatly in floating point: 0.8 to 0.2 over 8 frames is 0.075 a
    // frame. The exact comparisons below therefore hold only if the last step sets the target
    // itself.
    const Case cases[] = {{0.8f, 0.2f, 8}, {0.1f, 0.7f, 7}, {0.3f, 0.9f, 13}, {1.0f, 0.35f, 3}};
    AudioManager& manager = *AudioManager::Instance();
    AudioPlayer& player = *manager.Play(Clip(5.0f));
    for (const Case& c : cases) {
        float seconds = static_cast<float>(c.frames) / 60.0f;
        int globalDone = 0, playerDone = 0;
        manager.FadeVolume(c.from, c.to, seconds, [&](AudioPlayer*) { ++globalDone; });
        player.FadeVolume(c.from, c.to, seconds, [&](AudioPlayer*) { ++playerDone; });
        // The extra frame leaves room for rounding when the seconds are turned back into frames.
        // The five-second clip outlasts all four cases, which take 35 frames together.
        for (int i = 0; i < c.frames + 1; ++i)
            Frame();
        EXPECT_EQ(globalDone, 1) << c.from << " to " << c.to;
        EXPECT_EQ(playerDone, 1) << c.from << " to " << c.to;
        EXPECT_EQ(manager.Volume(), c.to) << c.from << " to " << c.to;
        EXPECT_EQ(player.Volume(), c.to) << c.from << " to " << c.to;
    }
}

TEST(AudioManager, AZeroFadeLandsNextFrameAndANewFadeCancelsTheOld) {
    AudioManager& manager = *AudioManager::Instance();
    int cancelled = 0, completed = 0;
    manager.FadeVolume(1.0f, 0.0f, 1.0f, [&](AudioPlayer*) { ++cancelled; });
    Frame();
    // Even a fade of no length applies its start value at once and its end value in the next
    // frame.
    manager.FadeVolume(0.2f, 0.6f, 0.0f, [&](AudioPlayer*) { ++completed; });
    EXPECT_FLOAT_EQ(manager.Volume(), 0.2f);
    Frame();
    EXPECT_FLOAT_EQ(manager.Volume(), 0.6f);
    // Seventy frames are more than the 60 the first fade would have needed, so its callback would
    // have shown up by now.
    for (int i = 0; i < 70; ++i)
        Frame();
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(completed, 1);
}

TEST(AudioManager, APlayerFadeIsCancelledByPlayAndIgnoredWhenInactive) {
    AudioManager& manager = *AudioManager::Instance();
    AudioPlayer& player = *manager.Play(Clip(5.0f));
    int calls = 0;
    player.FadeVolume(-1.0f, 0.0f, 0.5f, [&](AudioPlayer* who) {
        EXPECT_EQ(who, &player);
        ++calls;
    });
    Frame();
    // Playing again drops the fade under way along with its callback; 40 frames would have covered
    // its 30 steps.
    player.Play();
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(calls, 0);
    player.FadeVolume(1.0f, 0.0f, 0.1f, [&](AudioPlayer*) { ++calls; });
    for (int i = 0; i < 7; ++i)
        Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(player.Volume(), 0.0f);

    Node& off = Node::Create("Off");
    off.SetActive(false);
    // The player's own node is active, but its parent isn't, so the fade is ignored. Otherwise a
    // zero-length fade would call back in the very next frame.
    AudioPlayer& idle = Node::Create("Idle", &off).AddComponent<AudioPlayer>();
    idle.FadeVolume(1.0f, 0.0f, 0.0f, [&](AudioPlayer*) { ++calls; });
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST(AudioManager, AnEndWhilePausedIsReportedAfterResume) {
    AudioManager& manager = *AudioManager::Instance();
    AudioPlayer& player = *manager.Play(Clip(0.05f));
    int completions = 0;
    player.SetPlaybackCompleteDelegate([&](AudioPlayer*) { ++completions; });
    World::Get().Pause(true);
    // Stopping the source directly, not through the player, stands for a sound that runs out. The
    // player notices it in a frame, and while the world is paused the report is held back.
    player.Source().Stop();  // ends while paused
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(completions, 0);
    World::Get().Pause(false);
    Frame();
    EXPECT_EQ(completions, 1);
    // Back in the pool, the callback is gone with the sound it was for.
    EXPECT_FALSE(player.PlaybackCompleteDelegate());
    EXPECT_EQ(player.GetNode().Parent(), &Pool());
}

TEST(AudioManager, ACallersOwnSourceStaysWithItsOwnerAndIsNeverPooled) {
    AudioManager& manager = *AudioManager::Instance();
    Node& owner = Node::Create("Owner");
    AudioSource& source = owner.AddComponent<AudioSource>();
    source.SetPlayOnWake(false);
    EXPECT_EQ(manager.Play(&source, nullptr), nullptr);  // no clip
    source.SetClip(Clip(0.05f));
    source.SetVolume(0.5f);
    AudioPlayer* player = manager.Play(&source, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->DontPool());
    EXPECT_EQ(owner.Parent(), &manager.GetNode());
    // Pooling a player on the caller's own source only stops it: its parent, clip and volume stay
    // as they were.
    manager.PoolAudioPlayer(*player);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(owner.Parent(), &manager.GetNode());
    EXPECT_EQ(source.Clip() != nullptr, true);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    // The same must hold when the sound ends by itself, so it is played again and left to run out.
    player->Play();
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(owner.Parent(), &manager.GetNode());  // ended, and left where it was
}

TEST(AudioManager, AHandPlacedManagerIsAdoptedAndASecondRemovesItself) {
    Node& placed = Node::Create("Placed");
    // The manager is added before anything asks for the instance, so the first request finds this
    // one. It stays in its own scene instead of moving to the persistent one.
    AudioManager& manager = placed.AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), &manager);
    EXPECT_NE(placed.GetScene(), &World::Get().PersistentScene());
    Node& second = Node::Create("Second");
    second.AddComponent<AudioManager>();
    EXPECT_TRUE(second.IsMarkedForDestroy());
    // Quitting clears the instance, and asking for it afterwards gives null instead of creating a
    // new manager.
    World::Get().Quit();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}
