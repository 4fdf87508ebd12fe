// Vehicles: finger drive between two bounds, rolling wheels, a springy suspension, a bouncing pipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/render/camera.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/stretch_spring.h"
#include "playset/motion/stretchable.h"
#include "playset/pieces/props/vehicles/vehicle_body.h"
#include "playset/pieces/props/vehicles/vehicle_drive.h"
#include "playset/pieces/props/vehicles/vehicle_pipe.h"
#include "playset/props/props_fixture.h"
#include "playset/rigs/rigs/part_interfaces.h"
#include "playset/sockets/detach_behaviour.h"
#include "playset/sockets/snapping_force.h"

using namespace KavoPlayset::Spots::Vehicles;
using namespace PropTesting;

namespace {

// Drives a cart, its suspension and its dragger, then a pipe on a dock and an exhaust, and checks
// them against numbers worked out by hand. The cart tests share the Cart struct, which builds a
// small node tree and switches it on once its parts are set up. Movement is counted in units per
// update call, so a velocity of 2 shifts the cart by 2 at one UpdateMover. The pipe tests build
// their own nodes and step them through UpdateDock or UpdatePipe.
constexpr float EPSILON = 1e-4f;

/// A dock that moves only when told.
class TestDock final : public Engine::Component, public KavoPlayset::Rigs::IDock {
public:
    static void Describe(Engine::Schema<TestDock>&) {}
    void UpdateDock() override { m_OnDidUpdate(*this); }
    Engine::Node& Transform() const override { return GetNode(); }
    Engine::Event<KavoPlayset::Rigs::IDock&>& OnDidUpdate() override { return m_OnDidUpdate; }

private:
    // Fired from UpdateDock alone, so moving the dock's node tells subscribers nothing until the
    // test calls UpdateDock.
    Engine::Event<KavoPlayset::Rigs::IDock&> m_OnDidUpdate;
};

/// A cart between local x -10 and 10 with a body on a suspension and one seat.
struct Cart {
    // Members are initialised in the order they are declared: Node must stay above the components
    // added to it, and BodyNode above Seat, which hangs from it. The references do not own their
    // nodes, and Cart destroys none of them.
    Engine::Camera& Camera = Engine::Node::Create("Camera").AddComponent<Engine::Camera>();
    Engine::Node& Node = Engine::Node::Create("Cart");
    KavoPlayset::Core::Moveable& Moveable = Node.AddComponent<KavoPlayset::Core::Moveable>();
    KavoPlayset::Core::Grabbable& Grabbable = Node.AddComponent<KavoPlayset::Core::Grabbable>();
    Engine::Node& BodyNode = Engine::Node::Create("Body", &Node);
    KavoPlayset::Sockets::Socket& Seat = MakeSocket("Seat", &BodyNode);
    VehicleMover* Mover = nullptr;
    VehicleSuspension* Suspension = nullptr;
    VehicleDragger* Dragger = nullptr;

    Cart() {
        MakeSpotManager();
        BodyNode.AddComponent<KavoPlayset::Core::Moveable>();
        Suspension = &BodyNode.AddComponent<VehicleSuspension>();
        Suspension->SetLimits(-0.5f, 0.5f);
        Suspension->SetSpring(1.0f, 0.1f, 0.3f);
        Suspension->SetGravity(0.1f);
        Seat.GetNode().AddComponent<KavoPlayset::Sockets::DetachOnPluck>();
        // The mover and dragger are added and given their mass, bounds and response while the node
        // is off, so activation meets a complete cart.
        Node.SetActive(false);
        Mover = &Node.AddComponent<VehicleMover>();
        Mover->SetMass(1.0f);
        Mover->SetBounds(-10.0f, 10.0f);
        Dragger = &Node.AddComponent<VehicleDragger>();
        Dragger->SetResponse(0.5f);
        Node.AddComponent<KavoPlayset::Sockets::SnappingForce>();
        Node.AddComponent<VehicleDriver>();
        Node.SetActive(true);
    }
    KavoPlayset::Core::Moveable& Body() { return *BodyNode.GetComponent<KavoPlayset::Core::Moveable>(); }
};

}  // namespace

ENGINE_REGISTER(TestDock, "Tests.VehicleDock");

TEST(VehicleMover, SlowsAsItNearsABoundAndNeverPassesIt) {
    Cart cart;
    cart.Moveable.SetLocalPosition({0.0f, 0.0f});
    // With mass 1 a force of 100 would ask for a far higher speed, so the value read back is the
    // cap near the bound and not the force.
    cart.Mover->ApplyForce({100.0f, 0.0f});
    EXPECT_NEAR(cart.Moveable.Velocity().x, 2.0f, EPSILON);  // a fifth of the 10 units left
    cart.Mover->UpdateMover();
    EXPECT_NEAR(cart.Moveable.LocalPosition().x, 2.0f, EPSILON);
    // Now 8 units are left, a fifth of which is 1.6, and 2.0 + 1.6 gives 3.6.
    cart.Mover->ApplyForce({100.0f, 0.0f});
    cart.Mover->UpdateMover();
    EXPECT_NEAR(cart.Moveable.LocalPosition().x, 3.6f, EPSILON);
    // Each step leaves four fifths of the gap, so the cart creeps towards 10 without crossing it,
    // however often the force is repeated.
    for (int i = 0; i < 100; ++i) {
        cart.Mover->ApplyForce({100.0f, 0.0f});
        cart.Mover->UpdateMover();
    }
    EXPECT_LE(cart.Moveable.LocalPosition().x, 10.0f);
    EXPECT_EQ(cart.Moveable.Velocity().y, 0.0f);
}

TEST(VehicleMover, AtItsLeftBoundItGoesOnlyRight) {
    Cart cart;
    cart.Moveable.SetLocalPosition({-10.0f, 0.0f});
    // No room is left on this side, so the leftward part becomes 0, and the upward part is dropped
    // because the cart drives along x.
    cart.Mover->SetVelocity({-3.0f, 1.0f});
    EXPECT_EQ(cart.Moveable.Velocity(), Engine::Vector2(0.0f));
    // To the right 20 units are free, a fifth of which is 4, so a speed of 1 passes uncapped.
    cart.Mover->SetVelocity({1.0f, 0.0f});
    EXPECT_EQ(cart.Moveable.Velocity(), Engine::Vector2(1.0f, 0.0f));
}

TEST(VehicleMover, WheelsRollWithTheGroundSpeed) {
    Cart cart;
    auto wheel = [&](float arm) {
        Engine::Node& node = Engine::Node::Create("Wheel", &cart.Node);
        auto& rotatable = node.AddComponent<KavoPlayset::Core::Rotatable>();
        // The length of the end point serves as the wheel's radius: the spin is minus the speed
        // divided by it, -1 / 0.5 = -2 and -1 / 1 = -1.
        rotatable.SetLocalEndPoint({0.0f, arm});
        cart.Mover->AddWheel(&rotatable);
        return &rotatable;
    };
    KavoPlayset::Core::Rotatable* small = wheel(0.5f);
    KavoPlayset::Core::Rotatable* large = wheel(1.0f);
    cart.Mover->SetVelocity({1.0f, 0.0f});
    cart.Mover->UpdateMover();
    EXPECT_NEAR(small->AngularVelocity(), -2.0f, EPSILON);  // clockwise, twice as fast
    EXPECT_NEAR(large->AngularVelocity(), -1.0f, EPSILON);
}

TEST(VehicleSuspension, PassengersWeighTheBodyDownUntilTheSpringHoldsThem) {
    Cart cart;
    TestPiece& rider = MakePiece("Rider", false, true, {0.0f, 0.0f}, 2.0f);
    TestPiece& hat = MakePiece("Hat", false, true, {0.0f, 0.0f}, 1.0f);
    cart.Seat.Attach(&rider);
    // The hat sits on the rider and not on the seat, so the seat must add masses through the whole
    // stack: 2 + 1 = 3. Times the gravity of 0.1 this makes the weight of 0.3 used below.
    rider.GetSocket()->Attach(&hat);
    ASSERT_FLOAT_EQ(cart.Seat.NestedChildMass(), 3.0f);
    Step();
    EXPECT_NEAR(cart.Body().LocalPosition().y, -0.3f, EPSILON);  // (0.3 weight - 0) / mass 1 in the first frame
    // The spring's 0.1 would need a drop of 3 to hold a weight of 0.3, so the lower limit of -0.5
    // stops the body long before that.
    Step(300);
    EXPECT_NEAR(cart.Body().LocalPosition().y, -0.5f, EPSILON);  // -3 balances at the lower limit
}

TEST(VehicleDragger, TheLastFingerDrivesAndTheCameraFollowsOnlyTheVehicleItself) {
    Cart cart;
    TestPiece& rider = MakePiece("Rider");
    cart.Seat.Attach(&rider);
    auto first = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    cart.Grabbable.Grab(&cart.Camera, first);
    EXPECT_TRUE(cart.Dragger->IsGrabbed());
    auto second = std::make_shared<KavoTouch::Touch>(2, 0.0f);
    // The second finger takes hold of the passenger, and the seat's component passes that grab on
    // to the vehicle. The cart's own grabbable lets go of the first finger, yet the dragger stays
    // grabbed through the second.
    cart.Seat.GetNode().GetComponent<KavoPlayset::Sockets::DetachOnPluck>()->OnGrab(*rider.GetGrabbable(), second);
    EXPECT_FALSE(cart.Grabbable.IsGrabbed());
    EXPECT_TRUE(cart.Dragger->IsGrabbed());
    // The passenger leaving its seat stops driving.
    cart.Seat.Detach(&rider);
    EXPECT_FALSE(cart.Dragger->IsGrabbed());
}

TEST(VehiclePipeSocketAnchor, ThrownUpItFallsBackByItsGravityAndReportsEachRest) {
    Engine::Node& dockNode = Engine::Node::Create("Dock");
    auto& dock = dockNode.AddComponent<TestDock>();
    Engine::Node& part = Engine::Node::Create("Pipe");
    part.SetPosition({0.0f, 1.0f, 0.0f});
    auto& body = part.AddComponent<KavoPlayset::Core::Moveable>();
    part.SetActive(false);
    auto& anchor = part.AddComponent<VehiclePipeSocketAnchor>();
    anchor.SetGravity(0.1f);
    anchor.SetDock(&dock);
    part.SetActive(true);
    int rests = 0;
    anchor.OnDidApplyAnchor.Subscribe([&](VehiclePipeSocketAnchor&) { ++rests; });
    // The first update finds the pipe at its resting height and counts as a rest, so the throw
    // below starts from a count of 1.
    dock.UpdateDock();
    EXPECT_EQ(rests, 1);
    body.SetVelocity({0.0f, 0.35f});
    float top = 1.0f;
    int frames = 0;
    // Gravity is taken off before each move, so the steps are 0.25, 0.15, 0.05, -0.05, -0.15 and
    // -0.25, and the pipe is back at 1 after about six updates. The limit of 20 ends the loop if
    // no second rest is reported.
    for (; frames < 20 && (frames == 0 || rests == 1); ++frames) {
        dock.UpdateDock();
        top = std::max(top, body.Position().y);
    }
    EXPECT_NEAR(top, 1.0f + 0.25f + 0.15f + 0.05f, EPSILON);
    EXPECT_NEAR(body.Position().y, 1.0f, EPSILON);
    EXPECT_EQ(rests, 2);
    // The pipe takes up the dock's shift at the next update, which shows that its anchor moves
    // with the dock.
    dockNode.SetPosition({3.0f, 0.0f, 0.0f});
    dock.UpdateDock();
    EXPECT_NEAR(body.Position().x, 3.0f, EPSILON);
}

TEST(VehiclePipeDriver, PopsEveryTenUnitsAndSquashesWithTheFourthPowerOfItsPhase) {
    Engine::Node& node = Engine::Node::Create("Exhaust");
    node.AddComponent<KavoPlayset::Core::Stretchable>();
    auto& spring = node.AddComponent<KavoPlayset::Core::StretchSpring>();
    auto& pipe = node.AddComponent<VehiclePipeDriver>();
    pipe.SetWindup(0.1f, 0.4f);
    pipe.SetAudio(nullptr, 0.5f);
    int pops = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // No sound is given, so a pop is recognised by the countdown jumping up instead of running
        // down. At 0.1 per unit, 2.5 units add 0.25 to the phase, four frames make one round, and
        // 40 frames make 10 pops.
        float before = pipe.TimeUntilAudio();
        pipe.UpdatePipe({-2.5f, 0.0f});  // a quarter of a wind-up a frame, either way
        if (pipe.TimeUntilAudio() > before)
            ++pops;
    }
    EXPECT_EQ(pops, 10);
    EXPECT_EQ(pipe.Phase(), 0.0f);
    // This call brings the phase to 0.5, but the spring still shows the offset for the phase
    // before it, which was 0.
    pipe.UpdatePipe({5.0f, 0.0f});
    EXPECT_EQ(spring.RestOffset(), 0.0f);
    // Standing still adds no phase, and the offset now catches up: 0.5 to the fourth power is
    // 0.0625, times -0.4 gives -0.025.
    pipe.UpdatePipe({0.0f, 0.0f});
    EXPECT_NEAR(spring.RestOffset(), -0.4f * 0.0625f, 1e-6f);
}
