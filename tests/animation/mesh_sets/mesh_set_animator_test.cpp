/*
 * Drives animators by hand with Step and Jump and checks the index, the mesh shown, the events
 * told and the sounds started. Most nodes are put together inactive, because an animator takes its
 * asset, material and delegate when it wakes, and those must be in place by then. The lazy tests
 * set a guid instead, call Load and run world frames until loading ends, sharing the loader's
 * operations. One test covers the set, which shows a single animator among its children.
 */
#include "animation/mesh_sets/mesh_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/mesh_sets/mesh_animation_asset.h"
#include "animation/mesh_sets/mesh_animator_crop_mediator.h"
#include "animation/mesh_sets/mesh_animator_delegate.h"
#include "animation/mesh_sets/mesh_asset.h"
#include "animation/mesh_sets/mesh_audio_asset.h"
#include "animation/mesh_sets/mesh_load_operation.h"
#include "animation/mesh_sets/mesh_loader.h"
#include "animation/mesh_sets/mesh_set.h"
#include "animation/mesh_sets/mesh_set_fixture.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

using namespace KavoEngine;
using namespace MeshSetTesting;
using Engine::Node;

namespace {

/// Writes what the animator tells it as "play:3", "frame:4", "stop:9" (the event and the current index).
class Journal final : public Engine::Component, public IMeshAnimatorDelegate {
public:
    static void Describe(Engine::Schema<Journal>&) {}
    void OnMeshAnimatorFrame(MeshAnimator& animator) override { Note("frame", animator); }
    void OnMeshAnimatorPlay(MeshAnimator& animator) override { Note("play", animator); }
    void OnMeshAnimatorStop(MeshAnimator& animator) override { Note("stop", animator); }
    // Empties the journal as it reads it, so the next call gives only what was told since.
    std::string Take() {
        std::string text;
        for (const auto& entry : Entries)
            text += (text.empty() ? "" : " ") + entry;
        Entries.clear();
        return text;
    }
    std::vector<std::string> Entries;

private:
    // Reads the index at the moment of the call, so an entry shows where the animator stood when
    // it told the event. The index is within one pass and does not count loops.
    void Note(const char* what, MeshAnimator& animator) {
        Entries.push_back(std::string(what) + ":" + std::to_string(animator.CurrentIndex()));
    }
};

ENGINE_REGISTER(Journal, "MeshSetTesting.Journal");

// Holds references only, so a rig is good for as long as its node lives.
struct Rig {
    Node& node;
    MeshAnimator& animator;
    Journal& journal;
};

/// An animator with a journal beside it; the journal becomes its delegate when it wakes.
Rig MakeRig(int frames, float seconds, int loop = 0) {
    Node& node = Node::Create("Animated");
    // Kept asleep until the asset, path and loop count are set; waking earlier would find no asset
    // to take.
    node.SetActive(false);
    Journal& journal = node.AddComponent<Journal>();
    node.AddComponent<Engine::MeshRenderer>();
    MeshAnimator& animator = node.AddComponent<MeshAnimator>();
    animator.SetAnimationAsset(Animation(frames, seconds));
    // Waking hands this path on to the animation, where the first test reads it back.
    animator.SetAnimationAssetPath("Assets/Walk.asset");
    animator.SetLoop(loop);
    node.SetActive(true);
    return {node, animator, journal};
}

}  // namespace

TEST(MeshSetAnimator, WakingTakesTheAssetTheDefaultMaterialAndTheFirstDelegate) {
    Rig rig = MakeRig(4, 0.4f);
    EXPECT_EQ(rig.animator.Animation(), rig.animator.AnimationAsset());
    EXPECT_EQ(rig.animator.Animation()->Path(), "Assets/Walk.asset");
    EXPECT_EQ(rig.animator.Delegate(), &rig.journal);
    auto* renderer = rig.node.GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->SharedMaterial(), MeshAnimator::DefaultMaterial());
    EXPECT_EQ(renderer->SharedMaterial()->Name(), "Default");
    // The first frame shows on waking, without Play, and the empty journal below means nobody was
    // told.
    EXPECT_EQ(Shown(rig.animator), 0);
    EXPECT_EQ(rig.journal.Take(), "");
}

// Ten frames over a second, played once: each for 0.1 s, then a stop 0.1 s after the last, which stays shown.
TEST(MeshSetAnimator, PlaysOnceFrameByFrameAndCompletesOneIntervalAfterTheLast) {
    Rig rig = MakeRig(10, 1.0f);
    rig.animator.Play();
    // The start is told before the first frame, and that frame is told at once rather than after
    // an interval.
    EXPECT_EQ(rig.journal.Take(), "play:0 frame:0");
    for (int i = 1; i <= 9; ++i) {
        rig.animator.Step(0.1f);
        EXPECT_EQ(Shown(rig.animator), i);
    }
    // Nine steps reach the last frame, but it is owed its own 0.1 s before the animation ends.
    EXPECT_TRUE(rig.animator.IsPlaying());
    rig.animator.Step(0.1f);
    EXPECT_FALSE(rig.animator.IsPlaying());
    EXPECT_TRUE(rig.animator.IsComplete());
    EXPECT_EQ(Shown(rig.animator), 9);
    EXPECT_EQ(rig.journal.Entries.back(), "stop:9");
    rig.journal.Take();
    // Played again, it rewinds to its start.
    rig.animator.Play();
    // Without the rewind this would start on frame 9, where the last pass stopped.
    EXPECT_EQ(rig.journal.Take(), "play:0 frame:0");
    EXPECT_FALSE(rig.animator.IsComplete());
}

TEST(MeshSetAnimator, LoopCountsSetTheLastFrameAndHowJumpsClamp) {
    Rig rig = MakeRig(10, 1.0f, 2);
    // The loop count is the number of extra passes: (2 + 1) * 10 frames, counted from 0, end at
    // 29.
    EXPECT_EQ(rig.animator.LastFrame(), 29);
    rig.animator.Jump(25);
    // Frame 25 lies in the third pass, at index 25 - 2 * 10 = 5.
    EXPECT_EQ(rig.animator.CurrentIndex(), 5);
    EXPECT_EQ(Shown(rig.animator), 5);
    // With a finite loop count a jump past the end stops at the last frame of the last pass.
    rig.animator.Jump(40);
    EXPECT_EQ(rig.animator.CurrentFrame(), 29);
    rig.animator.Jump(-4);  // frames count from the first
    EXPECT_EQ(rig.animator.CurrentFrame(), 0);
    rig.animator.SetLoop(-5);
    // A count below -1 is stored as -1, the endless setting.
    EXPECT_EQ(rig.animator.Loop(), -1);
    rig.animator.Jump(13);
    // Endless play has no last frame to stop at, so 13 wraps round to 13 - 10 = 3.
    EXPECT_EQ(rig.animator.CurrentFrame(), 3);
    rig.animator.SetLoop(0);
    EXPECT_EQ(rig.animator.LastFrame(), 9);
    EXPECT_EQ(rig.journal.Take(), "");  // jumps tell nobody
}

TEST(MeshSetAnimator, ALongUpdateStepsEveryFrameItCoversAndKeepsTheRest) {
    Rig rig = MakeRig(10, 1.0f, -1);
    rig.animator.Play();
    rig.journal.Take();
    // At 0.1 s a frame, 0.35 s covers three frames and leaves 0.05 s, which is kept for the next
    // step. Each frame passed is told, so none of their sounds would be skipped by a slow update.
    rig.animator.Step(0.35f);
    EXPECT_EQ(rig.journal.Take(), "frame:1 frame:2 frame:3");
    EXPECT_NEAR(rig.animator.AccumulatedTime(), 0.05f, 1e-5f);
    // Endless: from the last frame back to the first, never complete.
    rig.animator.Step(0.7f);
    // The 0.05 s kept plus 0.7 s makes seven steps: from index 3 through 9 and round to 0.
    EXPECT_EQ(rig.animator.CurrentIndex(), 0);
    for (int i = 0; i < 50; ++i)
        rig.animator.Step(0.1f);
    EXPECT_TRUE(rig.animator.IsPlaying());
    EXPECT_FALSE(rig.animator.IsComplete());
}

TEST(MeshSetAnimator, FramesHoldWhenHiddenSingleOrOfNoDuration) {
    Rig rig = MakeRig(10, 1.0f);
    rig.animator.Play();
    // Leaves half an interval waiting, so that the check below can tell dropped time from time
    // never gathered.
    rig.animator.Step(0.05f);
    // While the renderer is off, time is dropped and not saved up: both the 0.05 s waiting and the
    // 0.5 s step are gone, so the animation does not race ahead when shown again.
    rig.node.GetComponent<Engine::MeshRenderer>()->SetEnabled(false);
    rig.animator.Step(0.5f);
    EXPECT_EQ(rig.animator.CurrentIndex(), 0);
    EXPECT_EQ(rig.animator.AccumulatedTime(), 0);

    Rig single = MakeRig(1, 1.0f);
    single.animator.Play();
    for (int i = 0; i < 10; ++i)
        single.animator.Step(0.5f);
    // A single frame has nothing to step to, so it goes on playing and never completes, even with
    // no loops set. Code that waits for completion would wait forever here.
    EXPECT_TRUE(single.animator.IsPlaying());
    EXPECT_FALSE(single.animator.IsComplete());
    EXPECT_EQ(single.animator.Progress(), 0);

    // A zero or negative duration gives no usable interval; the time is dropped and the first
    // frame holds.
    for (float seconds : {0.0f, -1.0f}) {
        Rig timeless = MakeRig(4, seconds);
        timeless.animator.Play();
        timeless.animator.Step(0.5f);
        EXPECT_EQ(timeless.animator.CurrentIndex(), 0) << seconds;
        EXPECT_EQ(timeless.animator.AccumulatedTime(), 0) << seconds;
        EXPECT_EQ(timeless.animator.Progress(), 0) << seconds;
    }
}

TEST(MeshSetAnimator, ProgressAddsTheIndexShareAndTheTimeNotYetStepped) {
    Rig rig = MakeRig(5, 1.0f);
    rig.animator.Play();
    rig.animator.Step(0.5f);
    EXPECT_EQ(rig.animator.CurrentIndex(), 2);
    // Five frames in a second last 0.2 s each, so 0.5 s makes two steps and leaves 0.1 s. Index 2
    // of a last index 4 gives 0.5, and the time left adds 0.1.
    EXPECT_NEAR(rig.animator.Progress(), 0.5f + 0.1f, 1e-5f);
    EXPECT_EQ(MeshAnimator().Progress(), 0);
    // Without an animation the duration is -1, which tells it apart from an animation of length 0.
    EXPECT_EQ(MeshAnimator().Duration(), -1);
}

TEST(MeshSetAnimator, TheCropFollowsTheTransformAndIsCachedOtherwise) {
    Rig rig = MakeRig(2, 0.2f);
    auto asset = rig.animator.Animation();
    for (const auto& frame : asset->Meshes()) {
        // A width of 4 anchored at its middle spans -2 to 2, and a height of 2 anchored at its
        // foot spans 0 to 2.
        frame->SetContentSize({4, 2});
        frame->SetAnchorPoint({0.5f, 0.0f});
    }
    asset->RecalculateCrop();
    Engine::Bounds crop = rig.animator.Crop();
    EXPECT_EQ(crop.Min(), Engine::Vector3(-2, 0, 0));
    EXPECT_EQ(crop.Max(), Engine::Vector3(2, 2, 0));
    // Reading the crop is what fills the cache; the move below makes it stale, and the next read
    // works it out again.
    EXPECT_TRUE(rig.animator.CropMediator()->IsValid());

    rig.node.SetPosition({2, 0, 3});
    EXPECT_FALSE(rig.animator.CropMediator()->IsValid());
    crop = rig.animator.Crop();
    // The local box moved by (2, 0, 3): x from -2 + 2 = 0 to 2 + 2 = 4, with its depth still zero
    // at z = 3.
    EXPECT_EQ(crop.Min(), Engine::Vector3(0, 0, 3));
    EXPECT_EQ(crop.Max(), Engine::Vector3(4, 2, 3));
    EXPECT_EQ(crop.Extents.z, 0);

    rig.node.SetPosition({0, 0, 0});
    // A quarter turn takes (x, y) to (-y, x): the height 0 to 2 becomes x from -2 to 0, and the
    // width -2 to 2 becomes y from -2 to 2. The world box is fitted round the turned corners.
    rig.node.SetEulerAngles({0, 0, 90});
    crop = rig.animator.Crop();
    EXPECT_NEAR(crop.Min().x, -2, 1e-5f);
    EXPECT_NEAR(crop.Max().x, 0, 1e-5f);
    EXPECT_NEAR(crop.Min().y, -2, 1e-5f);
    EXPECT_NEAR(crop.Max().y, 2, 1e-5f);

    rig.animator.SetAnimation(nullptr);
    EXPECT_EQ(rig.animator.Crop().Size(), Engine::Vector3(0.0f));
}

TEST(MeshSetAnimator, TheDelegatePlaysAFramesSoundsOnPlayAndStepsButNotOnJumps) {
    Node& node = Node::Create("Noisy");
    node.SetActive(false);
    node.AddComponent<MeshAnimatorDelegate>();
    MeshAnimator& animator = AddAnimator(node, Animation(4, 0.4f));
    auto audio = std::make_shared<MeshAudioAsset>();
    // 8000 samples in one channel at 4000 a second last two seconds, longer than all the steps
    // below together.
    auto clip = Engine::AudioClip::FromSamples(std::vector<float>(8000, 0.01f), 1, 4000);
    audio->AddAudioClip(1, clip);
    animator.Animation()->SetAudio(audio);
    node.SetActive(true);
    // Counts the players under the node that are sounding, inactive children included, so
    // overlapping sounds count separately.
    auto sounding = [&node] {
        int count = 0;
        for (auto* player : node.GetComponentsInChildren<KavoAudio::AudioPlayer>(true))
            count += player->IsPlaying();
        return count;
    };
    // Shows the frame that has the clip without telling the delegate, so it stays silent.
    animator.Jump(1);
    EXPECT_EQ(sounding(), 0);
    animator.Play();  // starts on frame 1
    EXPECT_EQ(sounding(), 1);
    // Frames 2 and 3 have no clip, so the count stays at the one sound already playing.
    animator.Step(0.1f);
    animator.Step(0.1f);
    EXPECT_EQ(sounding(), 1);
    // Set before the next step, since from frame 3 a single pass would stop instead of going round
    // to 0 and then 1.
    animator.SetLoop(-1);
    animator.Step(0.2f);  // round to frame 1 again
    // The second sound joins the first instead of cutting it off.
    EXPECT_EQ(sounding(), 2);
}

TEST(MeshSet, KeysArePathsAndOneAnimatorShowsAtATime) {
    Node& root = Node::Create("Set");
    root.SetActive(false);
    Node& b = Node::Create("B", &root);
    MeshAnimator& c = AddAnimator(Node::Create("C", &b), Animation(3, 0.3f));
    MeshAnimator& a = AddAnimator(Node::Create("A", &root), Animation(3, 0.3f));
    MeshSet& set = root.AddComponent<MeshSet>();
    // Started before the set wakes, to show that waking stops and hides an animator that is not
    // the first.
    a.Play();
    root.SetActive(true);
    auto* cRenderer = c.GetComponent<Engine::MeshRenderer>();
    auto* aRenderer = a.GetComponent<Engine::MeshRenderer>();
    ASSERT_EQ(set.Elements().size(), 2u);
    // The key is the path below the set's own node, so "Set" is not part of it. B has no animator
    // and so gets no entry of its own.
    EXPECT_EQ(set.Elements()[0].first, "B/C");
    EXPECT_EQ(set.Elements()[1].first, "A");
    EXPECT_TRUE(cRenderer->Enabled());
    EXPECT_FALSE(aRenderer->Enabled());
    EXPECT_FALSE(a.IsPlaying());
    // The first animator is left visible, but no element counts as active until one is played by
    // key.
    EXPECT_EQ(set.ActiveElement(), nullptr);

    // Started directly and not through the set, which must still stop it when another is played.
    c.Play();
    set.Play("A");
    EXPECT_TRUE(aRenderer->Enabled());
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FALSE(cRenderer->Enabled());
    EXPECT_FALSE(c.IsPlaying());
    EXPECT_EQ(set.ActiveElement()->Key(), "A");
    EXPECT_EQ(set.FindAnimator("B/C"), &c);

    EXPECT_EQ(set.Find(""), nullptr);
    // An unknown key still stops and hides both animators. The active element stays the last one
    // played, so it does not tell whether anything is visible.
    set.Stop("Nobody");
    EXPECT_FALSE(aRenderer->Enabled());
    EXPECT_FALSE(cRenderer->Enabled());
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(set.ActiveElement()->Key(), "A");

    // The second argument is the index to start from.
    set.Play("B/C", 1);
    EXPECT_EQ(c.CurrentIndex(), 1);
    EXPECT_TRUE(c.IsPlaying());
}

TEST(MeshSetAnimator, LoadsLazilyByGuidAndUnloadsOnRequest) {
    MeshSetWorld world;
    Node& node = Node::Create("Lazy");
    node.AddComponent<Engine::MeshRenderer>();
    MeshAnimator& animator = node.AddComponent<MeshAnimator>();
    EXPECT_FALSE(animator.Load());  // not lazy
    animator.SetIsAsync(true);
    animator.SetAnimationAssetGuid(WALK_GUID);
    // Playing before there is an animation is allowed: the state is kept and takes effect once the
    // asset arrives.
    animator.Play();
    Engine::RoutineHandle wait = animator.Load(3);
    EXPECT_TRUE(animator.IsLoading());
    ASSERT_TRUE(animator.LoadOperation());
    // The number given to Load becomes the priority of the shared operation.
    EXPECT_EQ(animator.LoadOperation()->Priority(), 3);
    for (int i = 0; i < 600 && animator.IsLoading(); ++i)
        Frame();
    EXPECT_FALSE(animator.IsLoading());
    ASSERT_TRUE(animator.IsLoaded());
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_FALSE(animator.Load());  // already loaded
    // More than one 0.1 s interval but less than two, so the index moves on by exactly one.
    Frame(0.15f);
    EXPECT_EQ(animator.CurrentIndex(), 1);  // a playing animator shows the frames from its next step on

    animator.Unload();
    EXPECT_FALSE(animator.IsLoaded());
    EXPECT_EQ(animator.LoadOperation(), nullptr);
    // -1 stands for none of the animation's meshes being shown.
    EXPECT_EQ(Shown(animator), -1);
}

// The packer's own output: each frame's mesh shows in turn, and the sound cued on the landing frame plays.
TEST(MeshSetAnimator, PlaysAPackedAnimationWithItsFrameSounds) {
    MeshSetWorld world;
    Node& node = Node::Create("Hopper");
    // The delegate and the renderer must be there when the animator wakes, or it would have nobody
    // to tell about frame sounds.
    node.SetActive(false);
    node.AddComponent<MeshAnimatorDelegate>();
    auto* renderer = &node.AddComponent<Engine::MeshRenderer>();
    MeshAnimator& animator = node.AddComponent<MeshAnimator>();
    animator.SetIsAsync(true);
    animator.SetAnimationAssetGuid(HOP_GUID);
    node.SetActive(true);
    animator.Load();
    for (int i = 0; i < 600 && animator.IsLoading(); ++i)
        Frame();
    ASSERT_TRUE(animator.IsLoaded());
    const auto& frames = animator.Animation()->Meshes();
    ASSERT_EQ(frames.size(), 2u);
    // If both frames shared a mesh, the renderer checks below could not tell one frame from the
    // other.
    ASSERT_NE(MeshAsset::ToMesh(frames[0].get()), MeshAsset::ToMesh(frames[1].get()));
    // 0.2 s over two frames makes 0.1 s each, so the single step below lands on the second frame.
    EXPECT_FLOAT_EQ(animator.Animation()->Duration(), 0.2f);
    auto sounding = [&node] {
        int count = 0;
        for (auto* player : node.GetComponentsInChildren<KavoAudio::AudioPlayer>(true))
            count += player->IsPlaying();
        return count;
    };
    animator.Jump(0);
    EXPECT_EQ(renderer->GetMesh(), MeshAsset::ToMesh(frames[0].get()));
    animator.Play();
    EXPECT_EQ(sounding(), 0);
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentIndex(), 1);
    EXPECT_EQ(renderer->GetMesh(), MeshAsset::ToMesh(frames[1].get()));
    EXPECT_EQ(sounding(), 1);
}

TEST(MeshSetAnimator, ACancelledLoadLeavesNoAnimationAndLoadingAgainRestartsIt) {
    MeshSetWorld world;
    Node& node = Node::Create("Lazy");
    node.AddComponent<Engine::MeshRenderer>();
    MeshAnimator& animator = node.AddComponent<MeshAnimator>();
    animator.SetIsAsync(true);
    animator.SetAnimationAssetGuid(WALK_GUID);
    animator.Load();
    // Cancelled at the loader and not at the animator, whose load routine has to notice on a later
    // frame.
    MeshLoader::Instance()->CancelAllLoadOperations();
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FALSE(animator.IsLoading());
    EXPECT_FALSE(animator.IsLoaded());
    std::shared_ptr<MeshLoadOperation> operation = animator.LoadOperation();
    animator.Load();
    // The cancelled operation is started afresh rather than replaced, so the animator keeps the
    // same pointer.
    EXPECT_EQ(animator.LoadOperation(), operation);
    for (int i = 0; i < 600 && animator.IsLoading(); ++i)
        Frame();
    EXPECT_TRUE(animator.IsLoaded());
}

// Deactivation ends the load routine with the node's others: loading must not stay set, or no later Load ever
// takes the asset.
TEST(MeshSetAnimator, DeactivatingMidLoadLetsALaterLoadTakeTheAsset) {
    MeshSetWorld world;
    Node& node = Node::Create("Lazy");
    node.AddComponent<Engine::MeshRenderer>();
    MeshAnimator& animator = node.AddComponent<MeshAnimator>();
    animator.SetIsAsync(true);
    animator.SetAnimationAssetGuid(HOP_GUID);
    animator.Load();
    ASSERT_TRUE(animator.IsLoading());
    node.SetActive(false);
    EXPECT_FALSE(animator.IsLoading());
    // Time for the loader to go on while the node sleeps and has no routine to take the result.
    for (int i = 0; i < 30; ++i)
        Frame();
    node.SetActive(true);
    animator.Load();
    for (int i = 0; i < 600 && animator.IsLoading(); ++i)
        Frame();
    EXPECT_TRUE(animator.IsLoaded());
}

TEST(MeshSetAnimator, TheDelegateStaysSilentOnceTheAudioManagerIsGone) {
    // Both managers are asked for while the world still runs, so that they exist when Quit ends
    // them.
    ASSERT_NE(KavoAudio::AudioManager::Instance(), nullptr);
    ASSERT_NE(MeshLoader::Instance(), nullptr);
    Engine::World::Get().Quit();
    ASSERT_EQ(KavoAudio::AudioManager::Instance(), nullptr);
    Node& node = Node::Create("Late");
    node.AddComponent<MeshAnimatorDelegate>();
    MeshAnimator& animator = AddAnimator(node, Animation(4, 0.4f));
    animator.SetDelegate(node.GetComponent<MeshAnimatorDelegate>());
    auto audio = std::make_shared<MeshAudioAsset>();
    // Bound to frame 0, the frame Play tells at once, so a delegate that still made sounds would
    // leave a player under the node.
    audio->AddAudioClip(0, Engine::AudioClip::FromSamples(std::vector<float>(800, 0.01f), 1, 4000));
    animator.Animation()->SetAudio(audio);
    animator.Play();
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_TRUE(node.GetComponentsInChildren<KavoAudio::AudioPlayer>(true).empty());
    // After the loader's quit callback none is made again: lazy animators load nothing.
    animator.SetIsAsync(true);
    animator.SetAnimationAssetGuid(WALK_GUID);
    // An animator that has its animation refuses to load anyway; clearing it leaves the absent
    // loader as the reason for the refusal.
    animator.SetAnimation(nullptr);
    EXPECT_FALSE(animator.Load());
    EXPECT_EQ(MeshLoader::Instance(), nullptr);
}
