/*
 * Follows nodes and components from creation to destruction through the hooks they fire. Probe
 * writes its hooks into a journal shared by all probes, so the cases clear it just before the act
 * under study and then compare the joined text. Activation and reparenting fire their hooks at
 * once, while destruction waits for the frame, which is why the cases about it run Frame before
 * counting what is left.
 */
#include <gtest/gtest.h>

#include "platform/assets/template.h"
#include "platform/core/data.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "support/probe.h"

using namespace Engine;
using Testing::Probe;

namespace {

// On an active node the wake and enable hooks have run by the time the label is set. On an
// inactive one they come later and carry the label, so cases that read those entries switch the
// root off first.
Probe& AddProbe(Node& node, std::string label) {
    Probe& probe = node.AddComponent<Probe>();
    probe.Label = std::move(label);
    return probe;
}

void Frame() {
    World::Get().Frame(1.0f / 60.0f);
}

}  // namespace

TEST(Lifecycle, AddingToActiveNodeWakesAndEnablesBeforeReturning) {
    Node& node = Node::Create("A");
    Probe::Journal().clear();
    Probe& probe = node.AddComponent<Probe>();
    // The label is set after the hooks ran, so they carry the default one.
    EXPECT_EQ(Probe::Joined(), "probe:wake probe:enable");
    EXPECT_TRUE(probe.IsActiveAndEnabled());
    EXPECT_FALSE(probe.HasStarted());
}

TEST(Lifecycle, StartRunsOnceBeforeFirstUpdate) {
    Node& node = Node::Create("A");
    AddProbe(node, "a");
    Probe::Journal().clear();
    Frame();
    Frame();
    EXPECT_EQ(Probe::Joined(), "a:start a:update a:update");
}

TEST(Lifecycle, ActivationMarksSubtreeThenWalksParentsFirst) {
    Node& root = Node::Create("Root");
    root.SetActive(false);
    Node& child = Node::Create("Child", &root);
    AddProbe(root, "root");
    AddProbe(child, "child");
    Probe::Journal().clear();
    root.SetActive(true);
    // One switch at the root wakes the whole subtree: the child's own flag was on all along and
    // just the parent held it back. The parent is both woken and enabled before the child hears
    // anything.
    EXPECT_EQ(Probe::Joined(), "root:wake root:enable child:wake child:enable");
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST(Lifecycle, RootSwitchingItselfOffInWakeStopsTheRest) {
    Node& root = Node::Create("Root");
    root.SetActive(false);
    Node& child = Node::Create("Child", &root);
    Probe& controller = AddProbe(root, "root");
    controller.DeactivateOnWake = true;
    AddProbe(child, "child");
    Probe::Journal().clear();
    root.SetActive(true);
    // The walk stops as soon as the root is off again: its own enable is left out, and the child
    // stays asleep.
    EXPECT_EQ(Probe::Joined(), "root:wake");
    controller.DeactivateOnWake = false;
    Probe::Journal().clear();
    root.SetActive(true);
    // A component wakes once in its life. The root, already woken, is just enabled, while the
    // child has its first wake now.
    EXPECT_EQ(Probe::Joined(), "root:enable child:wake child:enable");
}

TEST(Lifecycle, ReparentingBetweenActiveParentsFiresNothingAndKeepsWorldPose) {
    Node& a = Node::Create("A");
    Node& b = Node::Create("B");
    b.SetLocalPosition({10, 0, 0});
    Node& child = Node::Create("Child", &a);
    child.SetLocalPosition({1, 2, 3});
    AddProbe(child, "child");
    Probe::Journal().clear();
    child.SetParent(&b);
    EXPECT_EQ(Probe::Joined(), "");
    EXPECT_EQ(child.Position(), Vector3(1, 2, 3));
    // The world position is kept, so the local one is worked out anew against the new parent: 1 -
    // 10 = -9.
    EXPECT_EQ(child.LocalPosition(), Vector3(-9, 2, 3));
    // A reparented node joins the end of its new parent's children.
    EXPECT_EQ(&b.Child(b.ChildCount() - 1), &child);
}

TEST(Lifecycle, ReparentingUnderInactiveParentDisablesAtOnce) {
    Node& off = Node::Create("Off");
    off.SetActive(false);
    Node& node = Node::Create("Node");
    AddProbe(node, "n");
    Probe::Journal().clear();
    node.SetParent(&off);
    EXPECT_EQ(Probe::Joined(), "n:disable");
    node.SetParent(nullptr);
    // The journal was not cleared in between, so the first entry is still there. Coming back
    // enables without a second wake.
    EXPECT_EQ(Probe::Joined(), "n:disable n:enable");
}

TEST(Lifecycle, DestructionIsDeferredDisablesFirstAndKeepsParents) {
    Node& root = Node::Create("Root");
    Node& child = Node::Create("Child", &root);
    Probe& probe = AddProbe(child, "child");
    Ref<Probe> ref(&probe);
    Frame();
    Probe::Journal().clear();
    Node::Destroy(root);
    // Destroy merely marks the subtree; references stay good until the frame takes the nodes away.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(child.IsMarkedForDestroy());
    Frame();  // marked nodes skip their update and go at the end of the frame
    EXPECT_FALSE(ref);
    EXPECT_EQ(Probe::Joined(), "child:update child:disable child:destroy");
}

TEST(Lifecycle, DeadReferenceReadsNoneAndThrowsWhenUsed) {
    Node& node = Node::Create("A");
    Ref<Node> ref(&node);
    Ref<Node> same(&node);
    Node::Destroy(node);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // Two references to one dead node still compare equal, though both now give null.
    EXPECT_TRUE(ref == same);
    // Use through the arrow throws instead of following a null pointer, so callers who cannot be
    // sure must test the reference first.
    EXPECT_THROW(ref->Name(), DeadReference);
}

TEST(Lifecycle, ChildLookupsSearchSelfAndJudgeDescendantsByOwnFlags) {
    Node& root = Node::Create("Root");
    Node& a = Node::Create("A", &root);
    Node& b = Node::Create("B", &a);
    Probe& deep = AddProbe(b, "deep");
    root.SetActive(false);
    // Under an inactive root the active subtree is still found.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &deep);
    a.SetActive(false);
    // A is off by its own flag, which hides B beneath it even though B's flag is on.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &deep);
    Probe& self = AddProbe(root, "self");
    // The node itself is searched before its descendants, and its being inactive does not rule it
    // out.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &self);
    EXPECT_EQ(root.Find("A/B"), &b);
}

TEST(Lifecycle, ExceptionInHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        int Updates = 0;
        void OnUpdate() override {
            ++Updates;
            throw std::runtime_error("boom");
        }
    };
    Node& node = Node::Create("A");
    Thrower& thrower = node.AddComponent<Thrower>();
    // The count runs on for the whole process, so the case compares against its value beforehand.
    int before = Log::ExceptionCount();
    Frame();
    Frame();
    // A throw does not switch the component off: it is updated again in the next frame, with one
    // more exception logged.
    EXPECT_EQ(thrower.Updates, 2);
    EXPECT_EQ(Log::ExceptionCount(), before + 2);
}

TEST(Lifecycle, LiveCountsComeBackHoweverNodesAndComponentsGo) {
    World& world = World::Get();
    // Other cases may have left nodes alive, so the counts are measured as differences from here.
    const size_t nodes = world.LiveNodeCount();
    const size_t components = world.LiveComponentCount();

    Node& doomed = Node::Create("Doomed");
    AddProbe(doomed, "a");
    AddProbe(Node::Create("Child", &doomed), "b");
    Node& kept = Node::Create("Kept");
    Node::Destroy(AddProbe(kept, "c"));  // a component alone
    Frame();
    // Of the three probes "c" is gone and its node remains; "a" and "b" still live under the
    // doomed node.
    EXPECT_EQ(world.LiveComponentCount(), components + 2);
    Node::Destroy(doomed);
    Node::Destroy(kept);
    Frame();
    EXPECT_EQ(world.LiveNodeCount(), nodes);
    EXPECT_EQ(world.LiveComponentCount(), components);

    // A template's nodes go with the asset, never through the world's destruction.
    std::string error;
    std::shared_ptr<Template> made = Template::FromData(
        *Data::ParseJson(R"({"nodes": [{"name": "T", "components": [{"type": "Engine.MeshRenderer"}]}]})"), error);
    ASSERT_TRUE(made) << error;
    // Components inside a template count as live too, and must leave the count again when the last
    // pointer to the template goes.
    EXPECT_EQ(world.LiveComponentCount(), components + 1);
    made.reset();
    EXPECT_EQ(world.LiveNodeCount(), nodes);
    EXPECT_EQ(world.LiveComponentCount(), components);
}

TEST(Lifecycle, DestroyingManyAtOnceTakesOutExactlyThoseAndKeepsTheRestInOrder) {
    World& world = World::Get();
    const size_t nodes = world.LiveNodeCount();
    const size_t components = world.LiveComponentCount();
    std::vector<Node*> roots;
    for (int i = 0; i < 10; ++i)
        roots.push_back(&Node::Create("R" + std::to_string(i)));
    Node& keptParent = *roots[1];
    for (const char* name : {"a", "b", "c", "d"})
        AddProbe(Node::Create(name, &keptParent), name);
    Node& grandchild = Node::Create("g", &Node::Create("inner", roots[2]));
    AddProbe(grandchild, "g");
    Probe& lone = AddProbe(*roots[3], "lone");
    Frame();

    // In one frame: every even root (with a descendant batched on its own), two of four children, a component
    // whose node also goes, and a component alone.
    Node::Destroy(grandchild);
    for (int i = 0; i < 10; i += 2)
        Node::Destroy(*roots[static_cast<size_t>(i)]);
    // Nothing is removed before the frame, so the indices do not shift between these calls: 0, 2
    // and 1 mean "a", "c" and "b".
    Node::Destroy(keptParent.Child(0));
    Node::Destroy(keptParent.Child(2));
    Node::Destroy(lone);
    Node::Destroy(*keptParent.Child(1).GetComponent<Probe>());
    Frame();

    std::string left;
    for (Node* root : world.ActiveScene().Roots())
        left += root->Name() + (root->ChildCount() ? "(" + std::to_string(root->ChildCount()) + ")" : "") + " ";
    EXPECT_EQ(left, "R1(2) R3 R5 R7 R9 ");
    EXPECT_EQ(keptParent.Child(0).Name(), "b");
    EXPECT_EQ(keptParent.Child(1).Name(), "d");
    EXPECT_EQ(keptParent.Child(0).ComponentCount(), 0u);
    EXPECT_EQ(roots[3]->ComponentCount(), 0u);
    // Five odd roots and the children "b" and "d" make 7 nodes. The one probe left is that of "d",
    // since "b" and R3 lost theirs alone.
    EXPECT_EQ(world.LiveNodeCount(), nodes + 7);
    EXPECT_EQ(world.LiveComponentCount(), components + 1);
    Frame();  // the survivors still run
}
