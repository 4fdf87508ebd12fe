// Docks and anchors: a part keeps its place in its dock's frame, synchronously inside the dock's update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/rigs/dock_followers.h"
#include "playset/rigs/rigs/moveable_anchor.h"
#include "playset/rigs/rigs/part_anchor.h"
#include "playset/rigs/rigs/part_dock.h"

using namespace KavoPlayset::Rigs;
using Engine::Node;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float EPSILON = 1e-5f;

// A part with a body and a disabled anchor of the given kind, to be enabled once its dock is set.
template <class Anchor>
Anchor& MakePart(const std::string& name, Vector2 position) {
    Node& node = Node::Create(name);
    node.SetPosition({position, 0.0f});
    node.AddComponent<KavoPlayset::Core::Moveable>();
    Anchor& anchor = node.AddComponent<Anchor>();
    // An anchor captures its place relative to the dock when it is enabled. Holding it off here
    // lets a test set the dock, and the dock's pose, before that capture happens.
    anchor.SetEnabled(false);
    return anchor;
}

// The angle is in degrees, while glm wants radians. A positive turn is counter-clockwise, so
// TurnZ(90) carries (1, 0) to (0, 1).
Quaternion TurnZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1));
}

}  // namespace

TEST(PartAnchor, KeepsItsPlaceInTheDocksFrameAndIsMovedBeforeTheNextFollower) {
    Node& dockNode = Node::Create("Dock");
    PartDock& dock = dockNode.AddComponent<PartDock>();
    PartAnchor& anchor = MakePart<PartAnchor>("Part", {0.5f, 0.0f});
    anchor.SetDock(&dock);
    anchor.SetEnabled(true);
    anchor.SetEnabled(false);
    anchor.SetEnabled(true);  // re-enabling does not subscribe twice
    std::vector<Vector2> seen;
    anchor.OnDidApplyAnchor().Subscribe([&](IAnchor&) { seen.push_back(anchor.GetMoveable()->Position()); });
    // This handler is subscribed after the anchor was enabled, so it comes later in the dock's
    // list and can see what the anchor did in the same update. Enabling the anchor after this line
    // would change what the test measures.
    dock.OnDidUpdate().Subscribe([&](IDock&) { seen.push_back(anchor.GetMoveable()->Position()); });

    dockNode.SetRotation(TurnZ(90.0f));
    dock.UpdateDock();
    // One entry comes from the anchor's event and one from the dock's. A second subscription left
    // by the re-enabling would add a third.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0].x, 0.0f, EPSILON);
    EXPECT_NEAR(seen[0].y, 0.5f, EPSILON);
    EXPECT_EQ(seen[1], seen[0]);  // the dock's later follower sees the part already moved
    // In numbers, (0, 0.5) - (0.5, 0) = (-0.5, 0.5): the velocity is the whole displacement of
    // this update, not a rate per second.
    EXPECT_EQ(anchor.GetMoveable()->Velocity(), seen[0] - Vector2(0.5f, 0.0f));  // moved by one velocity step

    // Without a dock the part stays, but subscribers are still told.
    anchor.SetDock(nullptr);
    seen.clear();
    // The call goes straight to the anchor and not through the dock, so the single entry is the
    // anchor's own event.
    anchor.ApplyAnchor();
    EXPECT_EQ(seen.size(), 1u);
}

TEST(MoveableAnchor, PositionTrackingClosesItsShareOfTheGapAtEachUpdate) {
    Node& dockNode = Node::Create("Dock");
    MoveableDock& dock = dockNode.AddComponent<MoveableDock>();
    for (float tracking : {0.5f, 1.0f}) {
        MoveableAnchor& anchor = MakePart<MoveableAnchor>("Part", {1.0f, 0.0f});
        anchor.SetPositionTracking(tracking);
        // The previous pass left the dock at y = 2. It has to be back at the origin before the
        // anchor is enabled, or the capture would start from the wrong offset.
        dockNode.SetPosition({0.0f, 0.0f, 0.0f});
        anchor.SetDock(&dock);
        anchor.SetEnabled(true);
        dockNode.SetPosition({0.0f, 2.0f, 0.0f});
        dock.UpdateDock();
        EXPECT_NEAR(anchor.Position().y, 2.0f * tracking, EPSILON) << tracking;
        dock.UpdateDock();
        // Each update leaves (1 - tracking) of the gap. With 0.5 the part goes from 0 to 1 and
        // then to 1.5; with 1 it is at 2 after the first update and stays there.
        EXPECT_NEAR(anchor.Position().y, 2.0f - 2.0f * (1 - tracking) * (1 - tracking), EPSILON) << tracking;
        // The dock is shared by both passes, so the first part has to stop listening before the
        // next one joins.
        anchor.SetEnabled(false);
    }
}

TEST(MoveableAnchor, RotationAndScaleTrackingPassOnTheirShareOfTheDocksChangeSinceCapture) {
    Node& dockNode = Node::Create("Dock");
    MoveableDock& dock = dockNode.AddComponent<MoveableDock>();
    // The dock starts out turned and scaled, so that following its change since capture gives
    // other numbers than copying its current pose.
    dockNode.SetRotation(TurnZ(30.0f));
    dockNode.SetLocalScale({2.0f, 1.0f, 1.0f});
    MoveableAnchor& anchor = MakePart<MoveableAnchor>("Part", {0.0f, 0.0f});
    anchor.GetNode().SetRotation(TurnZ(10.0f));
    anchor.GetNode().SetLocalScale({1.0f, 3.0f, 1.0f});
    anchor.SetDock(&dock);
    anchor.SetEnabled(true);

    dockNode.SetRotation(TurnZ(70.0f));
    dockNode.SetLocalScale({4.0f, 1.0f, 1.0f});
    dock.UpdateDock();  // no tracking: the part keeps its own turn and scale
    EXPECT_NEAR(anchor.GetNode().EulerAngles().z, 10.0f, 1e-3f);
    EXPECT_EQ(anchor.Scale(), Vector2(1.0f, 3.0f));

    anchor.SetRotationTracking(1.0f);
    anchor.SetScaleTracking(0.5f);
    dock.UpdateDock();
    // The part's own 10 degrees plus the dock's change of 70 - 30 = 40 gives 50.
    EXPECT_NEAR(anchor.GetNode().EulerAngles().z, 50.0f, 1e-3f);  // the dock turned 40 since capture
    // The dock's x scale went from 2 to 4, a factor of 2; half of that change is 1 + 0.5 * (2 - 1)
    // = 1.5. On y the factor is 1, so the part keeps its 3.
    EXPECT_NEAR(anchor.Scale().x, 1.5f, EPSILON);                 // half of the doubling
    EXPECT_NEAR(anchor.Scale().y, 3.0f, EPSILON);
    anchor.SetRotationTracking(0.5f);
    dock.UpdateDock();
    // The share is taken from the captured pose, 10 + 0.5 * 40 = 30, and not from the 50 degrees
    // the last update left. The tolerance is wider here than for the full turn.
    EXPECT_NEAR(anchor.GetNode().EulerAngles().z, 30.0f, 0.5f);
}

TEST(MoveableAnchor, ChangingTheDockKeepsADisabledAnchorOffAndMakesAnEnabledOneCaptureAtOnce) {
    Node& oldNode = Node::Create("Old");
    MoveableDock& oldDock = oldNode.AddComponent<MoveableDock>();
    Node& newNode = Node::Create("New");
    newNode.SetPosition({5.0f, 0.0f, 0.0f});
    MoveableDock& newDock = newNode.AddComponent<MoveableDock>();
    MoveableAnchor& anchor = MakePart<MoveableAnchor>("Part", {1.0f, 0.0f});

    anchor.SetDock(&oldDock);
    EXPECT_FALSE(anchor.Enabled());
    anchor.SetEnabled(true);
    anchor.SetDock(&newDock);
    EXPECT_TRUE(anchor.Enabled());
    // The part stands at x = 1 and the new dock at x = 5, so its place in that dock's frame is 1 -
    // 5 = -4. No second enabling was needed to capture it.
    EXPECT_EQ(anchor.AnchorPoint(), Vector2(-4.0f, 0.0f));
    // The counts show that the subscription moved over; one left on the old dock would let that
    // dock go on driving the part.
    EXPECT_EQ(oldDock.OnDidUpdate().Count(), 0u);
    EXPECT_EQ(newDock.OnDidUpdate().Count(), 1u);

    PartDock& plain = Node::Create("Plain").AddComponent<PartDock>();
    anchor.SetDock(&plain);  // not a moveable dock: the anchor is left without one, and off
    EXPECT_EQ(anchor.Dock(), nullptr);
    EXPECT_FALSE(anchor.Enabled());
    EXPECT_EQ(newDock.OnDidUpdate().Count(), 0u);
}

TEST(DockFollowers, CopyTheDocksWorldTurnAndLocalScaleAtEachUpdate) {
    Node& dockNode = Node::Create("Dock");
    PartDock& dock = dockNode.AddComponent<PartDock>();
    AlignWithDock& align = Node::Create("Align").AddComponent<AlignWithDock>();
    ScaleWithDock& scale = Node::Create("Scale").AddComponent<ScaleWithDock>();
    align.SetDock(&dock);
    scale.SetDock(&dock);
    align.SetDock(&dock);
    // One subscription for each follower: setting the same dock on align a second time adds none.
    // Both followers are enabled from the start, so SetDock subscribes them directly.
    EXPECT_EQ(dock.OnDidUpdate().Count(), 2u);

    dockNode.SetRotation(TurnZ(45.0f));
    dockNode.SetLocalScale({2.0f, 3.0f, 1.0f});
    dock.UpdateDock();
    EXPECT_NEAR(align.Transform().EulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(scale.Transform().LocalScale(), Vector3(2.0f, 3.0f, 1.0f));
    scale.SetEnabled(false);
    // Disabling a follower drops its subscription, which leaves just the one held by align.
    EXPECT_EQ(dock.OnDidUpdate().Count(), 1u);
}
