// Sounds bound to mesh animation frames.
#include <gtest/gtest.h>

#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animation_source.h"
#include "animation/mesh/mesh_animator.h"
#include "foundation/audio/audio_animation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "foundation/scene_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/face/face_audio_animator.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/mesh_animator_audio_player.h"

using FoundationTesting::Frame;
using FoundationTesting::LoadScene;

namespace {
constexpr int RATE = 44100;
// The samples are constant and mono, so the length alone matters: 2 seconds give 88200 samples.
std::shared_ptr<Engine::AudioClip> Clip(float seconds) {
    return Engine::AudioClip::FromSamples(std::vector<float>(static_cast<size_t>(seconds * RATE), 0.1f), 1, RATE,
                                          "tick");
}
}  // namespace

TEST(FrameSounds, AFollowedVolumeLetsGoOfAPlayerOnceItsSoundHasEnded) {
    Engine::Node& root = LoadScene(R"({"nodes": [{"name": "Root", "children": [
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 5}}]},
        {"name": "Toy", "components": [{"type": "KavoMesh.MeshAnimationSource"}, {"type": "KavoMesh.MeshAnimator"},
            {"type": "Pudlet.Audio.MeshAnimatorAudioPlayer", "fields": {"UpdateAfterPlaying": true}}]}]}]})",
                                   "Root");
    auto animation = std::make_shared<KavoMesh::MeshAnimation>();
    animation->SetFramesPerSecond(1);
    // Sound sits on the first of two frames, each lasting a second, so the short clip ends long
    // before its frame does.
    auto frames = std::make_shared<std::vector<KavoMesh::MeshAnimationFrame>>(2);
    (*frames)[0].m_AudioClips.push_back(Clip(0.05f));
    animation->SetFrames(frames);
    Engine::Node& toy = *root.Find("Toy");
    toy.GetComponent<KavoMesh::MeshAnimationSource>()->SetAnimation(animation);
    auto& animator = *toy.GetComponent<KavoMesh::MeshAnimator>();
    animator.SetIsLoop(true);
    animator.Play(0);
    // The player must be there as soon as Play returns, under the toy's node, because the first
    // frame's sound starts with it.
    ASSERT_EQ(toy.GetComponentsInChildren<KavoAudio::AudioPlayer>().size(), 1u);
    KavoAudio::AudioPlayer* player = toy.GetComponentsInChildren<KavoAudio::AudioPlayer>().front();
    // The scene data names no volume, so 0.75 comes from the defaults.
    EXPECT_FLOAT_EQ(player->Volume(), 0.75f);
    for (int i = 0; i < 10 && player->IsPlaying(); ++i)
        Frame();
    ASSERT_FALSE(player->IsPlaying());
    Frame();
    // The pooled voice is lent to another sound; the frame sound's routine must leave it alone.
    KavoAudio::AudioPlayer* reused = KavoAudio::AudioManager::Instance()->Play(Clip(2.0f));
    // The rest of the test means something only if the pool hands out the very same player, so a
    // different one ends it here.
    ASSERT_EQ(reused, player);
    reused->SetVolume(0.3f);
    for (int i = 0; i < 20; ++i)
        Frame();
    // The animation must still be running; a stopped one would leave the volume alone for the
    // wrong reason.
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_FLOAT_EQ(reused->Volume(), 0.3f);
}

TEST(FaceVoices, StepWithTheFaceAndMuteWithoutForgetting) {
    // This test has no fixture to set the rate, and the count of 5 updates per frame below depends
    // on it: 60 / 12.
    Engine::Time::SetTargetFrameRate(60);
    Engine::Node& root = LoadScene(R"({"nodes": [{"name": "Face", "components": [
        {"type": "Pudlet.BabyPuppet.FaceAudioAnimator", "fields": {"FadeDuration": 0.1}}]}]})",
                                   "Face");
    auto& voice = *root.GetComponent<Pudlet::BabyPuppet::FaceAudioAnimator>();
    auto track = std::make_shared<KavoAudio::AudioAnimation>();
    track->SetFramesPerSecond(12);
    track->SetFrameCount(3);
    // The number after the clip is the frame on which the cue starts, and the last one is its
    // volume. The cues start on frames 0 and 2 of a three-frame track.
    KavoAudio::AudioAnimationElement first{Clip(2.0f), 0, "", false, 1.0f, 0.8f};
    KavoAudio::AudioAnimationElement second{Clip(2.0f), 2, "", false, 1.0f, 0.6f};
    track->SetElements({first, second});
    auto expression = std::make_shared<Pudlet::BabyPuppet::FaceExpression>();
    expression->AudioAnimations.push_back(track);
    // The notice is sent by hand, without a face animator, so playback moves only as the test
    // drives it.
    voice.OnFaceExpressionWillPlayIn(*expression);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(voice.FramesBetweenJump(), 5);
    // The cue on frame 0 starts within the notice, before the first update.
    EXPECT_EQ(voice.LivePlayerCount(), 1u);
    voice.Mute();
    // Ten updates at 5 per frame move the track from frame 0 to frame 2, where the second cue
    // starts while the voice is muted.
    for (int i = 0; i < 10; ++i)
        voice.UpdatePlayback();
    EXPECT_EQ(voice.CurrentIndex(), 2);
    ASSERT_EQ(voice.LivePlayerCount(), 2u) << "a cue that starts while muted is remembered";
    auto players = root.GetComponentsInChildren<KavoAudio::AudioPlayer>();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players.back()->Volume(), 0.0f);
    voice.Unmute();
    // These frames give the fade of 0.1 seconds time to finish, after which the cue is back at its
    // own volume of 0.6.
    for (int i = 0; i < 12; ++i)
        Frame();
    EXPECT_NEAR(players.back()->Volume(), 0.6f, 1e-4f);
    // Five more updates use up frame 2, the last of the three.
    for (int i = 0; i < 5; ++i)
        voice.UpdatePlayback();
    EXPECT_FALSE(voice.IsPlaying()) << "it stops at its last frame";
    voice.OnFaceExpressionWillPlayOut(*expression);
    // Both clips last 2 seconds and could still be sounding, so it is the play-out notice that
    // lets the players go.
    EXPECT_EQ(voice.LivePlayerCount(), 0u);
}
