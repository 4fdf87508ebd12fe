// How a creature piece holds its legs and tail where it is put, recoils as it snaps in, and how a rig's socket
// grows with its load.
#include "pieces_fixture.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/motion/stretchable.h"
#include "playset/pieces/posture/leg_posture.h"
#include "playset/pieces/posture/socket_posture.h"
#include "playset/rigs/rigs/motion_reactors.h"
#include "playset/rigs/rigs/part_driver.h"
#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/socket_manager.h"
#include "playset/sockets/socket_snapper.h"

using namespace KavoPlayset::Pieces;
using KavoPlayset::Core::RotationSpring;
using KavoPlayset::Sockets::Socket;
using PieceTesting::MakePiece;
using PieceTesting::MakeSocket;

namespace {

/// A creature standing on feet one unit below its origin, with a leg on each side and one on its centre line.
struct Creature {
    Piece& Body = MakePiece("Cat", "Cat", nullptr, true, {5.0f, 3.0f});
    std::vector<RotationSpring*> Legs;
    std::vector<KavoPlayset::Rigs::RotatingMotionReactor*> Reactors;
    KavoPlayset::Rigs::PartDriver* Driver = nullptr;

    Creature() {
        Engine::Node& node = Body.GetNode();
        Engine::Node& foot = Engine::Node::Create("Foot", &node);
        foot.SetLocalPosition({0.0f, -1.0f, 0.0f});
        foot.AddComponent<KavoPlayset::Core::FootAnchor>();
        Engine::Node& butt = Engine::Node::Create("Butt", &node);
        butt.SetLocalPosition({0.0f, -0.5f, 0.0f});
        butt.AddComponent<KavoPlayset::Core::ButtAnchor>();
        node.AddComponent<KavoPlayset::Core::Alignable>();
        node.AddComponent<KavoPlayset::Flooring::Floorable>();
        // The order fixes the indices the tests use: Legs[0] is at x = -0.4, Legs[1] at 0.4 and
        // Legs[2] on the centre line.
        for (float x : {-0.4f, 0.4f, 0.0f}) {
            Engine::Node& leg = Engine::Node::Create("Leg", &node);
            leg.SetLocalPosition({x, -0.5f, 0.0f});
            // The leg points straight down at angle 0, so a positive or negative angle swings its
            // tip to one side.
            leg.AddComponent<KavoPlayset::Core::Rotatable>().SetLocalEndPoint({0.0f, -0.5f});
            Legs.push_back(&leg.AddComponent<RotationSpring>());
            Reactors.push_back(&leg.AddComponent<KavoPlayset::Rigs::RotatingMotionReactor>());
        }
        Driver = &node.AddComponent<KavoPlayset::Rigs::PartDriver>();
    }
    template <class T>
    T& Add() {
        return Body.GetNode().AddComponent<T>();
    }
    // True only if the driver and all three reactors are enabled. A false answer therefore means
    // at least one of them is off, not that each of them is.
    bool Moving() const {
        for (auto* reactor : Reactors)
            if (!reactor->Enabled())
                return false;
        return Driver->Enabled();
    }
};

/// A socket whose snapper aligns pieces by the given anchor kind.
Socket& Seat(const std::string& name, const std::string& anchor, Engine::Vector2 position = {0.0f, 0.0f}) {
    Socket& socket = MakeSocket(name, nullptr, position);
    // The snapper picks the anchor by its type name, so the strings below have to match the
    // anchors the creature carries.
    socket.GetNode().AddComponent<KavoPlayset::Sockets::SocketSnapper>().SetAnchorType(anchor);
    return socket;
}

constexpr const char* FOOT = "KavoPlayset.Core.FootAnchor";
constexpr const char* BUTT = "KavoPlayset.Core.ButtAnchor";

}  // namespace

TEST(LockStandingLegs, LegsFreezeAtRestOnAFloorAndInAFootSeatAndStayFrozenWhileStillFloored) {
    Creature cat;
    cat.Add<LockStandingLegs>();
    // The leg starts 30 degrees away from its rest angle and spinning, so the lock has to do both:
    // put it at rest and stop the spin.
    cat.Legs[0]->SetRestAngle(10.0f);
    cat.Legs[0]->GetRotatable()->SetDegrees(40.0f);
    cat.Legs[0]->GetRotatable()->SetAngularVelocity(0.3f);

    auto& floor = SocketTesting::MakeFloor({0.0f, 0.0f}, {10.0f, 0.0f});
    // The foot is one unit below the origin, so standing on the floor at y = 0 puts the body at
    // (5, 1) and the foot at (5, 0).
    cat.Body.GetFloorable()->SnapToFloor(&floor);
    EXPECT_FALSE(cat.Moving());
    EXPECT_NEAR(cat.Legs[0]->GetRotatable()->Degrees(), 10.0f, 1e-4f);
    EXPECT_EQ(cat.Legs[0]->GetRotatable()->AngularVelocity(), 0.0f);

    // Out of a foot seat while still on the floor: the legs stay locked.
    Socket& perch = Seat("Perch", FOOT, {5.0f, 0.0f});  // where the foot already stands
    perch.Attach(&cat.Body);
    // Floor and foot seat each hold the legs on their own. Leaving the seat removes one reason,
    // and the floor still applies because the perch did not move the body.
    perch.Detach(&cat.Body);
    EXPECT_FALSE(cat.Moving());

    // Lifted off the floor, they move again.
    cat.Body.GetMoveable()->SetPosition({5.0f, 6.0f});
    // Moving the body to y = 6 puts the foot at y = 5, clear of the floor; no separate call is
    // needed to end the contact.
    EXPECT_TRUE(cat.Moving());
    perch.Attach(&cat.Body);
    // Now the seat alone locks the legs, since the move above took the cat off the floor.
    EXPECT_FALSE(cat.Moving());
}

TEST(TiltSittingLegs, SeatedOnItsBottomEachLegSplaysAwayFromTheCentreAndALockingSeatHoldsThem) {
    Creature cat;
    auto& tilt = cat.Add<TiltSittingLegs>();
    tilt.SetTiltAngle(30.0f);
    Socket& bench = Seat("Bench", BUTT);
    // Two components react to one attach: the creature tilts its legs' rest angles and the bench
    // locks the legs.
    auto& lock = bench.GetNode().AddComponent<LockAttachedLegs>();
    lock.SetHideLegsToo(false);

    bench.Attach(&cat.Body);
    std::vector<float> rest;
    for (RotationSpring* leg : cat.Legs)
        rest.push_back(leg->RestAngle());
    // The sign follows the leg's local x: -0.4 gives -30 and 0.4 gives 30. A leg at exactly 0 is
    // treated like one on the positive side.
    EXPECT_EQ(rest, (std::vector<float>{-30.0f, 30.0f, 30.0f}));
    // The locked angle is the tilted rest angle and not the 0 from before, so the lock must take
    // effect with the tilt already in place.
    EXPECT_NEAR(cat.Legs[0]->GetRotatable()->Degrees(), -30.0f, 1e-3f);  // locked in the splayed pose
    EXPECT_FALSE(cat.Reactors[1]->Enabled());

    bench.Detach(&cat.Body);
    // Leaving the seat gives back the rest angle the leg had before, and the reactor is switched
    // on again.
    EXPECT_EQ(cat.Legs[1]->RestAngle(), 0.0f);
    EXPECT_TRUE(cat.Reactors[1]->Enabled());

    // A foot seat does not splay them.
    Seat("Stand", FOOT).Attach(&cat.Body);
    EXPECT_EQ(cat.Legs[0]->RestAngle(), 0.0f);
}

TEST(RaiseSittingTail, TheTailRisesOncePerSeatAndComesDownBetweenSeats) {
    Creature cat;
    Engine::Node& tailNode = Engine::Node::Create("Tail", &cat.Body.GetNode());
    auto& rotatable = tailNode.AddComponent<KavoPlayset::Core::Rotatable>();
    (void)rotatable;
    auto& spring = tailNode.AddComponent<RotationSpring>();
    // Values other than 0 show that the raise is added to the rest angle, 5 + 60 = 65, and that
    // the limit is scaled, 40 * 0.5 = 20.
    spring.SetRestAngle(5.0f);
    spring.SetRotationLimit(40.0f);
    auto& tail = tailNode.AddComponent<RaiseSittingTail>();
    tail.SetRaise(60.0f, 0.5f);

    Socket& first = Seat("First", BUTT);
    Socket& second = Seat("Second", BUTT);
    first.Attach(&cat.Body);
    EXPECT_EQ(spring.RestAngle(), 65.0f);
    EXPECT_EQ(spring.RotationLimit(), 20.0f);
    second.Attach(&cat.Body);  // leaves the first on the way
    // Changing seats lowers the tail and raises it again. Without the lowering, the second raise
    // would start from 65 and end at 125.
    EXPECT_EQ(spring.RestAngle(), 65.0f);
    // Raising a raised tail does nothing; otherwise the angle would go to 125 and the limit to 10.
    tail.Raise();
    EXPECT_EQ(spring.RestAngle(), 65.0f);
    second.Detach(&cat.Body);
    EXPECT_EQ(spring.RestAngle(), 5.0f);
    EXPECT_EQ(spring.RotationLimit(), 40.0f);

    // The default range scale of 0 takes the limit away while sitting and gives it back on standing.
    tail.SetRaise(60.0f, 0.0f);
    tail.Raise();
    EXPECT_EQ(spring.RotationLimit(), 0.0f);
    // The limit has to come from a stored value: 40 * 0 is 0, and no division by the scale could
    // bring the 40 back.
    tail.Lower();
    EXPECT_EQ(spring.RotationLimit(), 40.0f);
}

TEST(RecoilOnAttach, TheStackIsJoltedTheWayItCameAfterTheNextSocketPass) {
    // The recoil waits for the manager's pass, which this test runs by hand through UpdateDrivers.
    auto& manager = Engine::Node::Create("Sockets").AddComponent<KavoPlayset::Sockets::SocketManager>();
    Piece& block = MakePiece("Block", "Block", nullptr, true, {0.0f, 0.0f});
    Engine::Node& foot = Engine::Node::Create("Foot", &block.GetNode());
    foot.AddComponent<KavoPlayset::Core::FootAnchor>();
    block.GetNode().AddComponent<KavoPlayset::Core::Alignable>();
    Engine::Node::Create("Recoil", &block.GetNode()).AddComponent<RecoilOnAttach>();
    std::vector<Engine::Vector2> jolts;
    block.GetMoveable()->OnDidAccelerate.Subscribe(
        [&](KavoPlayset::Core::Moveable&, Engine::Vector2 acceleration) { jolts.push_back(acceleration); });

    Seat("Shelf", FOOT, {2.0f, 0.0f}).Attach(&block);
    // Attaching has already moved the block, but the jolt is held back until the pass.
    EXPECT_TRUE(jolts.empty());
    // Read after the attach, so the comparison below covers the pass alone.
    Engine::Vector2 velocity = block.GetMoveable()->Velocity();
    manager.UpdateDrivers();
    ASSERT_EQ(jolts.size(), 1u);
    // The block was moved 2 units to the right, and the jolt of -0.4 points back to where it came
    // from.
    EXPECT_NEAR(jolts[0].x, -0.4f, 1e-5f);
    EXPECT_NEAR(jolts[0].y, 0.0f, 1e-5f);
    // Listeners hear of the acceleration while the block's own velocity stays the same.
    EXPECT_EQ(block.GetMoveable()->Velocity(), velocity);
    // One attach gives one jolt, so a second pass has nothing left to send.
    manager.UpdateDrivers();
    EXPECT_EQ(jolts.size(), 1u);
}

TEST(RiggedSocket, TheArmLengthensTowardsDoubleAndGainsMassWithEachPieceItCarries) {
    Engine::Node& arm = Engine::Node::Create("Arm");
    auto& rotatable = arm.AddComponent<KavoPlayset::Core::Rotatable>();
    rotatable.SetLocalEndPoint({1.0f, 0.0f});
    rotatable.SetMass(2.0f);
    Socket& hand = MakeSocket("Hand", &arm);
    auto& rigged = hand.GetNode().AddComponent<RiggedSocket>();
    rigged.SetRotatable(&rotatable);

    struct Case {
        int pieces;
        float length, mass;
    };
    std::vector<Piece*> stack{&MakePiece("P0", "P", nullptr, true)};
    // The first piece goes in before the loop, which is why the cases start at two pieces.
    hand.Attach(stack.back());
    // With n pieces the lengths fit 2 - 1/n³: 2 - 1/8 = 1.875 and 2 - 1/27 = 1.96296, which nears
    // double the length of 1 without reaching it. The masses fit 2 + 2n: 6 and 8.
    for (Case c : {Case{2, 1.875f, 6.0f}, Case{3, 1.96296f, 8.0f}}) {
        Piece& next = MakePiece("P" + std::to_string(c.pieces), "P", nullptr, true);
        // The new piece goes on top of the stack and not into the hand, so the rigged socket has
        // to notice changes further up its load.
        stack.back()->GetSocket()->Attach(&next);
        stack.push_back(&next);
        EXPECT_NEAR(rotatable.LocalLength(), c.length, 1e-4f) << c.pieces;
        EXPECT_NEAR(rotatable.Mass(), c.mass, 1e-4f) << c.pieces;
    }
    // Taking out the bottom piece removes the whole stack at once, and the arm returns to its own
    // length and mass.
    hand.Detach(stack.front());
    EXPECT_NEAR(rotatable.LocalLength(), 1.0f, 1e-5f);
    EXPECT_NEAR(rotatable.Mass(), 2.0f, 1e-5f);
}
