// Following carried bodies: the push by how far a body is out of the safe area and away from its anchor, the
// anchor that only moves inward, and the correction that keeps the pan from coasting past a margin.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/panning/pan_bounds.h"
#include "playset/rigs/panning/pan_damper.h"
#include "playset/rigs/panning/pan_target_tracker.h"

using namespace Engine;
using namespace KavoPlayset;
using namespace KavoPlayset::Panning;

namespace {

/// A tracker on a pan rig that sees 10 units either side, with a safe area of half that.
struct Rig {
    Node& Root = Node::Create("Pan");
    PanDamper& Damper = Root.AddComponent<PanDamper>();
    PanBounds& Bounds = Root.AddComponent<PanBounds>();
    Core::Moveable& Pan = Node::Create("World", &Root).AddComponent<Core::Moveable>();
    Camera& View = Node::Create("Camera", &Root).AddComponent<Camera>();
    PanTargetTracker& Tracker = Root.AddComponent<PanTargetTracker>();

    Rig() {
        View.SetOrthographicSize(5.0f);
        View.SetAspect(2.0f);
        Bounds.SetMargins(-100.0f, 100.0f);
        Damper.SetDamping(0.1f);
        Tracker.SetTuning(1.0f, 0.5f, 1.0f);
    }
};

Core::Moveable& MakeTarget(float x) {
    auto& body = Node::Create("Piece").AddComponent<Core::Moveable>();
    body.SetPosition({x, 0.0f});
    return body;
}

}  // namespace

TEST(PanTargetTracker, PushesByHowFarABodyIsOutOfTheSafeAreaOnceItMovesFromItsAnchor) {
    Rig rig;
    rig.Pan.SetVelocity({0.25f, 0.0f});
    rig.Tracker.ApplyTrackingForce();  // nothing followed: nothing changes
    EXPECT_EQ(rig.Pan.Velocity(), Vector2(0.25f, 0.0f));

    Core::Moveable& piece = MakeTarget(0.0f);
    rig.Tracker.Add(&piece, {0.0f, 0.0f});
    rig.Tracker.Add(&piece, {5.0f, 0.0f});  // followed already: ignored
    struct Case {
        float x;
        float response;
    };
    for (Case c : {Case{4.0f, 0.0f}, Case{7.5f, -0.5f}, Case{10.0f, -1.0f}, Case{14.0f, -1.0f}, Case{-7.5f, 0.5f}}) {
        piece.SetPosition({c.x, 0.0f});
        EXPECT_NEAR(rig.Tracker.GetTrackingResponse(piece), c.response, 1e-5f) << c.x;
    }
    EXPECT_EQ(rig.Tracker.Anchor(&piece), Vector2(0.0f, 0.0f));

    // Past the right margin a push further right is dropped; one back inward passes.
    rig.Pan.SetPosition({150.0f, 0.0f});
    EXPECT_EQ(rig.Tracker.GetTrackingResponse(piece), 0.0f);
    piece.SetPosition({10.0f, 0.0f});
    EXPECT_NEAR(rig.Tracker.GetTrackingResponse(piece), -1.0f, 1e-5f);

    rig.Tracker.Remove(&piece);
    rig.Tracker.Remove(&piece);
    EXPECT_TRUE(rig.Tracker.Targets().empty());
}

TEST(PanTargetTracker, ABodyAddedFarOutWaitsUntilItMovesAndItsAnchorOnlyComesInward) {
    Rig rig;
    Core::Moveable& piece = MakeTarget(8.0f);
    rig.Tracker.Add(&piece, {0.0f, 0.0f});
    EXPECT_EQ(rig.Tracker.GetTrackingResponse(piece), 0.0f);
    piece.SetPosition({9.0f, 0.0f});
    EXPECT_LT(rig.Tracker.GetTrackingResponse(piece), -0.5f);
    EXPECT_EQ(rig.Tracker.Anchor(&piece), Vector2(8.0f, 0.0f));
    piece.SetPosition({6.0f, 0.0f});
    EXPECT_EQ(rig.Tracker.GetTrackingResponse(piece), 0.0f);
    EXPECT_EQ(rig.Tracker.Anchor(&piece), Vector2(6.0f, 0.0f));

    piece.SetPosition({9.0f, 0.0f});
    rig.Tracker.RecalculateAnchors();
    EXPECT_EQ(rig.Tracker.Anchor(&piece), Vector2(9.0f, 0.0f));

    // The force joins the velocity, in the direction that brings the body back into view.
    piece.SetPosition({10.0f, 0.0f});
    rig.Tracker.ApplyTrackingForce();
    EXPECT_LT(rig.Pan.Velocity().x, 0.0f);
}

TEST(PanTargetTracker, APushThatWouldCoastPastAMarginIsCorrectedByAtMostTwiceItself) {
    Rig rig;
    rig.Bounds.SetMargins(-5.0f, 3.0f);  // the pan body may go from -3 to 5
    struct Case {
        float velocity;
        float force;
        float corrected;
    };
    for (Case c : {Case{0.0f, -1.0f, -0.3f}, Case{-2.0f, -0.1f, 0.1f}, Case{0.0f, -0.2f, -0.2f}}) {
        rig.Pan.SetVelocity({c.velocity, 0.0f});
        EXPECT_NEAR(rig.Tracker.ClampTrackingForce({c.force, 0.0f}).x, c.corrected, 1e-5f) << c.force;
    }
    EXPECT_EQ(rig.Tracker.ClampTrackingForce({0.0f, 0.0f}), Vector2(0.0f, 0.0f));
}

TEST(GrabbedPanTarget, FollowsItsBodyWhileItIsHeld) {
    Rig rig;
    Node& piece = Node::Create("Cup", &rig.Root);
    piece.SetActive(false);
    auto& body = piece.AddComponent<Core::Moveable>();
    auto& grabbable = piece.AddComponent<Core::Grabbable>();
    piece.AddComponent<GrabbedPanTarget>();
    piece.SetActive(true);
    auto touch = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    grabbable.Grab(&rig.View, touch);
    ASSERT_EQ(rig.Tracker.Targets().size(), 1u);
    EXPECT_EQ(rig.Tracker.Targets()[0].first.Get(), &body);
    grabbable.Release(touch);
    EXPECT_TRUE(rig.Tracker.Targets().empty());

    // Switched off while held, it lets go of the pan at once.
    grabbable.Grab(&rig.View, touch);
    ASSERT_EQ(rig.Tracker.Targets().size(), 1u);
    piece.GetComponent<GrabbedPanTarget>()->SetEnabled(false);
    EXPECT_TRUE(rig.Tracker.Targets().empty());
}
