// The world limits that keep pieces within reach of the pan, read from the pan's margins and the camera's
// parallax place, and the bounce off them.
#include <gtest/gtest.h>

#include "platform/scene/node.h"
#include "playset/motion/body_interfaces.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/panning/confiner.h"
#include "playset/rigs/panning/pan_bounds.h"
#include "playset/rigs/parallax/parallax_projector.h"
#include "playset/rigs/parallax/parallax_transform.h"

using namespace Engine;
using namespace KavoPlayset;
using namespace KavoPlayset::Panning;

namespace {

// ApplyConfiner takes an IMoveable, so this component plays the piece. It looks up the Moveable on
// its own node at each call and stores nothing, so both components have to sit on the same node.
class Body final : public Component, public Core::IMoveable {
public:
    Core::Moveable* GetMoveable() const override { return GetNode().GetComponent<Core::Moveable>(); }
};

}  // namespace

TEST(Confiner, LimitsFollowTheMarginsTheCameraAndTheDepth) {
    Node& rig = Node::Create("Pan");
    auto& bounds = rig.AddComponent<PanBounds>();
    bounds.SetMargins(-20.0f, 20.0f);
    Node& world = Node::Create("World", &rig);
    auto& projector = world.AddComponent<Parallax::ParallaxProjector>();
    world.AddComponent<Parallax::ParallaxTransform>();
    auto& confiner = rig.AddComponent<Confiner>();
    confiner.SetBounds(&bounds);
    confiner.SetProjector(&projector);
    confiner.SetScreenExtents({10.0f, 5.0f});
    confiner.SetBoundaryInset(0.5f);

    // Each limit is the half width less the inset, 10 - 0.5 = 9.5, plus the travel left towards
    // that margin. With the camera at -20 the left has no travel (-9.5) and the right has 40
    // (49.5); at depth 1 those 40 count as 20 (29.5). At 30 the camera is already past the right
    // margin, so that travel counts as 0, not -10 (9.5), while the left has 50 (-59.5).
    struct Case {
        float camera;
        float depth;
        Vector2 limits;
    };
    for (Case c :
         {Case{-20.0f, 0.0f, {-9.5f, 49.5f}}, Case{-20.0f, 1.0f, {-9.5f, 29.5f}}, Case{30.0f, 0.0f, {-59.5f, 9.5f}}}) {
        projector.SetParallaxPosition({c.camera, 0.0f});
        Vector2 limits = confiner.CalculateBoundary(c.depth);
        EXPECT_FLOAT_EQ(limits.x, c.limits.x) << c.camera << " " << c.depth;
        EXPECT_FLOAT_EQ(limits.y, c.limits.y) << c.camera << " " << c.depth;
    }
}

TEST(Confiner, ABodyAboutToPassALimitIsPutOnItAndOnlyAnOutwardSpeedBounces) {
    auto& confiner = Node::Create("Confiner").AddComponent<Confiner>();
    Node& node = Node::Create("Ball");
    auto& body = node.AddComponent<Core::Moveable>();
    auto& item = node.AddComponent<Body>();
    struct Case {
        float x;
        float velocity;
        float placed;
        float kept;
    };
    // The next place, x plus velocity, decides: -9 - 1 = -10 would pass -9.5, so the body is put
    // on the limit and -1 becomes 0.5 at a bounce of 0.5. From -12 the speed 0.2 already leads
    // inward, so only the place changes.
    for (Case c : {Case{-9.0f, -1.0f, -9.5f, 0.5f}, Case{-12.0f, 0.2f, -9.5f, 0.2f}, Case{0.0f, 3.0f, 0.0f, 3.0f},
                   Case{9.0f, 1.0f, 9.5f, -0.5f}, Case{9.8f, 0.4f, 9.5f, -0.2f}}) {
        body.SetPosition({c.x, 2.0f});
        body.SetVelocity({c.velocity, 0.25f});
        confiner.ApplyConfiner(&item, {-9.5f, 9.5f}, 0.5f);
        EXPECT_EQ(body.Position(), Vector2(c.placed, 2.0f)) << c.x;
        EXPECT_NEAR(body.Velocity().x, c.kept, 1e-6f) << c.x;
        EXPECT_NEAR(body.Velocity().y, 0.25f, 1e-6f) << c.x;
    }
    confiner.ApplyConfiner(nullptr, {-9.5f, 9.5f}, 0.5f);  // no body: nothing to do
}
