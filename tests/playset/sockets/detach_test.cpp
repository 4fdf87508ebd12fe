// When a finger takes a piece out of its socket: on grab, after a tap, on a pluck, on release.
#include <gtest/gtest.h>

#include "playset/sockets/detach_behaviour.h"
#include "playset/sockets/hand_and_air_acceptors.h"
#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/socket_manager.h"

using namespace KavoPlayset::Sockets;
using namespace SocketTesting;
using Engine::Vector2;

namespace {

/// A seat with a behaviour, a hand socket that takes grabbed pieces and an air socket that takes the rest.
template <class Behaviour>
struct Seat {
    SocketManager& Manager = Engine::Node::Create("Manager").AddComponent<SocketManager>();
    Engine::Camera& Camera = MakeCamera();
    Socket& Hand = MakeSocket("Hand");
    Socket& Air = MakeSocket("Air");
    Socket& Place = MakeSocket("Seat");
    Behaviour& Watch = Place.GetNode().AddComponent<Behaviour>();
    TestPiece& Piece = MakeFloorPiece("Piece", {0.0f, 0.0f});

    Seat() {
        Hand.GetNode().AddComponent<GrabbedPieceAcceptor>().SetAcceptorPriority(10);
        Air.GetNode().AddComponent<DroppedPieceAcceptor>();
        Place.Attach(&Piece);
    }
    Socket* Holder() { return Piece.GetSocketable()->GetSocket(); }
    /// Moves the piece away from the still finger: the pull grows the other way.
    void PullBy(Vector2 pull) { Piece.GetMoveable()->SetPosition(Piece.GetMoveable()->Position() - pull); }
    void Release(const std::shared_ptr<KavoTouch::Touch>& touch) { Piece.GetGrabbable()->Release(touch); }
};

int FramesUntilLeft(Seat<DetachOnGrab>& seat, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        Frame();
        if (seat.Holder() != &seat.Place)
            return frame;
    }
    return -1;
}

}  // namespace

TEST(DetachOnGrab, ImmediateReHomesThePieceInsideTheGrab) {
    Seat<DetachOnGrab> seat;
    seat.Watch.SetMode(DetachOnGrab::DetachMode::Immediate);
    Grab(seat.Piece, seat.Camera);
    EXPECT_EQ(seat.Holder(), &seat.Hand);
}

TEST(DetachOnGrab, AQuickTapLeavesThePieceAndAHoldOrAMoveTakesItOut) {
    {
        Seat<DetachOnGrab> seat;
        auto touch = Grab(seat.Piece, seat.Camera);
        for (int frame = 0; frame < 12; ++frame)  // 0.2 s
            Frame();
        seat.Release(touch);
        for (int frame = 0; frame < 30; ++frame)
            Frame();
        EXPECT_EQ(seat.Holder(), &seat.Place);
    }
    {
        // Held still, it leaves at the first frame at which the touch has lasted a third of a second.
        Seat<DetachOnGrab> seat;
        Grab(seat.Piece, seat.Camera);
        int frames = FramesUntilLeft(seat, 60);
        EXPECT_NEAR(frames / 60.0f, 0.333f, 1.0f / 60.0f);
        EXPECT_EQ(seat.Holder(), &seat.Hand);
    }
    {
        Seat<DetachOnGrab> seat;
        Grab(seat.Piece, seat.Camera);
        Frame();
        Frame();
        EXPECT_EQ(seat.Holder(), &seat.Place);
        seat.PullBy({0.1f, 0.0f});
        EXPECT_EQ(FramesUntilLeft(seat, 60), 1);
    }
}

TEST(DetachOnGrab, APieceTakenOutDuringTheTapIsNotTakenOutAgain) {
    Seat<DetachOnGrab> seat;
    Socket& elsewhere = MakeSocket("Elsewhere");
    Grab(seat.Piece, seat.Camera);
    elsewhere.Attach(&seat.Piece);
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    EXPECT_EQ(seat.Holder(), &elsewhere);
}

TEST(DetachOnPluck, APullBeyondTheDistanceDetachesOnTheNextFrameAndAnEarlyReleaseLeavesThePiece) {
    Seat<DetachOnPluck> seat;
    seat.Watch.SetDistance(1.0f);
    int grabs = 0, releases = 0, detaches = 0;
    seat.Watch.OnGrab.Subscribe([&](KavoPlayset::Core::Grabbable&, const DetachBehaviour::TouchPointer&) { ++grabs; });
    seat.Watch.OnRelease.Subscribe(
        [&](KavoPlayset::Core::Grabbable&, const DetachBehaviour::TouchPointer&) { ++releases; });
    seat.Watch.OnDetach.Subscribe([&](Socket& socket, ISocketable&) {
        EXPECT_EQ(&socket, &seat.Place);
        ++detaches;
    });

    auto touch = Grab(seat.Piece, seat.Camera);
    seat.PullBy({0.9f, 0.0f});
    Frame();
    Frame();
    EXPECT_EQ(seat.Holder(), &seat.Place);
    seat.Release(touch);
    Frame();
    EXPECT_EQ(seat.Holder(), &seat.Place);
    EXPECT_EQ(releases, 1);

    Grab(seat.Piece, seat.Camera);
    seat.PullBy({0.0f, -1.1f});
    EXPECT_EQ(seat.Holder(), &seat.Place);  // the first look is on the next frame
    Frame();
    EXPECT_EQ(seat.Holder(), &seat.Hand);
    EXPECT_EQ(grabs, 2);
    EXPECT_EQ(detaches, 1);
}

TEST(DetachOnPluck, ADirectionalPluckCountsOnlyThePullAlongItsAxisEitherWay) {
    Seat<DetachOnPluck> seat;
    seat.Watch.SetDistance(1.0f);
    seat.Watch.SetDirection(true, 90.0f);
    Grab(seat.Piece, seat.Camera);
    seat.PullBy({2.0f, 0.0f});
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    EXPECT_EQ(seat.Holder(), &seat.Place);
    seat.PullBy({0.0f, -1.5f});
    Frame();
    EXPECT_EQ(seat.Holder(), &seat.Hand);
}

TEST(DetachOnRelease, ALetGoPieceIsReHomedAndALeftPieceIsNoLongerWatched) {
    Seat<DetachOnRelease> seat;
    auto touch = Grab(seat.Piece, seat.Camera);
    EXPECT_EQ(seat.Holder(), &seat.Place);
    seat.Release(touch);
    EXPECT_EQ(seat.Holder(), &seat.Air);

    // Out of the seat, its release no longer concerns the seat's behaviour.
    seat.Place.Attach(&seat.Piece);
    seat.Hand.Attach(&seat.Piece);
    touch = Grab(seat.Piece, seat.Camera);
    seat.Release(touch);
    EXPECT_EQ(seat.Holder(), &seat.Hand);
}
