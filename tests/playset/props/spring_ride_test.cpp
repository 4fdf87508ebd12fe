// A spring ride pulled about by a finger within a small circle round where it took hold.
#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/stretchable.h"
#include "playset/pieces/props/spring_ride.h"
#include "playset/props/props_fixture.h"

using KavoPlayset::Spots::Common::SpringRideDragger;
using KavoPlayset::Spots::Common::SpringRideDriver;
using namespace PropTesting;

namespace {

/// A camera 10 units high on a screen of 100 by 100 pixels. A finger that never moves rests on the screen's
/// bottom-left corner, so the tests move the camera to put that corner, and the finger, where they want it.
Engine::Camera& MakeCamera() {
    Engine::Device::SetScreenSize(Engine::Vector2Int{100, 100});
    Engine::Node& node = Engine::Node::Create("Camera");
    node.SetTag("MainCamera");
    node.SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = node.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(5.0f);
    camera.SetAspect(1.0f);
    return camera;
}

/// A ride upright at the origin, one unit tall, taken by a finger at world (0, 1).
struct Ride {
    Engine::Camera& Camera = MakeCamera();
    Engine::Node& Node = Engine::Node::Create("Ride");
    KavoPlayset::Core::Rotatable* Rotatable = nullptr;
    KavoPlayset::Core::Stretchable* Stretchable = nullptr;
    KavoPlayset::Core::Grabbable& Grabbable = Node.AddComponent<KavoPlayset::Core::Grabbable>();
    SpringRideDragger& Dragger = Node.AddComponent<SpringRideDragger>();
    std::shared_ptr<KavoTouch::Touch> Touch = std::make_shared<KavoTouch::Touch>(1, 0.0f);

    Ride(bool rotates, bool stretches, bool grabbable = true) {
        MakeSpotManager();
        if (rotates) {
            Rotatable = &Node.AddComponent<KavoPlayset::Core::Rotatable>();
            Rotatable->SetLocalEndPoint({0.0f, 1.0f});
        }
        if (stretches) {
            Stretchable = &Node.AddComponent<KavoPlayset::Core::Stretchable>();
            Stretchable->SetUnstretchedSize(1.0f);
        }
        Dragger.SetParts(Rotatable, Stretchable, grabbable ? &Grabbable : nullptr);
        Node.AddComponent<SpringRideDriver>();
        MoveFinger({0.0f, 1.0f});
        Grabbable.Grab(&Camera, Touch);
    }
    void MoveFinger(Engine::Vector2 world) { Camera.GetNode().SetPosition({world.x + 5.0f, world.y + 5.0f, -10.0f}); }
};

}  // namespace

TEST(SpringRide, AFarFingerPullsOnlyTowardsThePointAtTheLimit) {
    Ride ride(true, false);
    EXPECT_NEAR(ride.Dragger.GrabOrigin().x, 0.0f, 1e-4f);
    EXPECT_NEAR(ride.Dragger.GrabOrigin().y, 1.0f, 1e-4f);
    ride.MoveFinger({5.0f, 1.0f});  // five units to the right
    Step();
    float far = ride.Rotatable->AngularVelocity();
    ride.Rotatable->SetAngularVelocity(0.0f);
    ride.MoveFinger({0.5f, 1.0f});  // the limit itself
    Step();
    EXPECT_LT(far, 0.0f);  // pulled right: clockwise
    EXPECT_NEAR(far, ride.Rotatable->AngularVelocity(), 1e-6f);
}

TEST(SpringRide, ASecondGrabMovesTheOrigin) {
    Ride ride(true, true);
    ride.Grabbable.Release(ride.Touch);
    ride.MoveFinger({1.0f, 0.0f});
    ride.Grabbable.Grab(&ride.Camera, ride.Touch);
    EXPECT_NEAR(ride.Dragger.GrabOrigin().x, 1.0f, 1e-4f);
    EXPECT_NEAR(ride.Dragger.GrabOrigin().y, 0.0f, 1e-4f);
}

TEST(SpringRide, ARotatableAloneTiltsWithoutSquashingAndDampsWhileHeld) {
    Ride ride(true, false);
    ride.Rotatable->SetAngularVelocity(0.1f);
    Step();  // the finger has not moved: no force, only damping
    EXPECT_NEAR(ride.Rotatable->AngularVelocity(), 0.08f, 1e-6f);
    EXPECT_EQ(ride.Node.LocalScale(), Engine::Vector3(1.0f));
    Ride stretchy(false, true);
    stretchy.MoveFinger({0.0f, 2.0f});  // straight up
    Step();
    EXPECT_GT(stretchy.Stretchable->ScaleVelocity(), 0.0f);
}

TEST(SpringRide, WithoutAGrabbableOrBodiesNothingHappens) {
    Ride loose(true, true, false);
    loose.MoveFinger({3.0f, 3.0f});
    Step();
    EXPECT_FALSE(loose.Dragger.IsGrabbed());
    EXPECT_EQ(loose.Rotatable->AngularVelocity(), 0.0f);
    EXPECT_EQ(loose.Stretchable->ScaleVelocity(), 0.0f);
    Ride bare(false, false);
    bare.MoveFinger({3.0f, 3.0f});
    Step();
    EXPECT_TRUE(bare.Dragger.IsGrabbed());
}
