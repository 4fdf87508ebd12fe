// The translational body: one velocity step a frame, events only for changes that count, and a hierarchy of
// bodies that mirrors the nodes.
#include <gtest/gtest.h>

#include "motion_fixture.h"
#include "platform/scene/node.h"
#include "playset/motion/dropper.h"
#include "playset/motion/force_routing.h"
#include "playset/motion/moveable.h"
#include "playset/motion/moveable_force_applier.h"
#include "playset/motion/moveable_util.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/vector_equality.h"

using namespace Engine;
using namespace KavoPlayset::Core;
using PlaysetTesting::EventLog;
using PlaysetTesting::MakeBody;

TEST(Moveable, ChangesBelowTheEqualityThresholdMoveButRaiseNothing) {
    Moveable& body = MakeBody("Body");
    EventLog log;
    log.Watch(body);

    // Each change is measured against the position just before it. Both steps are 9e-6 long, under
    // the threshold of 1e-5, so neither is reported and they are not added up either.
    body.SetPosition({9e-6f, 0.0f});
    body.SetPosition(body.Position() + Vector2(0.0f, 9e-6f));
    EXPECT_NEAR(body.Transform().Position().x, 9e-6f, 1e-12f);  // the node moved all the same
    EXPECT_NEAR(body.Transform().Position().y, 9e-6f, 1e-12f);
    // Each component is still under 1e-5 here, so this event also shows that the length of the
    // change is compared, not its axes one by one.
    body.SetPosition({0.0f, 0.0f});  // 1.27e-5 in all: it counts
    // Only this call raises an event. The next one repeats the value, the local one means the same
    // because the body has no parent, and the last differs by only 9e-6.
    body.SetVelocity({2.0f, 0.0f});
    body.SetVelocity({2.0f, 0.0f});
    body.SetLocalVelocity({2.0f, 0.0f});
    body.SetVelocity({2.0f, 9e-6f});
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"Body:move", "Body:accelerate"}));
    EXPECT_EQ(body.LocalVelocity(), Vector2(2.0f, 9e-6f));  // a change too small for events is still stored

    // The two values lie just on either side of the threshold.
    EXPECT_TRUE(Approximately({0, 0}, {9.9e-6f, 0}));
    EXPECT_FALSE(Approximately({0, 0}, {1.1e-5f, 0}));
}

TEST(Moveable, ApplyVelocityStepsOncePerCallInTheParentsSpace) {
    Moveable& top = MakeBody("Top");
    EXPECT_EQ(top.LocalVelocity(), top.Velocity());
    top.SetVelocity({1.0f, -2.0f});
    top.ApplyVelocity();
    EXPECT_EQ(top.Position(), Vector2(1.0f, -2.0f));
    EXPECT_EQ(top.LocalPosition(), top.Position());

    Node& parent = Node::Create("Parent");
    // The scale makes local and world steps differ, and the z of 4 would show any write to the
    // depth.
    parent.SetLocalScale({2.0f, 2.0f, 1.0f});
    parent.SetPosition({3.0f, 0.0f, 4.0f});
    Moveable& child = MakeBody("Child", &parent);
    child.SetLocalVelocity({1.0f, 0.0f});
    EXPECT_EQ(child.Velocity(), Vector2(2.0f, 0.0f));
    // The local step of 1 is 2 units in the world under the scale of 2, so the child goes from x =
    // 3 to x = 5 while its local position becomes 1.
    child.ApplyVelocity();
    EXPECT_EQ(child.Position(), Vector2(5.0f, 0.0f));
    EXPECT_EQ(child.LocalPosition(), Vector2(1.0f, 0.0f));
    EXPECT_EQ(child.Transform().Position().z, 4.0f);  // depth is never touched

    // A world velocity set under a turned parent is stored in the parent's space.
    parent.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // Undoing the 90 degree turn takes (0, 2) to (2, 0), and dividing by the scale of 2 leaves (1,
    // 0).
    child.SetVelocity({0.0f, 2.0f});
    EXPECT_NEAR(child.LocalVelocity().x, 1.0f, 1e-6f);
    EXPECT_NEAR(child.LocalVelocity().y, 0.0f, 1e-6f);
}

TEST(Moveable, EventsReachEnabledBodiesBelowDepthFirst) {
    Moveable& root = MakeBody("Root");
    Moveable& a = MakeBody("A", &root.Transform());
    Node& plain = Node::Create("Plain", &a.Transform());  // a node without a body between two bodies
    Moveable& a1 = MakeBody("A1", &plain);
    Moveable& b = MakeBody("B", &root.Transform());
    Moveable& b1 = MakeBody("B1", &b.Transform());
    // The search for a parent body walks up past nodes that have none, so A1 finds A through
    // Plain.
    EXPECT_EQ(a1.MoveableParent(), &a);
    // Only the nearest bodies below count as children: A and B, but not A1 or B1.
    EXPECT_EQ(root.MoveableChildren().size(), 2u);

    b.SetEnabled(false);
    // Disabling takes a body off its parent's list, and that cuts off its whole branch from
    // events.
    EXPECT_EQ(root.MoveableChildren().size(), 1u);
    EXPECT_EQ(b1.MoveableParent(), &b);  // still registered with the disabled body, which passes nothing on
    EventLog log;
    for (Moveable* body : {&root, &a, &a1, &b, &b1})
        log.Watch(*body);

    root.SetPosition({0.0f, 3.0f});
    root.SetVelocity({1.0f, 0.0f});
    // This raises the event on A and the bodies below it without changing a velocity, as the check
    // of A's local velocity at the end shows. A null body is ignored.
    Moveable::TriggerAccelerationEvent(&a, {0.5f, 0.5f});
    Moveable::TriggerAccelerationEvent(nullptr, {0.5f, 0.5f});
    // A branch is finished before the next one starts, so A1 follows A directly. B is disabled and
    // silent, and B1 is silent too although it is enabled, because its events would have to come
    // through B.
    EXPECT_EQ(log.Entries,
              (std::vector<std::string>{"Root:move", "A:move", "A1:move", "Root:accelerate", "A:accelerate",
                                        "A1:accelerate", "A:accelerate", "A1:accelerate"}));
    // The first three entries are the moves. Each body gets the same world delta, whatever its
    // depth.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(log.Deltas[i], Vector2(0.0f, 3.0f));
    // Children are carried by the nodes and told; their own velocities stay as they were.
    EXPECT_EQ(a1.Position(), Vector2(0.0f, 3.0f));
    EXPECT_EQ(a.LocalVelocity(), Vector2(0.0f));
    EXPECT_EQ(root.Velocity(), Vector2(1.0f, 0.0f));
}

TEST(Moveable, SetParentKeepsTheWorldPositionAndTellsTheWholeSubtree) {
    Moveable& first = MakeBody("First");
    first.SetPosition({10.0f, 0.0f});
    Moveable& second = MakeBody("Second");
    // Under this scale the same world position needs other local numbers: (12, 1) becomes (4,
    // 0.33). Keeping the local position would make the piece jump.
    second.Transform().SetLocalScale({3.0f, 3.0f, 1.0f});
    Moveable& piece = MakeBody("Piece", &first.Transform());
    piece.SetPosition({12.0f, 1.0f});
    Moveable& leg = MakeBody("Leg", &piece.Transform());
    EventLog log;
    log.Watch(piece);
    log.Watch(leg);

    // The parent is already this node, so nothing changes and nobody is told.
    piece.SetParent(&first.Transform());
    EXPECT_TRUE(log.Entries.empty());

    piece.SetParent(&second.Transform());
    // The second name is the body that was given a new parent, so Leg can tell that the change
    // happened above it. No move is logged, since the world position stays.
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"Piece:hierarchy:Piece", "Leg:hierarchy:Piece"}));
    EXPECT_NEAR(piece.Position().x, 12.0f, 1e-5f);
    EXPECT_NEAR(piece.Position().y, 1.0f, 1e-5f);
    EXPECT_EQ(piece.MoveableParent(), &second);
    EXPECT_TRUE(first.MoveableChildren().empty());
    ASSERT_EQ(second.MoveableChildren().size(), 1u);

    // A null parent makes the piece a root node and also takes it off the list of its former
    // parent body.
    piece.SetParent(nullptr);
    EXPECT_EQ(piece.Parent(), nullptr);
    EXPECT_EQ(piece.MoveableParent(), nullptr);
    EXPECT_TRUE(second.MoveableChildren().empty());
}

TEST(Moveable, ReParentingBehindItsBackIsNoticedAtTheNextEnable) {
    Moveable& first = MakeBody("First");
    Moveable& second = MakeBody("Second");
    Moveable& piece = MakeBody("Piece", &first.Transform());
    // This goes through the node and not through the body's own SetParent, so the link between the
    // bodies still names First afterwards.
    piece.Transform().SetParent(&second.Transform());
    EXPECT_EQ(piece.MoveableParent(), &first);
    // Disabling leaves the old parent's list; enabling searches the nodes upward again and
    // registers with the body found there.
    piece.SetEnabled(false);
    piece.SetEnabled(true);
    EXPECT_EQ(piece.MoveableParent(), &second);
    EXPECT_TRUE(first.MoveableChildren().empty());
}

TEST(Dropper, ABodyGainsItsGravityAndFallsInTheSameFrame) {
    PlaysetTesting::TestPiece& item = Node::Create("Piece").AddComponent<PlaysetTesting::TestPiece>();
    Moveable& body = item.GetNode().AddComponent<Moveable>();
    Dropper& dropper = Node::Create("Dropper").AddComponent<Dropper>();
    // A single number is a downward pull, so 0.5 means a gravity of (0, -0.5).
    dropper.SetGravity(0.5f);

    // Velocity changes first and the position then uses the new value. The first call gives
    // velocity -0.5 and y = -0.5; the second gives -1 and y = -1.5. The other order would leave
    // the body at 0 after the first call.
    dropper.ApplyDropper(&item);
    EXPECT_EQ(body.Velocity(), Vector2(0.0f, -0.5f));
    EXPECT_EQ(body.Position(), Vector2(0.0f, -0.5f));
    dropper.ApplyDropper(&item);
    EXPECT_EQ(body.Velocity(), Vector2(0.0f, -1.0f));
    EXPECT_EQ(body.Position(), Vector2(0.0f, -1.5f));

    // An item that is null is skipped by both entry points.
    dropper.ApplyDropper(static_cast<IMoveable*>(nullptr));
    Dropper::ApplyDropForce(static_cast<IMoveable*>(nullptr), {0.0f, -1.0f});
}

TEST(MoveableForceApplier, ForcesBecomeVelocityThroughAPositiveMass) {
    Moveable& body = MakeBody("Body");
    MoveableForceApplier& applier = body.GetNode().AddComponent<MoveableForceApplier>();
    applier.SetMoveable(&body);
    // No mass has been set yet, and without a positive one the force is dropped, so the velocity
    // stays zero.
    applier.ApplyForce({4.0f, 0.0f});
    EXPECT_EQ(body.Velocity(), Vector2(0.0f));
    applier.SetMass(2.0f);
    // The velocity gains force over mass: 4 / 2 = 2.
    applier.ApplyForce({4.0f, 0.0f});
    EXPECT_EQ(body.Velocity(), Vector2(2.0f, 0.0f));
    EXPECT_EQ(body.Position(), Vector2(0.0f));  // nothing moves until the owner steps the body
    // With its body taken away the applier ignores forces, and the body keeps the velocity it had.
    applier.SetMoveable(nullptr);
    applier.ApplyForce({4.0f, 0.0f});
    EXPECT_EQ(body.Velocity(), Vector2(2.0f, 0.0f));
}

TEST(ForceRouting, RoutersForwardOnlyToReceiversOfTheirKind) {
    Moveable& body = MakeBody("Body");
    MoveableForceApplier& applier = body.GetNode().AddComponent<MoveableForceApplier>();
    applier.SetMoveable(&body);
    applier.SetMass(1.0f);
    Rotatable& arm = Node::Create("Arm").AddComponent<Rotatable>();

    ForceRouting& forces = Node::Create("Forces").AddComponent<ForceRouting>();
    TorqueRouting& torques = Node::Create("Torques").AddComponent<TorqueRouting>();
    forces.ApplyForce({1.0f, 0.0f});  // no target: nothing happens
    forces.SetTarget(&applier);
    forces.ApplyForce({1.0f, 0.0f});
    EXPECT_EQ(body.Velocity(), Vector2(1.0f, 0.0f));

    torques.SetTarget(&applier);  // takes no torques
    // A receiver of the wrong kind is not kept as a target, so the torque that follows goes
    // nowhere.
    EXPECT_EQ(torques.Target(), nullptr);
    torques.ApplyTorque(1.0f);
    torques.SetTarget(&arm);
    torques.ApplyTorque(0.5f);
    EXPECT_FLOAT_EQ(arm.AngularVelocity(), 0.5f);
    // A component whose node carries no body yields null.
    EXPECT_EQ(MoveableUtil::GetMoveable(&forces), nullptr);
}
