// Snapping: which empty socket a released piece is offered, how it is put in place, and the push it gives.
#include <gtest/gtest.h>

#include "playset/motion/moveable_force_applier.h"
#include "playset/sockets/snapping_force.h"
#include "playset/sockets/snapping_piece_acceptor.h"
#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/socket_proximity_point.h"
#include "playset/sockets/socket_snapper.h"

using namespace KavoPlayset::Sockets;
using namespace SocketTesting;
using Engine::Vector2;

namespace {

constexpr float EPSILON = 1e-5f;
// The anchor kind is chosen by its type name, so this text must match the name exactly; an unknown
// name leaves the snapper without a kind.
constexpr const char* FOOT = "KavoPlayset.Core.FootAnchor";

/// A snapping socket that puts pieces' feet on itself.
Socket& SnapSocket(const std::string& name, Engine::Node* parent, Vector2 position) {
    Socket& socket = MakeSocket(name, parent, position);
    socket.GetNode().AddComponent<KavoPlayset::Core::Moveable>();
    socket.GetNode().AddComponent<SocketSnapper>().SetAnchorType(FOOT);
    socket.GetNode().AddComponent<SocketProximityPoint>();
    return socket;
}

// An acceptor with one map and a loose piece at rest. A socket counts as near when it is within
// 0.5 of the piece's foot, not of its origin, so the distances in the tests are simply the
// sockets' own coordinates.
struct Snapping {
    SocketProximityMap& Map = Engine::Node::Create("Map").AddComponent<SocketProximityMap>();
    SnappingPieceAcceptor& Acceptor = Engine::Node::Create("Acceptor").AddComponent<SnappingPieceAcceptor>();
    // Its foot is at the origin.
    TestPiece& Piece = MakeFloorPiece("Piece", {0.0f, 1.0f});

    Snapping() {
        Acceptor.Set(0, 0.5f, 0.5f);
        Acceptor.AddProximityMap(&Map);
    }
    Socket& Add(const std::string& name, Vector2 position) { return SnapSocket(name, &Map.GetNode(), position); }
};

}  // namespace

// The signs are swapped between the two cases, so that 0.2 beats 0.3 on either side; comparing
// plain x values would get one of them wrong. In the tie both sockets are 0.2 away, and the one
// added first is kept, so a later socket has to be strictly nearer to win.
TEST(SnappingPieceAcceptor, TheNearestEmptySocketWinsWhateverTheOrderAndTiesGoToTheFirstFound) {
    struct Case {
        float nearX, farX;
    };
    for (Case c : {Case{0.2f, -0.3f}, Case{-0.2f, 0.3f}}) {
        Snapping snapping;
        Socket& near = snapping.Add("Near", {c.nearX, 0.0f});
        snapping.Add("Far", {c.farX, 0.0f});
        EXPECT_EQ(snapping.Acceptor.GetAcceptingSocket(&snapping.Piece), &near) << c.nearX;
    }
    Snapping snapping;
    Socket& left = snapping.Add("Left", {-0.2f, 0.0f});
    snapping.Add("Right", {0.2f, 0.0f});
    EXPECT_EQ(snapping.Acceptor.GetAcceptingSocket(&snapping.Piece), &left);
}

TEST(SnappingPieceAcceptor, FullSocketsFastPiecesHeldPiecesAndFarSocketsAreNotSnapped) {
    Snapping snapping;
    // The full socket is the nearer one, at 0.1 against 0.3, so getting the open one shows that
    // occupied sockets are skipped and do not end the search.
    Socket& full = snapping.Add("Full", {0.1f, 0.0f});
    full.Attach(&MakePiece("Occupant"));
    Socket& open = snapping.Add("Open", {0.3f, 0.0f});
    EXPECT_EQ(snapping.Acceptor.GetAcceptingSocket(&snapping.Piece), &open);

    // Just above the speed limit of 0.5. It is set back to rest afterwards, so that the next
    // refusal can only come from distance.
    snapping.Piece.GetMoveable()->SetVelocity({0.6f, 0.0f});
    EXPECT_EQ(snapping.Acceptor.GetAcceptingSocket(&snapping.Piece), nullptr);
    snapping.Piece.GetMoveable()->SetVelocity({0.0f, 0.0f});

    // In reach along x, but the anchor is too far above the socket.
    snapping.Piece.GetMoveable()->SetPosition({0.0f, 1.6f});
    EXPECT_EQ(snapping.Acceptor.GetAcceptingSocket(&snapping.Piece), nullptr);
    snapping.Piece.GetMoveable()->SetPosition({0.0f, 1.0f});

    // Its own top is never a place for it.
    Snapping flat;
    Socket& top = flat.Add("Top", {0.0f, 0.1f});
    // At 0.1 from the foot the socket would be taken on distance alone. Under the piece's own node
    // it must be refused, or the piece would be attached to itself.
    top.GetNode().SetParent(&flat.Piece.GetNode(), true);
    EXPECT_EQ(flat.Acceptor.GetAcceptingSocket(&flat.Piece), nullptr);

    Engine::Camera& camera = MakeCamera();
    // Left until last because the piece stays held from here on. It is back at rest and in reach
    // of the open socket, so the grab is the only reason left for a refusal.
    Grab(snapping.Piece, camera);
    EXPECT_EQ(snapping.Acceptor.GetAcceptingSocket(&snapping.Piece), nullptr);
}

// The foot lies 1 below the origin, so turning the piece by 30 degrees swings the foot as well. It
// ends on the seat only if the piece is placed with the new angle taken into account.
TEST(SocketSnapper, PutsThePiecesAnchorOnTheSocketTurnedLikeItAndAtRest) {
    Socket& seat = SnapSocket("Seat", nullptr, {2.0f, 3.0f});
    seat.GetNode().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    TestPiece& piece = MakeFloorPiece("Piece", {0.0f, 0.0f});
    piece.GetMoveable()->SetVelocity({0.3f, -0.2f});
    SocketSnapper& snapper = *SocketSnapper::FindInstance(&seat);
    std::vector<std::string> events;
    snapper.OnWillSnap.Subscribe([&](SocketSnapper&, ISocketable&) { events.push_back("will"); });
    snapper.OnDidSnap.Subscribe([&](SocketSnapper&, ISocketable&) { events.push_back("did"); });
    seat.OnDidAttach.Subscribe([&](Socket&, ISocketable&) { events.push_back("attached"); });

    seat.Attach(&piece);

    // The snap runs inside Attach and finishes before OnDidAttach, so listeners to that event find
    // the piece already in place.
    EXPECT_EQ(events, (std::vector<std::string>{"will", "did", "attached"}));
    EXPECT_NEAR(FootOf(piece).x, 2.0f, EPSILON);
    EXPECT_NEAR(FootOf(piece).y, 3.0f, EPSILON);
    EXPECT_NEAR(piece.GetNode().EulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(glm::length(piece.GetMoveable()->Velocity()), 0.0f, EPSILON);

    // An unknown anchor kind leaves the piece where it lands.
    snapper.SetAnchorType("KavoPlayset.Core.NoSuchAnchor");
    EXPECT_EQ(snapper.AnchorType(), nullptr);
}

TEST(SnappingForce, TheJumpOfALandingPushesTheCarrierWhereTheStackIsHeld) {
    struct Case {
        float clamp;
        Vector2 expected;
    };
    // A clamp of 0 means no limit: mass 2 times the jump (0.5, -0.25) gives (1, -0.5). With 0.5
    // the push, about 1.118 long, is scaled down to length 0.5 and keeps its direction, giving
    // roughly (0.447, -0.224).
    for (Case c : {Case{0.0f, {1.0f, -0.5f}}, Case{0.5f, Vector2(1.0f, -0.5f) * (0.5f / std::sqrt(1.25f))}}) {
        Socket& vehicle = SnapSocket("Vehicle", nullptr, {0.5f, -0.25f});
        auto& force = vehicle.GetNode().AddComponent<SnappingForce>();
        force.SetForceClamp(c.clamp);
        Engine::Node& body = Engine::Node::Create("Suspension");
        auto& applier = body.AddComponent<KavoPlayset::Core::MoveableForceApplier>();
        applier.SetMoveable(&body.AddComponent<KavoPlayset::Core::Moveable>());
        // With a mass of 1 the velocity the body gains equals the push, so the expected values
        // need no further scaling.
        applier.SetMass(1.0f);
        // Passes the push on from the snapping force to the applier, which moves the body. It has
        // to be wired before the piece is attached, as the push is raised during the attach.
        auto& router = body.AddComponent<SnappingForceRouter>();
        router.SetTarget(&applier);
        router.SetSnappingForce(&force);
        std::vector<Vector2> points;
        force.OnForceAt.Subscribe([&](Vector2, Vector2 point) { points.push_back(point); });

        // Mass 2, foot at the origin: the snap moves it by (0.5, -0.25).
        TestPiece& piece = MakeFloorPiece("Piece", {0.0f, 1.0f}, 1.0f, 2.0f);
        vehicle.Attach(&piece);

        Vector2 pushed = body.GetComponent<KavoPlayset::Core::Moveable>()->Velocity();
        EXPECT_NEAR(pushed.x, c.expected.x, EPSILON) << c.clamp;
        EXPECT_NEAR(pushed.y, c.expected.y, EPSILON) << c.clamp;
        // One landing gives one push, and its point is the vehicle's socket at x 0.5, not the
        // place the piece came from.
        ASSERT_EQ(points.size(), 1u);
        EXPECT_NEAR(points[0].x, 0.5f, EPSILON);
    }
}

TEST(SnappingForce, APieceLandingOnTopOfAStackPushesAtTheSocketThatHoldsTheStack) {
    Socket& vehicle = MakeSocket("Vehicle", nullptr, {4.0f, 0.0f});
    auto& force = vehicle.GetNode().AddComponent<SnappingForce>();
    TestPiece& lower = MakePiece("Lower", 1.0f, true, {4.0f, 0.0f});
    vehicle.Attach(&lower);
    lower.GetSocket()->GetNode().SetLocalPosition({0.0f, 2.0f, 0.0f});
    std::vector<Socket*> holders;
    std::vector<Vector2> pushes;
    // Subscribed after the lower piece is in place, so only the landing of the upper one is noted.
    force.OnForceAtSocket.Subscribe([&](Vector2 push, Socket& holder) {
        pushes.push_back(push);
        holders.push_back(&holder);
    });
    // Stands in for a snapper: it moves the piece from y 3 to the top's y 2. The force is taken
    // from the change of position during the attach, whoever makes it.
    lower.GetSocket()->OnContentAdded.Subscribe(
        [](Socket& top, ISocketable& piece) { piece.GetMoveable()->SetPosition(top.Position()); });

    TestPiece& upper = MakePiece("Upper", 3.0f, false, {4.0f, 3.0f});
    lower.GetSocket()->Attach(&upper);

    ASSERT_EQ(holders.size(), 1u);
    // The upper piece sits in the lower one's top, yet the push is reported at the vehicle, the
    // socket at the bottom of the stack.
    EXPECT_EQ(holders[0], &vehicle);
    EXPECT_NEAR(pushes[0].y, 3.0f * -1.0f, EPSILON);  // the top's mass times the drop of 1
    // The position kept is the one from before the handler above moved the piece, so it must be
    // noted ahead of OnContentAdded.
    EXPECT_NEAR(force.AttachedFromPosition().y, 3.0f, EPSILON);
}
