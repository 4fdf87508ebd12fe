// The hand socket and the air socket: who takes a released piece, and how each socket moves its pieces.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "playset/flooring/floor_segment.h"
#include "playset/flooring/floorer.h"
#include "playset/motion/dragger.h"
#include "playset/motion/dropper.h"
#include "playset/motion/grabbable.h"
#include "playset/rigs/panning/confiner.h"
#include "playset/sockets/dropped_piece_driver.h"
#include "playset/sockets/hand_and_air_acceptors.h"
#include "playset/sockets/piece_dragger.h"
#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/tossed_piece_discarder.h"

using namespace KavoPlayset::Sockets;
using namespace SocketTesting;
using Engine::Vector2;

namespace {

// Loose enough for the rounding of one or two float steps, and far finer than the 0.1 steps the
// tests tell apart.
constexpr float EPSILON = 1e-5f;

/// Limits at (left, right) whatever the depth.
KavoPlayset::Panning::Confiner& MakeConfiner(float left, float right) {
    // With zero margins the limits hang on the parallax x and the half view alone. The centre is
    // negated because the limits lie opposite the camera's parallax x: (-4, 4) gives x 0 and half
    // width 4, while (-2, 6) would give x -2 and half width 4.
    return SocketTesting::MakeConfiner(0.0f, 0.0f, -(right + left) * 0.5f, {(right - left) * 0.5f, 1.0f});
}

}  // namespace

// Both acceptors are asked directly, with no manager and no priorities, so each answer shows one
// acceptor's own rule.
TEST(HandAndAirAcceptors, TheHandTakesGrabbedPiecesAndTheAirTakesLoosePiecesOnly) {
    Engine::Camera& camera = MakeCamera();
    auto& hand = MakeSocket("Hand").GetNode().AddComponent<GrabbedPieceAcceptor>();
    auto& air = MakeSocket("Air").GetNode().AddComponent<DroppedPieceAcceptor>();
    KavoPlayset::Flooring::FloorSegment& floor = MakeFloor({-10.0f, 0.0f}, {10.0f, 0.0f});

    TestPiece& loose = MakeFloorPiece("Loose", {0.0f, 3.0f});
    TestPiece& grabbed = MakeFloorPiece("Grabbed", {0.0f, 3.0f});
    Grab(grabbed, camera);
    TestPiece& floored = MakeFloorPiece("Floored", {0.0f, 3.0f});
    // Standing on a floor is what sets this piece apart from the loose one; the air must refuse
    // it, or it would take pieces off the floor.
    floored.GetFloorable()->SnapToFloor(&floor);

    EXPECT_EQ(hand.GetAcceptingSocket(&grabbed), hand.GetSocket());
    EXPECT_EQ(hand.GetAcceptingSocket(&loose), nullptr);
    EXPECT_EQ(air.GetAcceptingSocket(&loose), air.GetSocket());
    EXPECT_EQ(air.GetAcceptingSocket(&grabbed), nullptr);
    EXPECT_EQ(air.GetAcceptingSocket(&floored), nullptr);
    // No piece at all still gets the air socket as its answer, so the air's check must cope with
    // null before it looks at a grabbable or a floorable.
    EXPECT_EQ(air.GetAcceptingSocket(nullptr), air.GetSocket());
}

TEST(PieceDragger, AHeldPieceFollowsItsFingerInsideTheLimitsAndSlidesAlongAFloorItIsPressedOnto) {
    Engine::Camera& camera = MakeCamera();
    Socket& hand = MakeSocket("Hand");
    auto& driver = hand.GetNode().AddComponent<PieceDragger>();
    auto& dragger = Engine::Node::Create("Dragger").AddComponent<KavoPlayset::Core::Dragger>();
    // At full stiffness the piece covers the whole way to its target in one update, so the results
    // below are exact and not a fraction of the gap.
    dragger.SetStiffness(1.0f);
    KavoPlayset::Flooring::FloorSegment& floor = MakeFloor({-10.0f, 0.0f}, {10.0f, 0.0f});
    auto& floorer = Engine::Node::Create("Floorer").AddComponent<KavoPlayset::Flooring::Floorer>();
    floorer.SetFloor(&floor);
    driver.Set(&MakeConfiner(-4.0f, 4.0f), &dragger, &floorer);

    // Grabbed at (6, 3), beyond the right limit, then let go of by the finger's grip to (2, 3).
    TestPiece& far = MakeFloorPiece("Far", {6.0f, 3.0f});
    // Grabbing at x 6 fixes the target the finger holds the piece to. Moving the piece afterwards
    // leaves that target alone, so the update pulls it from 2 towards 6 and the limit stops it at
    // 4.
    Grab(far, camera);
    hand.Attach(&far);
    far.GetMoveable()->SetPosition({2.0f, 3.0f});
    driver.UpdateDriver();
    EXPECT_NEAR(far.GetMoveable()->Position().x, 4.0f, EPSILON);
    EXPECT_NEAR(far.GetMoveable()->Position().y, 3.0f, EPSILON);

    // Grabbed below the floor, then stood on it beside the grab point: the drag presses it into the floor.
    TestPiece& low = MakeFloorPiece("Low", {0.0f, -2.0f});
    Grab(low, camera);
    low.GetMoveable()->SetPosition({2.0f, -2.0f});
    // The foot lies 1 below the origin, so standing on the floor puts the piece at (2, 1) while
    // its target stays at (0, -2). The pull is (-2, -3); the floor takes the downward 3 and leaves
    // the slide of -2, which brings the foot from x 2 to 0.
    low.GetFloorable()->SnapToFloor(&floor);
    hand.Attach(&low);
    // Steps this piece alone with its limits given, since the piece from the first half is still
    // in the hand and a full driver update would move it too.
    driver.UpdatePiece(&low, {-4.0f, 4.0f});
    EXPECT_NEAR(low.GetMoveable()->Velocity().x, -2.0f, EPSILON);
    EXPECT_NEAR(low.GetMoveable()->Velocity().y, 0.0f, EPSILON);
    EXPECT_NEAR(FootOf(low).y, 0.0f, EPSILON);
    EXPECT_NEAR(FootOf(low).x, 0.0f, EPSILON);
}

namespace {

// An air socket with gravity, limits and a floor far below, so that the few steps a test runs do
// not end in a landing. Members are built in the order they are declared, so Hold must stay ahead
// of the two components added to its node.
struct Air {
    Engine::Camera& View = MakeCamera();
    Socket& Hold = MakeSocket("Air");
    TossedPieceDiscarder& Discarder = Hold.GetNode().AddComponent<TossedPieceDiscarder>();
    DroppedPieceDriver& Driver = Hold.GetNode().AddComponent<DroppedPieceDriver>();
    KavoPlayset::Core::Dropper& Dropper = Engine::Node::Create("Dropper").AddComponent<KavoPlayset::Core::Dropper>();
    KavoPlayset::Flooring::FloorSegment& Floor = MakeFloor({-50.0f, -20.0f}, {50.0f, -20.0f});
    KavoPlayset::Flooring::Floorer& Floorer =
        Engine::Node::Create("Floorer").AddComponent<KavoPlayset::Flooring::Floorer>();

    Air() {
        Dropper.SetGravity(0.1f);
        Floorer.SetFloor(&Floor);
        Driver.Set(&MakeConfiner(-4.0f, 4.0f), &Dropper, &Floorer);
    }
    // The velocity is set after attaching, so the first step starts from exactly this value
    // whatever attaching does to the piece's motion.
    TestPiece& Throw(Vector2 position, Vector2 velocity) {
        TestPiece& piece = MakeFloorPiece("Thrown", position);
        Hold.Attach(&piece);
        piece.GetMoveable()->SetVelocity(velocity);
        return piece;
    }
};

}  // namespace

// Unhindered, the step would end at -3.9 - 0.2 = -4.1, past the limit of -4. The speed turns round
// and is halved to 0.1 in that same step, and x ends 0.1 inside the limit, not at -3.8 as a plain
// move from the start would give. Gravity acts as usual, giving -0.1 in y.
TEST(DroppedPieceDriver, APieceAboutToPassALimitBouncesBackInTheSameStep) {
    Air air;
    air.Driver.SetBoundaryBounciness(0.5f);
    TestPiece& piece = air.Throw({-3.9f, 0.0f}, {-0.2f, 0.0f});
    air.Driver.UpdateDriver();
    EXPECT_NEAR(piece.GetMoveable()->Velocity().x, 0.1f, EPSILON);
    EXPECT_NEAR(piece.GetMoveable()->Velocity().y, -0.1f, EPSILON);
    EXPECT_NEAR(piece.GetMoveable()->Position().x, -3.9f, EPSILON);
    EXPECT_NEAR(piece.GetMoveable()->Position().y, -0.1f, EPSILON);
}

TEST(DroppedPieceDriver, PiecesOffTheViewAreSlowedAndThoseOffASideFallFaster) {
    Air air;
    air.Driver.SetOffscreenFriction(0.25f);
    air.Driver.SetOffscreenGravityScale(2.0f);
    // The view reaches from -10 to 10 and up to 5. The padding moves the left edge out to -11 but
    // leaves the top at 5, as the two checks show.
    air.Discarder.SetScreenRectPadding(1.0f);
    Engine::Rect view = air.Discarder.ScreenRect();
    EXPECT_NEAR(view.Min().x, -11.0f, EPSILON);
    EXPECT_NEAR(view.Max().y, 5.0f, EPSILON);

    // Over the top (its foot lies 1 below it) and still rising; inside the limits so that nothing confines it.
    TestPiece& high = air.Throw({0.0f, 8.0f}, {0.0f, 1.0f});
    air.Driver.UpdateDriver();
    // Gravity comes first, 1 - 0.1 = 0.9, and the friction then takes a quarter of that, leaving
    // 0.675. The other order would give 0.65.
    EXPECT_NEAR(high.GetMoveable()->Velocity().y, 0.9f * 0.75f, EPSILON);

    // Beyond the left edge: a quarter of its sideways speed goes and twice the gravity is added.
    air.Driver.Set(&MakeConfiner(-100.0f, 100.0f), &air.Dropper, &air.Floorer);
    TestPiece& side = air.Throw({-20.0f, 0.0f}, {-0.4f, 0.0f});
    air.Driver.UpdateDriver();
    EXPECT_NEAR(side.GetMoveable()->Velocity().x, -0.3f, EPSILON);
    // The usual 0.1 and the extra 2 * 0.1 add up to 0.3. The friction leaves this fall alone; it
    // only slows the sideways motion here, from 0.4 to 0.3.
    EXPECT_NEAR(side.GetMoveable()->Velocity().y, -0.3f, EPSILON);
    EXPECT_EQ(air.Hold.Count(), 2);  // nothing is thrown away
}
