/*
 * Drives animators in groups: a multiplexer that shows one keyed animator at a time, the observer
 * that passes an animator's events to callbacks, and a pool that hands animators out in random
 * order. The multiplexer tests build their tree under an inactive root and activate it last, so
 * that waking finds every animator in place. Switches are judged by the nodes' own active flags,
 * by playback state and by what the callbacks hear.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "animation/mesh/animator_fixture.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "animation/mesh/mesh_animator_observer.h"
#include "animation/mesh/mesh_animator_pool.h"
#include "platform/device/random.h"

using namespace KavoMesh;
using namespace AnimationTesting;
using Engine::Node;

namespace {

/// A multiplexer with animators on "Idle", "Hit" and "Body/Wave", and one on its own node.
struct Rig {
    Rig() {
        Node& root = Node::Create("Baby");
        root.SetActive(false);
        Own = &AddAnimator(root, Animation(4, 1, 10));
        Idle = &AddAnimator(Node::Create("Idle", &root), Animation(4, 1, 10));
        Hit = &AddAnimator(Node::Create("Hit", &root), Animation(4, 1, 10));
        // "Body" has no animator of its own; it is there to add a step to the key.
        Wave = &AddAnimator(Node::Create("Wave", &Node::Create("Body", &root)), Animation(4, 1, 10));
        Multiplexer = &root.AddComponent<MeshAnimatorMultiplexer>();
        Multiplexer->SetAnimator(Idle);
        root.SetActive(true);
    }
    // Reads the node's own flag, so an inactive parent makes no difference to the answer.
    bool Shown(MeshAnimator* animator) const { return animator->GetNode().ActiveSelf(); }

    MeshAnimator* Own;
    MeshAnimator* Idle;
    MeshAnimator* Hit;
    MeshAnimator* Wave;
    MeshAnimatorMultiplexer* Multiplexer;
};

}  // namespace

TEST(MeshAnimatorMultiplexer, KeysAreDottedPathsAndWakingShowsTheChosenOneAlone) {
    Rig rig;
    // Paths start below the multiplexer's node, so "Baby" is in none of them, and the keys come in
    // the order of the tree.
    EXPECT_EQ(rig.Multiplexer->Keys(), (std::vector<std::string>{"Idle", "Hit", "Body.Wave"}));
    EXPECT_EQ(rig.Multiplexer->GetAnimator("Body.Wave"), rig.Wave);
    EXPECT_EQ(rig.Multiplexer->GetAnimator("Wave"), nullptr);
    EXPECT_EQ(rig.Multiplexer->GetKey(rig.Hit), std::optional<std::string>("Hit"));
    EXPECT_FALSE(rig.Multiplexer->Contains(rig.Own));
    EXPECT_EQ(rig.Multiplexer->State(), MeshAnimatorMultiplexerState::Ready);
    EXPECT_TRUE(rig.Shown(rig.Idle));
    EXPECT_FALSE(rig.Shown(rig.Hit));
    EXPECT_FALSE(rig.Shown(rig.Wave));
    EXPECT_TRUE(rig.Shown(rig.Own));  // never switched
}

TEST(MeshAnimatorMultiplexer, PlaySwitchesStopsTheOthersAndStrangersShowNothing) {
    Rig rig;
    rig.Idle->Play();
    std::vector<std::string> heard;
    auto& observer = rig.Idle->GetNode().AddComponent<MeshAnimatorObserver>();
    observer.SetStopDelegate([&heard](MeshAnimator& animator) {
        // Records the order of a switch: the old node is already hidden when its stop is told, and
        // the observer on that hidden node still hears it.
        heard.push_back(animator.GetNode().ActiveSelf() ? "stopped shown" : "stopped hidden");
    });
    rig.Multiplexer->Play(rig.Multiplexer->GetAnimator("Hit"));
    EXPECT_EQ(heard, std::vector<std::string>{"stopped hidden"});
    EXPECT_FALSE(rig.Idle->IsPlaying());
    EXPECT_TRUE(rig.Hit->IsPlaying());
    // Playing alone could be true of an animator on an inactive node; stepping shows that Hit was
    // really active.
    EXPECT_TRUE(rig.Hit->IsStepping());
    EXPECT_EQ(rig.Multiplexer->Animator(), rig.Hit);
    EXPECT_TRUE(rig.Shown(rig.Hit));
    EXPECT_FALSE(rig.Shown(rig.Idle));

    Node& elsewhere = Node::Create("Elsewhere");
    MeshAnimator& stranger = AddAnimator(elsewhere, Animation(2, 1, 10));
    // The stranger lies outside the tree and has no key. It is not played, the choice becomes
    // null, and all three known animators are hidden.
    rig.Multiplexer->Play(&stranger);
    EXPECT_EQ(rig.Multiplexer->Animator(), nullptr);
    EXPECT_FALSE(stranger.IsPlaying());
    for (MeshAnimator* animator : {rig.Idle, rig.Hit, rig.Wave})
        EXPECT_FALSE(rig.Shown(animator));
}

TEST(MeshAnimatorMultiplexer, JumpShowsAStoppedAnimatorAtItsFrameWithoutTelling) {
    Rig rig;
    // Done before the observer is added, so this jump is not among those heard.
    rig.Hit->Jump(2);
    std::vector<std::string> heard;
    auto& observer = rig.Hit->GetNode().AddComponent<MeshAnimatorObserver>();
    auto record = [&heard](MeshAnimator&) { heard.push_back("told"); };
    observer.SetJumpDelegate(record);
    observer.SetPlayDelegate(record);
    // Without an index the animator keeps frame 2, so there is a change of visibility but no jump
    // or play to tell.
    rig.Multiplexer->Jump(rig.Hit);
    EXPECT_TRUE(rig.Shown(rig.Hit));
    EXPECT_FALSE(rig.Hit->IsPlaying());
    EXPECT_EQ(rig.Hit->CurrentIndex(), 2);
    EXPECT_TRUE(heard.empty());
    // Moving from 2 to 3 is a real change of frame and tells the jump callback once.
    rig.Multiplexer->Stop(rig.Hit, 3);
    EXPECT_EQ(rig.Hit->CurrentIndex(), 3);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(MeshAnimatorMultiplexer, LayerMaskLeavesOutsidersAloneAndDuplicateKeysKeepTheFirst) {
    Node& root = Node::Create("Masked");
    root.SetActive(false);
    Node& inside = Node::Create("Idle", &root);
    MeshAnimator& idle = AddAnimator(inside, Animation(2, 1, 10));
    Node& outside = Node::Create("Hit", &root);
    outside.SetLayer(31);
    MeshAnimator& hit = AddAnimator(outside, Animation(2, 1, 10));
    // The second "Idle" has the same key as the first, and the earlier sibling holds it.
    MeshAnimator& twin = AddAnimator(Node::Create("Idle", &root), Animation(2, 1, 10));
    auto& multiplexer = root.AddComponent<MeshAnimatorMultiplexer>();
    // Clears bit 31 alone, so Hit is neither given a key nor hidden when the root wakes or Idle is
    // soloed.
    multiplexer.SetLayerMask(~(1u << 31));
    root.SetActive(true);
    EXPECT_EQ(multiplexer.Keys(), std::vector<std::string>{"Idle"});
    EXPECT_EQ(multiplexer.GetAnimator("Idle"), &idle);
    EXPECT_FALSE(multiplexer.Contains(&twin));
    EXPECT_TRUE(outside.ActiveSelf());
    multiplexer.Solo(&idle);
    EXPECT_TRUE(outside.ActiveSelf());
    // Every bit set takes layer 31 in as well.
    multiplexer.SetLayerMask(0xFFFFFFFFu);
    // A new mask makes the gathered set out of date. The question on the next line is then
    // answered under the new mask, with Hit included.
    EXPECT_EQ(multiplexer.State(), MeshAnimatorMultiplexerState::Unknown);
    EXPECT_TRUE(multiplexer.Contains(&hit));
}

TEST(MeshAnimatorObserver, CallsOnlyTheCallbacksSetAndNothingWhileDisabled) {
    Node& node = Node::Create("Heard");
    MeshAnimator& animator = AddAnimator(node, Animation(4, 1, 10));
    auto& observer = node.AddComponent<MeshAnimatorObserver>();
    int stops = 0;
    observer.SetStopDelegate([&stops](MeshAnimator&) { ++stops; });
    animator.Play();
    // Neither the play nor this jump has a callback set, and both must pass without harm; only the
    // stop counts.
    animator.Jump(2);
    animator.Stop();
    EXPECT_EQ(stops, 1);
    observer.SetEnabled(false);
    animator.Play();
    animator.Stop();
    EXPECT_EQ(stops, 1);
}

TEST(MeshAnimatorPool, CyclesThroughEveryAnimatorAndNeverRepeatsAcrossCycles) {
    Node& node = Node::Create("Pool");
    std::vector<MeshAnimator*> animators;
    auto list = std::make_shared<std::vector<Engine::Ref<MeshAnimator>>>();
    for (const char* name : {"A", "B", "C"}) {
        animators.push_back(&AddAnimator(Node::Create(name, &node), Animation(2, 1, 10)));
        list->emplace_back(animators.back());
    }
    auto& pool = node.AddComponent<MeshAnimatorPool>();
    // A pool that was never given a list returns null.
    EXPECT_EQ(pool.NextAnimator(), nullptr);
    pool.SetAllAnimators(list);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::SetSeed(seed);
        // Setting the list again after seeding starts a new cycle, so each seed's order does not
        // depend on where the last one ended.
        pool.SetAllAnimators(list);
        MeshAnimator* previous = nullptr;
        for (int cycle = 0; cycle < 4; ++cycle) {
            std::set<MeshAnimator*> seen;
            for (int i = 0; i < 3; ++i) {
                MeshAnimator* pick = pool.NextAnimator();
                // `previous` is carried from cycle to cycle, so this also compares the last pick
                // of one cycle with the first of the next.
                EXPECT_NE(pick, previous) << "seed " << seed;
                seen.insert(pick);
                previous = pick;
            }
            // The first cycle is a permutation of all three.
            if (cycle == 0) {
                EXPECT_EQ(seen.size(), 3u);
            }
        }
    }

    auto pair = std::make_shared<std::vector<Engine::Ref<MeshAnimator>>>(list->begin(), list->begin() + 2);
    pool.SetAllAnimators(pair);
    MeshAnimator* first = pool.NextAnimator();
    for (int i = 1; i < 8; ++i) {
        MeshAnimator* pick = pool.NextAnimator();
        // With two animators, never repeating leaves strict alternation: even picks match the
        // first, odd picks are the other.
        EXPECT_EQ(pick == first, i % 2 == 0) << i;
    }
    // With one animator a repeat cannot be avoided, and the pool returns it each time rather than
    // null.
    pool.SetAllAnimators(std::make_shared<std::vector<Engine::Ref<MeshAnimator>>>(list->begin(), list->begin() + 1));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pool.NextAnimator(), animators[0]);
}
