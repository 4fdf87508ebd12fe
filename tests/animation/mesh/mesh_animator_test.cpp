/*
 * Plays animators on real nodes and checks what they show, tell and sound. Tests build a generated
 * animation, add its source and an animator to a node, and pass chosen frame times to the world,
 * because playback advances only as the world does, while jumps, plays and stops act at once. A
 * recorder on the same node logs those events with the index at that moment. Later tests follow
 * the layer nodes as animations change, where a replaced node is first marked and leaves the tree
 * with the next world frame, and then the sounds of an audio observer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "animation/mesh/abstract_mesh_animator_layer.h"
#include "animation/mesh/animator_fixture.h"
#include "animation/mesh/audio/mesh_animator_audio_observer.h"
#include "animation/mesh/mesh_animator_canvas_layer.h"
#include "animation/mesh/mesh_animator_layer.h"
#include "animation/mesh/mesh_animator_observers.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/ui/mesh_graphic.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/schema.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

using namespace KavoMesh;
using namespace AnimationTesting;
using Engine::Node;

namespace {

/// Writes what it hears as "j3" (jump to 3), "p0" (play at 0) and "s9" (stop at 9).
class Recorder final : public Engine::Component, public IMeshAnimatorObserver {
public:
    static void Describe(Engine::Schema<Recorder>&) {}
    void OnMeshAnimatorJump(MeshAnimator& animator) override { Log.push_back("j" + Index(animator)); }
    void OnMeshAnimatorPlay(MeshAnimator& animator) override { Log.push_back("p" + Index(animator)); }
    void OnMeshAnimatorStop(MeshAnimator& animator) override { Log.push_back("s" + Index(animator)); }
    std::vector<std::string> Log;

private:
    // Read during the callback, so an entry shows the index the animator had already reached when
    // it told its observers.
    static std::string Index(MeshAnimator& animator) { return std::to_string(animator.CurrentIndex()); }
};

}  // namespace

ENGINE_REGISTER(Recorder, "Tests.MeshAnimatorRecorder");

namespace {

/// Starts the animator beside it from inside a frame, as scene code does.
class PlayOnFirstUpdate final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlayOnFirstUpdate>&) {}
    void OnUpdate() override {
        // Without the flag, the update after playback ends would play again, rewinding to frame 0
        // and spoiling the counts of stops and jumps.
        if (!m_Done)
            GetComponent<MeshAnimator>()->Play();
        m_Done = true;
    }

private:
    bool m_Done = false;
};

}  // namespace

ENGINE_REGISTER(PlayOnFirstUpdate, "Tests.PlayOnFirstUpdate");

namespace {

// Reads the first character of each entry, which is there because the recorder starts every entry
// with its kind letter.
int Count(const std::vector<std::string>& log, char kind) {
    int count = 0;
    for (const auto& entry : log)
        count += entry[0] == kind;
    return count;
}

}  // namespace

TEST(MeshAnimator, NonLoopingPlaybackShowsTheLastFrameForOnePeriodThenStopsOnce) {
    Node& node = Node::Create("Walker");
    MeshAnimator& animator = AddAnimator(node, Animation(10, 1, 10));
    auto& recorder = node.AddComponent<Recorder>();
    // Starts playback from inside a world frame. A `Play` called here, between frames, would let
    // the very next frame advance the animation.
    node.AddComponent<PlayOnFirstUpdate>();
    Frame(0.1f);  // the frame playing starts in advances nothing
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentIndex(), 0);
    EXPECT_EQ(recorder.Log, std::vector<std::string>{"p0"});
    for (int i = 1; i <= 9; ++i) {
        Frame(0.1f);
        EXPECT_EQ(animator.CurrentIndex(), i);
    }
    // Frame 9 has only just appeared. It keeps its full 0.1 s, and the next world frame ends
    // playback without moving the index.
    EXPECT_TRUE(animator.IsPlaying());
    Frame(0.1f);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_TRUE(animator.IsComplete());
    EXPECT_EQ(animator.CurrentIndex(), 9);
    EXPECT_EQ(Count(recorder.Log, 's'), 1);
    // Frames 1 to 9 make nine jumps. Starting on frame 0 is told as a play, and stopping on frame
    // 9 adds no jump.
    EXPECT_EQ(Count(recorder.Log, 'j'), 9);
    Frame(0.1f);
    EXPECT_FALSE(animator.IsStepping());
    EXPECT_EQ(Count(recorder.Log, 's'), 1);
}

TEST(MeshAnimator, FixedRateFollowsTheFrameRateTarget) {
    struct Case {
        int target;
        int expectedAfterThirteenFrames;
    };
    // 30 frames a second: one step every second frame at 60, with no target as at 60, never at 0.
    for (Case c : {Case{60, 6}, Case{-1, 6}, Case{0, 0}, Case{30, 13}}) {
        Engine::Time::SetTargetFrameRate(c.target);
        Node& node = Node::Create("Fixed");
        MeshAnimator& animator = AddAnimator(node, Animation(40, 1, 30));
        animator.SetFramerate(MeshAnimatorFramerate::Fixed);
        animator.Play();
        // Started between frames, so the next frame already steps; the real frame time plays no part.
        for (int i = 0; i < 13; ++i)
            Frame(i % 2 ? 0.3f : 0.001f);
        // At a target of 60 each world frame is worth 30 / 60 = half a step, so 13 of them make
        // 6.5 and only the 6 whole steps show. At a target of 30 each is worth a whole step,
        // giving 13.
        EXPECT_EQ(animator.CurrentIndex(), c.expectedAfterThirteenFrames) << "target " << c.target;
        Node::Destroy(node);
    }
    // The target is global, so it is put back to no target for the tests that follow.
    Engine::Time::SetTargetFrameRate(-1);
}

TEST(MeshAnimator, PlayRewindsAtTheEndAndJumpsTellOnlyOnAChange) {
    Node& node = Node::Create("Rewind");
    MeshAnimator& animator = AddAnimator(node, Animation(8, 1, 10));
    auto& recorder = node.AddComponent<Recorder>();
    // Frame 7 is the end when playing forwards, so `Play` begins again at 0. After `Reverse` the
    // end is frame 0, and `Play` begins at 7 instead.
    animator.Jump(7);
    animator.Play();
    EXPECT_EQ(animator.CurrentIndex(), 0);
    animator.Stop();
    animator.Reverse();
    animator.Play();
    EXPECT_EQ(animator.CurrentIndex(), 7);
    animator.Stop();
    recorder.Log.clear();
    // A jump to the index already shown changes nothing and so is not told; otherwise observers
    // would react twice to one frame.
    animator.Jump(animator.CurrentIndex());
    EXPECT_TRUE(recorder.Log.empty());
    animator.Jump(6);
    EXPECT_EQ(recorder.Log, std::vector<std::string>{"j6"});
    animator.Stop();  // not playing: nothing
    EXPECT_EQ(recorder.Log.size(), 1u);
}

TEST(MeshAnimator, IndicesWrapWhenLoopingAndClampOtherwise) {
    struct Case {
        bool loop;
        int index;
        int normalised;
    };
    Node& node = Node::Create("Index");
    MeshAnimator& animator = AddAnimator(node, Animation(8, 1, 10));
    // On 8 frames, -17 wraps to 7 because -17 + 24 = 7. The plain C++ remainder would be -1, which
    // is no valid index.
    for (Case c : {Case{true, -1, 7}, Case{true, 8, 0}, Case{true, -17, 7}, Case{false, -1, 0}, Case{false, 8, 7}}) {
        animator.SetIsLoop(c.loop);
        animator.Jump(c.index);
        EXPECT_EQ(animator.CurrentIndex(), c.normalised) << c.loop << " " << c.index;
    }
    // A ratio of 1 gives the last frame and not index 8, while index 4 of 8 frames is 0.5. The two
    // conversions are therefore not exact inverses at the top end.
    EXPECT_EQ(animator.RatioToIndex(1.0f), 7);
    EXPECT_EQ(animator.RatioToIndex(-0.5f), 0);
    EXPECT_FLOAT_EQ(animator.IndexToRatio(4), 0.5f);

    Node& bare = Node::Create("Bare");
    // This animator has no animation. Its duration is -1 to tell it from a real length, while
    // indices and progress fall to 0, so callers get no division by a frame count of zero.
    auto& empty = bare.AddComponent<MeshAnimator>();
    EXPECT_EQ(empty.LastIndex(), 0);
    EXPECT_FLOAT_EQ(empty.Duration(), -1.0f);
    EXPECT_EQ(empty.Progress(), 0.0f);
    EXPECT_EQ(empty.Normalize(5), 0);
    EXPECT_EQ(empty.RatioToIndex(0.5f), 0);
}

TEST(MeshAnimator, ProgressOfOneFrameGrowsOnlyWhileStepping) {
    Node& node = Node::Create("One");
    MeshAnimator& animator = AddAnimator(node, Animation(1, 1, 4));
    animator.SetIsLoop(true);
    EXPECT_EQ(animator.Progress(), 0.0f);
    animator.Play();
    Frame(0.1f);
    Frame(0.1f);
    // At 4 frames a second the single frame lasts 0.25 s, and two world frames of 0.1 s have
    // passed: 0.2 / 0.25 = 0.8. The index cannot show this progress, since it stays at 0.
    EXPECT_NEAR(animator.Progress(), 0.2f / 0.25f, 1e-5f);
}

TEST(MeshAnimator, ARateOfZeroNeverStepsAndKeepsItsTimeFinite) {
    Node& node = Node::Create("Still");
    // With a rate of 0 the time per frame, 1 / rate, has no finite value, so it must not find its
    // way into the elapsed time or the progress.
    MeshAnimator& animator = AddAnimator(node, Animation(5, 1, 0));
    animator.Play();
    for (int i = 0; i < 3; ++i)
        Frame(0.1f);
    EXPECT_EQ(animator.CurrentIndex(), 0);
    EXPECT_TRUE(std::isfinite(animator.ElapsedTime()));
    EXPECT_TRUE(std::isfinite(animator.Progress()));
}

TEST(MeshAnimator, DisablingPausesAndEnablingResumesWithFreshTime) {
    Node& node = Node::Create("Pause");
    MeshAnimator& animator = AddAnimator(node, Animation(20, 1, 10));
    animator.Play();
    // 0.15 s covers one frame of 0.1 s and leaves some time over, which is what the elapsed time
    // shows next.
    Frame(0.15f);
    EXPECT_EQ(animator.CurrentIndex(), 1);
    EXPECT_GT(animator.ElapsedTime(), 0.0f);
    node.SetActive(false);
    // The two flags part here: playing says that playback was asked for and is not over, stepping
    // that time is really advancing it.
    EXPECT_FALSE(animator.IsStepping());
    EXPECT_TRUE(animator.IsPlaying());
    Frame(0.1f);
    node.SetActive(true);
    EXPECT_TRUE(animator.IsStepping());
    // The time left over from before the pause is dropped, so frame 1 is given its whole 0.1 s
    // again.
    EXPECT_EQ(animator.ElapsedTime(), 0.0f);
    EXPECT_EQ(animator.CurrentIndex(), 1);
    Frame(0.1f);
    EXPECT_EQ(animator.CurrentIndex(), 2);

    // Told to play while inactive, it starts stepping once it is enabled.
    Node& later = Node::Create("Later");
    later.SetActive(false);
    MeshAnimator& waiting = AddAnimator(later, Animation(20, 1, 10));
    waiting.Play();
    EXPECT_FALSE(waiting.IsStepping());
    later.SetActive(true);
    EXPECT_TRUE(waiting.IsStepping());
}

TEST(MeshAnimator, AMissingAnimationStopsPlayback) {
    Node& node = Node::Create("Gone");
    MeshAnimator& animator = AddAnimator(node, Animation(5, 1, 10));
    auto& recorder = node.AddComponent<Recorder>();
    animator.Play();
    // The layers go at once, but playback ends only when the next world frame finds nothing to
    // play. That stop is told like any other, at index 0.
    node.GetComponent<MeshAnimationSource>()->SetAnimation(nullptr);
    EXPECT_TRUE(animator.Layers().empty());
    Frame(0.1f);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(recorder.Log.back(), "s0");

    Node& bare = Node::Create("Bare");
    auto& none = bare.AddComponent<MeshAnimator>();
    // With no animation from the start, `Play` does not take effect even for one frame.
    none.Play();
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_FALSE(none.IsStepping());
}

// Layers

TEST(MeshAnimator, BuildKeepsTheLaterOfTwoNamesakesAndMakesTheMissingSlots) {
    // These children stand before the animator is added, because adding it builds the layers.
    // Their names pick the slots: two claim slot 1, "L0005" lies past the last slot of three, and
    // "Extra" is no layer name, so the build leaves it alone.
    Node& node = Node::Create("Build");
    Node& first = Node::Create("L0001", &node);
    first.AddComponent<MeshAnimatorLayer>();
    Node& second = Node::Create("L0001", &node);
    auto& kept = second.AddComponent<MeshAnimatorLayer>();
    Node& beyond = Node::Create("L0005", &node);
    beyond.AddComponent<MeshAnimatorLayer>();
    Node& extra = Node::Create("Extra", &node);
    MeshAnimator& animator = AddAnimator(node, Animation(4, 3, 10));

    ASSERT_EQ(animator.Layers().size(), 3u);
    EXPECT_EQ(animator.Layers()[1].Get(), &kept);
    EXPECT_TRUE(first.IsMarkedForDestroy());
    EXPECT_TRUE(beyond.IsMarkedForDestroy());
    EXPECT_FALSE(extra.IsMarkedForDestroy());
    EXPECT_EQ(animator.Layers()[0]->GetNode().Name(), "L0000");
    EXPECT_EQ(animator.Layers()[2]->GetNode().Name(), "L0002");
    // The current frame's meshes are on the layers at once.
    auto* renderer = animator.Layers()[2]->GetNode().GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->GetMesh(), node.GetComponent<MeshAnimationSource>()->Animation()->GetMesh(0, 2));
    // A made layer is flat art: no shadows and no probes.
    EXPECT_EQ(renderer->GetShadowCasting(), Engine::ShadowCasting::Off);
    EXPECT_FALSE(renderer->ReceiveShadows());
    EXPECT_EQ(renderer->LightProbes(), Engine::ProbeBlending::Off);
    EXPECT_EQ(renderer->ReflectionProbes(), Engine::ProbeBlending::Off);
    // Marked nodes leave the tree only when a frame runs. Of the four first children two go, and
    // the two made for slots 0 and 2 bring the count back to four.
    Frame();
    EXPECT_EQ(node.ChildCount(), 4u);  // L0001, Extra, L0000, L0002
}

TEST(MeshAnimator, TwoAssetSwapsInOneFrameKeepEveryLayer) {
    Node& node = Node::Create("Swap");
    MeshAnimator& animator = AddAnimator(node, Animation(4, 2, 10, {}, "a"));
    Frame();
    auto& source = *node.GetComponent<MeshAnimationSource>();
    source.SetAnimation(Animation(4, 3, 10, {}, "b"));
    // No frame runs between the swaps, so nodes given up in the first can still be children,
    // marked for destruction, during the second. Taking one of them for a slot would leave that
    // slot empty after the next frame.
    source.SetAnimation(Animation(4, 3, 10, {}, "c"));
    for (const auto& layer : animator.Layers()) {
        ASSERT_TRUE(layer);
        EXPECT_FALSE(layer->GetNode().IsMarkedForDestroy());
    }
    Frame();
    ASSERT_EQ(animator.Layers().size(), 3u);
    for (const auto& layer : animator.Layers())
        EXPECT_TRUE(layer);
    // Three children for three layers shows that the nodes of the earlier builds are really gone.
    EXPECT_EQ(node.ChildCount(), 3u);
}

TEST(MeshAnimator, PullRebuildsOnlyForANewVersionOrWhenForced) {
    Node& node = Node::Create("Pull");
    auto animation = Animation(4, 2, 10);
    MeshAnimator& animator = AddAnimator(node, animation);
    auto& recorder = node.AddComponent<Recorder>();
    auto before = animator.Layers();
    // The version is still the one the layers were built from, so the same layers stay and no jump
    // is told.
    animator.Pull(false);
    EXPECT_EQ(animator.Layers(), before);
    EXPECT_TRUE(recorder.Log.empty());
    // Forcing skips the version check: even an unchanged animation gets new layer nodes, and the
    // old ones are marked.
    animator.Pull(true);
    for (size_t j = 0; j < before.size(); ++j)
        EXPECT_TRUE(before[j]->GetNode().IsMarkedForDestroy());
    EXPECT_NE(animator.Layers()[0], before[0]);

    // Locked: the new version is taken and the frame re-applied, but no layer node is made or destroyed.
    Frame();
    animator.SetLocked(true);
    // Frame 3 will not exist in the two-frame animation that follows, so the index must come down
    // to 1, and the time set next must not carry over.
    animator.Jump(3);
    animator.SetElapsedTime(0.05f);
    auto layers = animator.Layers();
    // Counted after a frame has cleared away the nodes marked by the forced pull, so a difference
    // later could only come from the swap.
    size_t children = node.ChildCount();
    auto shorter = Animation(2, 2, 10, {}, "v2");
    node.GetComponent<MeshAnimationSource>()->SetAnimation(shorter);
    EXPECT_EQ(animator.Version(), std::optional<std::string>("v2"));
    EXPECT_EQ(animator.CurrentIndex(), 1);
    EXPECT_EQ(animator.ElapsedTime(), 0.0f);
    EXPECT_EQ(animator.Layers(), layers);
    EXPECT_EQ(node.ChildCount(), children);
    // A locked animator counts the new version as taken, so no rebuild is left waiting.
    EXPECT_FALSE(animator.Dirty());
    auto* renderer = layers[1]->GetNode().GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->GetMesh(), shorter->GetMesh(1, 1));
}

TEST(MeshAnimator, DestroyedLayerSlotsAreSkippedByJumpAndBounds) {
    Node& node = Node::Create("Holes");
    node.SetPosition({100, 200, 5});
    MeshAnimator& animator = AddAnimator(node, Animation(3, 2, 10));
    // The slot stays in the list with nothing in it, so code that walks the layers must test each
    // one before use.
    Node::DestroyImmediate(animator.Layers()[0]->GetNode());
    animator.Jump(1);
    // The square's centre is (6 * 1 + 4, 8 * 1 + 4) = (10, 12), and the node's position moves it
    // to (110, 212). A width of 4 shows that the empty slot adds nothing to the box.
    Engine::Bounds bounds = animator.Bounds();
    // Layer 1 of frame 1: a 4-unit square at (10, 12) under the node.
    EXPECT_NEAR(bounds.Center.x, 110.0f, 1e-4f);
    EXPECT_NEAR(bounds.Center.y, 212.0f, 1e-4f);
    EXPECT_EQ(bounds.Center.z, 5.0f);
    EXPECT_NEAR(bounds.Size().x, 4.0f, 1e-4f);
    EXPECT_EQ(bounds.Size().z, 0.0f);

    Node& bare = Node::Create("Bare");
    bare.SetPosition({3, 4, 5});
    // With no meshes to enclose, the bounds shrink to a point at the node's own position and not
    // at the world's origin.
    Engine::Bounds point = bare.AddComponent<MeshAnimator>().Bounds();
    EXPECT_EQ(point.Center, Engine::Vector3(3, 4, 5));
    EXPECT_EQ(point.Size(), Engine::Vector3(0.0f));
}

TEST(MeshAnimator, LayerNamesHaveFourDigitsAndLongerOnesAreRejected) {
    EXPECT_EQ(AbstractMeshAnimatorLayer::IndexToName(0), std::optional<std::string>("L0000"));
    EXPECT_EQ(AbstractMeshAnimatorLayer::IndexToName(12), std::optional<std::string>("L0012"));
    EXPECT_EQ(AbstractMeshAnimatorLayer::IndexToName(-1), std::nullopt);
    // Names and indices convert both ways from 0 to 9999. Beyond that a name is still made, but
    // with five digits it is no longer read back as a layer.
    EXPECT_EQ(AbstractMeshAnimatorLayer::IndexToName(10000), std::optional<std::string>("L10000"));
    EXPECT_EQ(AbstractMeshAnimatorLayer::NameToIndex("L0012"), 12);
    // The match is exact: a capital L and four digits with nothing before or after. Anything else
    // gives -1, which keeps ordinary child nodes from being taken for layers.
    for (const char* name : {"L10000", "L012", "l0012", "L0012 ", "XL0012", ""})
        EXPECT_EQ(AbstractMeshAnimatorLayer::NameToIndex(name), -1) << name;
}

TEST(MeshAnimator, RectangleTransformsGetCanvasLayersAndLoseStrayCanvasParts) {
    Node& node = Node::Create("Ui");
    // Set before the animator is added, so that the layer nodes it makes can take the same scene
    // layer.
    node.SetLayer(5);
    node.AddComponent<Engine::RectTransform>();
    node.AddComponent<Engine::Canvas>();
    node.AddComponent<Engine::GraphicRaycaster>();
    MeshAnimator& animator = AddAnimator(node, Animation(2, 2, 10));
    ASSERT_EQ(animator.Layers().size(), 2u);
    auto* layer = dynamic_cast<MeshAnimatorCanvasLayer*>(animator.Layers()[0].Get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetNode().Layer(), 5);
    // A layer made here starts at 0 pixels per unit; the build leaves the scale to be filled in
    // afterwards.
    EXPECT_EQ(layer->Renderer()->PixelsPerUnit(), 0);
    EXPECT_FALSE(layer->Renderer()->RaycastTarget());
    EXPECT_EQ(layer->Renderer()->GetMesh(), node.GetComponent<MeshAnimationSource>()->Animation()->GetMesh(0, 0));
    // Canvas optimisation is off for this animator, so the canvas and raycaster put on the node
    // beforehand are taken away by the build.
    EXPECT_TRUE(node.GetComponent<Engine::Canvas>() == nullptr);
    EXPECT_TRUE(node.GetComponent<Engine::GraphicRaycaster>() == nullptr);

    Node& optimised = Node::Create("Optimised");
    optimised.AddComponent<Engine::RectTransform>();
    optimised.AddComponent<MeshAnimationSource>().SetAnimation(Animation(2, 1, 10));
    auto& sub = optimised.AddComponent<MeshAnimator>();
    sub.SetEnableCanvasOptimization(true);
    sub.SetRaycastTarget(true);
    // The animation has not changed since the animator was added, so the pull is forced to build
    // again under the two new settings.
    sub.Pull(true);
    EXPECT_NE(optimised.GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_NE(optimised.GetComponent<Engine::GraphicRaycaster>(), nullptr);
}

// Sounds

TEST(MeshAnimatorAudioObserver, SoundsEachFrameOnceWhilePlayingAndNeverOnStoppedJumps) {
    Node& node = Node::Create("Loud");
    auto animation = Animation(10, 1, 10);
    MeshAnimator& animator = AddAnimator(node, animation);
    node.AddComponent<Audio::MeshAnimatorAudioObserver>();
    animator.Jump(3);
    EXPECT_TRUE(SoundingClips(node).empty());
    // Puts the animator on its last frame so that `Play` has to rewind. Were the rewind to sound
    // as well, it would disturb the list compared below.
    animator.Jump(9);
    animator.Play();  // rewinds silently, then sounds the frame it starts on
    // Ten frames of 0.1 s finish playback and two more run after the stop. The clips last 2 s, so
    // even the first is still sounding when they are collected.
    for (int i = 0; i < 12; ++i)
        Frame(0.1f);
    std::vector<const Engine::AudioClip*> expected;
    for (int i = 0; i < 10; ++i)
        expected.push_back(animation->GetFrame(i)->m_AudioClips[0].get());
    std::vector<const Engine::AudioClip*> sounding = SoundingClips(node);
    // Players are found in tree order, which need not be the order of playing, so both lists are
    // sorted. Each frame has a clip object of its own, so the pointers tell the frames apart.
    std::sort(expected.begin(), expected.end());
    std::sort(sounding.begin(), sounding.end());
    EXPECT_EQ(sounding, expected);
}

TEST(MeshAnimatorAudioObserver, StaysSilentOnceTheAudioManagerIsGone) {
    ASSERT_NE(KavoAudio::AudioManager::Instance(), nullptr);
    Engine::World::Get().Quit();  // tears every scene down
    ASSERT_EQ(KavoAudio::AudioManager::Instance(), nullptr);
    Node& node = Node::Create("Late");
    MeshAnimator& animator = AddAnimator(node, Animation(10, 1, 10));
    node.AddComponent<Audio::MeshAnimatorAudioObserver>();
    // Playing and jumping both reach frames with clips while there is no manager to sound them.
    // The index must still move and the observer must simply do nothing.
    animator.Play();
    animator.Jump(1);
    EXPECT_EQ(animator.CurrentIndex(), 1);
    EXPECT_TRUE(SoundingClips(node).empty());
}
