// The usual road of a piece through a playset's sockets: taken from a seat, carried, dropped onto another seat,
// thrown, and landed on the floor, with every decision made by the acceptors' priorities.
#include <gtest/gtest.h>

#include "playset/flooring/floorer.h"
#include "playset/motion/dragger.h"
#include "playset/motion/dropper.h"
#include "playset/rigs/panning/confiner.h"
#include "playset/sockets/attach_to_floor.h"
#include "playset/sockets/detach_behaviour.h"
#include "playset/sockets/dropped_piece_driver.h"
#include "playset/sockets/floored_piece_acceptor.h"
#include "playset/sockets/floored_piece_driver.h"
#include "playset/sockets/hand_and_air_acceptors.h"
#include "playset/sockets/piece_dragger.h"
#include "playset/sockets/snapping_piece_acceptor.h"
#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/socket_manager.h"
#include "playset/sockets/socket_proximity_point.h"
#include "playset/sockets/socket_snapper.h"
#include "playset/sockets/tossed_piece_discarder.h"

using namespace KavoPlayset::Sockets;
using namespace SocketTesting;
using Engine::Vector2;

namespace {

// Makes a seat that puts a piece's foot on itself and lets go of the piece when it is grabbed.
// Being a child of the map's node is the only thing here that ties the seat to the map, so the
// parent matters.
Socket& Seat(const std::string& name, SocketProximityMap& map, Vector2 position) {
    Socket& seat = MakeSocket(name, &map.GetNode(), position);
    seat.GetNode().AddComponent<KavoPlayset::Core::Moveable>();
    seat.GetNode().AddComponent<SocketSnapper>().SetAnchorType("KavoPlayset.Core.FootAnchor");
    seat.GetNode().AddComponent<SocketProximityPoint>();
    // Immediate, because the test looks for the piece in the hand straight after the grab, with no
    // frame or driver update in between.
    seat.GetNode().AddComponent<DetachOnGrab>().SetMode(DetachOnGrab::DetachMode::Immediate);
    return seat;
}

}  // namespace

// The whole set is wired before the first piece moves. Higher priorities are asked first: the hand
// at 100, the floor at 50, the seats at 10 and the air at -100. The test changes only the piece's
// grip, position and speed, and checks which socket ends up with it.
TEST(SocketRoad, APieceGoesFromSeatToHandToSeatAndThroughTheAirOntoTheFloor) {
    SocketManager& manager = Engine::Node::Create("Manager").AddComponent<SocketManager>();
    Engine::Camera& camera = MakeCamera();
    auto& confiner = SocketTesting::MakeConfiner(-50.0f, 50.0f, 0.0f, {10.0f, 5.0f});
    auto& dragger = Engine::Node::Create("Dragger").AddComponent<KavoPlayset::Core::Dragger>();
    // Full stiffness lets a single driver update carry the piece all the way to where the finger
    // holds it.
    dragger.SetStiffness(1.0f);
    auto& dropper = Engine::Node::Create("Dropper").AddComponent<KavoPlayset::Core::Dropper>();
    dropper.SetGravity(0.05f);

    KavoPlayset::Flooring::FloorSegment& floor = MakeFloor({-40.0f, -4.0f}, {40.0f, -4.0f});
    auto& floorer = Engine::Node::Create("Floorer").AddComponent<KavoPlayset::Flooring::Floorer>();
    floorer.SetFloor(&floor);
    Socket& floorSocket = *floor.GetSocket();
    floorSocket.GetNode().AddComponent<FlooredPieceAcceptor>().SetAcceptorPriority(50);
    floorSocket.GetNode().AddComponent<FlooredPieceDriver>().SetConfiner(&confiner);

    Socket& hand = MakeSocket("Hand");
    hand.GetNode().AddComponent<GrabbedPieceAcceptor>().SetAcceptorPriority(100);
    // Letting go must empty the hand before another socket can take the piece; this is what starts
    // the choice anew on each release.
    hand.GetNode().AddComponent<DetachOnRelease>();
    hand.GetNode().AddComponent<PieceDragger>().Set(&confiner, &dragger, &floorer);

    Socket& air = MakeSocket("Air");
    // The air takes whatever is loose, so it has to come last. Ahead of the seats it would take
    // the piece released over the second seat too.
    air.GetNode().AddComponent<DroppedPieceAcceptor>().SetAcceptorPriority(-100);
    air.GetNode().AddComponent<TossedPieceDiscarder>();
    air.GetNode().AddComponent<DroppedPieceDriver>().Set(&confiner, &dropper, &floorer);
    air.GetNode().AddComponent<AttachToFloor>();

    auto& map = Engine::Node::Create("Seats").AddComponent<SocketProximityMap>();
    auto& snapping = Engine::Node::Create("Snapping").AddComponent<SnappingPieceAcceptor>();
    // Places the seats between the floor and the air. The two halves limit the reach and the
    // speed: a piece must be near a seat and slow to snap into it.
    snapping.Set(10, 0.5f, 0.5f);
    snapping.AddProximityMap(&map);
    Socket& first = Seat("First", map, {0.0f, 0.0f});
    Socket& second = Seat("Second", map, {3.0f, 0.0f});

    // With the foot 1 below the origin, this piece already stands on the first seat.
    TestPiece& piece = MakeFloorPiece("Piece", {0.0f, 1.0f});
    first.Attach(&piece);
    // Asks anew on each call, since the socket changes with every grab, release and landing.
    auto where = [&piece] { return piece.GetSocketable()->GetSocket(); };

    // Taken from the first seat, it goes into the hand.
    auto touch = Grab(piece, camera);
    EXPECT_EQ(where(), &hand);

    // Carried over the second seat and let go there at rest: it snaps in, foot on the seat.
    piece.GetGrabbable()->SetGrabOffset(piece.GetGrabbable()->TouchPosition() - Vector2(3.0f, 1.1f));
    manager.UpdateDrivers();
    // The carry of about 3 units in one step leaves a speed far above the snapping limit; without
    // this reset the seat would refuse the piece.
    piece.GetMoveable()->SetVelocity({0.0f, 0.0f});
    piece.GetGrabbable()->Release(touch);
    EXPECT_EQ(where(), &second);
    EXPECT_NEAR(FootOf(piece).x, 3.0f, 1e-4f);
    EXPECT_NEAR(FootOf(piece).y, 0.0f, 1e-4f);

    // Taken again and thrown fast: no seat takes it, the air does, and it falls until it lands on the floor.
    touch = Grab(piece, camera);
    EXPECT_EQ(where(), &hand);
    // The speed is about 0.85, above the limit of 0.5, so even the seat right under the foot
    // refuses the piece and only the air is left.
    piece.GetMoveable()->SetVelocity({0.8f, 0.3f});
    piece.GetGrabbable()->Release(touch);
    EXPECT_EQ(where(), &air);
    // Stops as soon as the piece leaves the air. The bound keeps a piece that does not land from
    // hanging the test; the check after the loop then fails instead.
    for (int frame = 0; frame < 300 && where() == &air; ++frame)
        manager.UpdateDrivers();
    EXPECT_EQ(where(), &floorSocket);
    EXPECT_NEAR(FootOf(piece).y, -4.0f, 1e-4f);
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_TRUE(second.IsEmpty());
}
