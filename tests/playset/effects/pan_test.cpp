// The sideways pan: coasting under damping through the parallax tree, the bleed past the margins, and the
// spring that brings a released pan back.
#include <gtest/gtest.h>

#include "platform/scene/node.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/panning/pan_bounds.h"
#include "playset/rigs/panning/pan_controller.h"
#include "playset/rigs/panning/pan_damper.h"
#include "playset/rigs/panning/pan_dragger.h"
#include "playset/rigs/panning/pan_grabber.h"
#include "playset/rigs/panning/pan_limiter.h"
#include "playset/rigs/parallax/parallax_projector.h"
#include "playset/rigs/parallax/parallax_transform.h"
#include "playset/sockets/socket_fixture.h"

using namespace Engine;
using namespace KavoPlayset;
using namespace KavoPlayset::Panning;

namespace {

/// A pan rig as scenes set it up: the stages on one object, the pan body with the tree's root below it, and a
/// layer one unit deep.
struct Rig {
    Node& Root = Node::Create("Pan");
    PanController& Controller = Root.AddComponent<PanController>();
    PanDamper& Damper = Root.AddComponent<PanDamper>();
    PanBounds& Bounds = Root.AddComponent<PanBounds>();
    Core::Grabbable& Grabbable = Root.AddComponent<Core::Grabbable>();
    PanGrabber& Grabber = Root.AddComponent<PanGrabber>();
    PanDragger& Dragger = Root.AddComponent<PanDragger>();
    PanLimiter& Limiter = Root.AddComponent<PanLimiter>();
    Node& World = Node::Create("World", &Root);
    Core::Moveable& Body = World.AddComponent<Core::Moveable>();
    Parallax::ParallaxProjector& Projector = World.AddComponent<Parallax::ParallaxProjector>();
    Parallax::ParallaxTransform& Tree = World.AddComponent<Parallax::ParallaxTransform>();
    Parallax::ParallaxTransform& Layer = Node::Create("Hills", &World).AddComponent<Parallax::ParallaxTransform>();

    Rig() {
        Layer.SetLocalParallaxDepth(1.0f);
        Dragger.SetMotionScale(1.0f);
        Bounds.SetMargins(-1000.0f, 1000.0f);
        Limiter.SetGrabbable(&Grabbable);
    }
};

}  // namespace

TEST(PanController, ACoastingPanSlowsByItsDampingAndEveryLayerFollowsInTheSameFrame) {
    Rig rig;
    rig.Damper.SetDamping(0.1f);
    rig.Body.SetVelocity({1.0f, 0.0f});
    EXPECT_EQ(rig.Controller.GetParallaxTransform(), &rig.Tree);
    rig.Controller.UpdatePan();
    EXPECT_NEAR(rig.Body.Position().x, 0.9f, 1e-6f);
    EXPECT_NEAR(rig.Layer.Position().x, 0.45f, 1e-6f);  // half as far at depth 1
    EXPECT_NEAR(rig.Projector.ParallaxPosition().x, -0.9f, 1e-6f);
    rig.Controller.UpdatePan();
    EXPECT_NEAR(rig.Body.Position().x, 1.71f, 1e-5f);
    for (int i = 0; i < 400; ++i)
        rig.Controller.UpdatePan();
    EXPECT_NEAR(rig.Body.Position().x, 9.0f, 1e-3f);

    rig.Damper.SetDamping(3.0f);
    EXPECT_EQ(rig.Damper.Damping(), 1.0f);
}

TEST(PanBounds, MarginsMirrorTheCameraAndTheBleedIsHeldToItsLimit) {
    PanBounds& bounds = Node::Create("Bounds").AddComponent<PanBounds>();
    bounds.SetMargins(-5.0f, 20.0f);
    bounds.SetBleedLimit(10.0f);
    EXPECT_EQ(bounds.MarginLeft(), Vector2(-20.0f, 0.0f));
    EXPECT_EQ(bounds.MarginRight(), Vector2(5.0f, 0.0f));
    struct Case {
        float x;
        float bleed;
        float overbleed;
        float remaining;
    };
    for (Case c : {Case{0.0f, 0.0f, 0.0f, 0.0f}, Case{9.0f, 4.0f, 0.0f, 6.0f}, Case{20.0f, 15.0f, 5.0f, -5.0f},
                   Case{-23.0f, -3.0f, 0.0f, -7.0f}}) {
        EXPECT_FLOAT_EQ(bounds.GetBleed({c.x, 0.0f}).x, c.bleed) << c.x;
        EXPECT_FLOAT_EQ(bounds.GetOverbleed({c.x, 0.0f}).x, c.overbleed) << c.x;
        EXPECT_FLOAT_EQ(bounds.GetBleedRemaining({c.x, 0.0f}).x, c.remaining) << c.x;
    }
}

TEST(PanLimiter, PullsAReleasedPanBackFromPastTheMarginAndRestsWhileItIsHeld) {
    Rig rig;
    rig.Bounds.SetMargins(-10.0f, 0.0f);  // the pan body may go from 0 to 10
    rig.Bounds.SetBleedLimit(10.0f);
    rig.Limiter.SetSpring(0.1f, 0.2f, 0.05f);
    rig.Body.SetPosition({14.0f, 0.0f});
    rig.Body.SetVelocity({1.0f, 0.0f});
    rig.Limiter.ApplyLimiter();
    EXPECT_NEAR(rig.Body.Velocity().x, 0.3f, 1e-6f);  // 0.6 still outward, held to (10 - 4) x 0.05

    rig.Body.SetVelocity({0.1f, 0.0f});
    rig.Limiter.ApplyLimiter();
    EXPECT_NEAR(rig.Body.Velocity().x, -0.3f * 0.8f, 1e-6f);  // inward: damped

    rig.Damper.SetDamping(0.1f);
    float largest = 0.0f;
    for (int i = 0; i < 600; ++i) {
        rig.Controller.UpdatePan();
        largest = std::max(largest, rig.Body.Position().x);
    }
    EXPECT_LT(largest, 14.0f);
    EXPECT_LE(rig.Body.Position().x, 10.0f);  // back inside, at rest
    EXPECT_GT(rig.Body.Position().x, 5.0f);
    EXPECT_NEAR(rig.Body.Velocity().x, 0.0f, 1e-6f);

    // Held by a finger, the pan stops at once and the limiter leaves it alone.
    Camera& camera = SocketTesting::MakeCamera();
    rig.Grabber.SetCamera(&camera);
    rig.Body.SetPosition({12.0f, 0.0f});
    rig.Body.SetVelocity({0.5f, 0.0f});
    auto touch = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    rig.Grabber.SetIsGrabEnabled(true);
    EXPECT_FALSE(rig.Grabber.OnTouchBegan(touch));  // the touch stays free for pieces
    EXPECT_TRUE(rig.Grabber.IsGrabbed());
    EXPECT_EQ(rig.Body.Velocity(), Vector2(0.0f, 0.0f));
    rig.Limiter.ApplyLimiter();
    EXPECT_EQ(rig.Body.Velocity(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rig.Dragger.TargetPosition(), Vector2(12.0f, 0.0f));

    EXPECT_FALSE(rig.Grabber.OnUnboundTouchEnded(touch));
    EXPECT_FALSE(rig.Grabber.IsGrabbed());
}
