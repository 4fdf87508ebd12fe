// Floors: the two queries, landing, staying on and leaving, and the floor socket's components.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/audio/audio_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "playset/flooring/floor_segment.h"
#include "playset/flooring/floorable.h"
#include "playset/flooring/floorer.h"
#include "playset/rigs/panning/confiner.h"
#include "playset/sockets/attach_to_floor.h"
#include "playset/sockets/floored_piece_acceptor.h"
#include "playset/sockets/floored_piece_driver.h"
#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/start_above_floor.h"

using namespace KavoPlayset::Flooring;
using namespace KavoPlayset::Sockets;
using namespace SocketTesting;
using Engine::Vector2;

namespace {

// Wide enough for float rounding, yet far below the 0.0004 overshoot in the first test, so a
// position clamped to the floor's end would be noticed.
constexpr float EPSILON = 1e-5f;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, EPSILON) << what;
    EXPECT_NEAR(actual.y, expected.y, EPSILON) << what;
}

// The pan range is so wide that a piece near the origin never meets a limit, which leaves friction
// as the one thing that changes its speed.
KavoPlayset::Panning::Confiner& WideConfiner() {
    return SocketTesting::MakeConfiner(-100.0f, 100.0f, 0.0f, {10.0f, 5.0f});
}

Floorer& MakeFloorer(FloorSegment& floor) {
    auto& floorer = Engine::Node::Create("Floorer").AddComponent<Floorer>();
    floorer.SetFloor(&floor);
    return floorer;
}

}  // namespace

// The tolerance at the ends lies between 0.0004 and 0.001. Within it the point keeps the x that
// was asked for: 10.0004 comes back as 10.0004, not as 10.
TEST(FloorSegment, PointsBelowAnXAcceptAHairBeyondTheEnds) {
    FloorSegment& floor = MakeFloor({0.0f, 0.0f}, {10.0f, 0.0f});
    struct Case {
        float x;
        bool found;
        float expectedX;
    };
    for (Case c : {Case{5.0f, true, 5.0f}, Case{10.0004f, true, 10.0004f}, Case{10.001f, false, 0.0f},
                   Case{-0.0004f, true, -0.0004f}, Case{-0.001f, false, 0.0f}}) {
        FloorPoint point = floor.GetFloorAt(c.x);
        EXPECT_EQ(static_cast<bool>(point.Floor), c.found) << c.x;
        // Without a floor the position and normal mean nothing, and the expected x in those rows
        // is a filler.
        if (!c.found)
            continue;
        ExpectNear(point.Position, {c.expectedX, 0.0f}, "position");
        ExpectNear(point.Normal, {0.0f, 1.0f}, "normal");
    }
    // The line runs from the leftmost to the rightmost point, in whatever order they were made.
    FloorSegment& reversed = MakeFloor({10.0f, 10.0f}, {0.0f, 0.0f}, "Reversed");
    ExpectNear(reversed.GetFloorAt(5.0f).Position, {5.0f, 5.0f});
    // The normal is the left-hand side of the line's direction. Left to right that is (1, 1)
    // turned to (-1, 1), facing up; in the order the points were given it would face down, and
    // pieces would land from the wrong side.
    ExpectNear(reversed.GetFloorAt(5.0f).Normal, {-std::sqrt(0.5f), std::sqrt(0.5f)});
}

TEST(FloorSegment, ASweptSegmentFindsTheFloorOnlyWhereItCrossesIt) {
    FloorSegment& floor = MakeFloor({0.0f, 0.0f}, {10.0f, 0.0f});
    // The sweep passes y = 0 halfway from 1 to -1, which gives the crossing (5, 0).
    ExpectNear(floor.GetFloorBetween({5.0f, 1.0f}, {5.0f, -1.0f}).Position, {5.0f, 0.0f});
    EXPECT_FALSE(floor.GetFloorBetween({5.0f, 2.0f}, {5.0f, 1.0f}).Floor);     // ends above
    EXPECT_FALSE(floor.GetFloorBetween({2.0f, 0.0f}, {8.0f, 0.0f}).Floor);     // parallel
    EXPECT_FALSE(floor.GetFloorBetween({12.0f, 1.0f}, {12.0f, -1.0f}).Floor);  // past the end
}

TEST(Floorable, AFallingPieceLandsOnTheCrossingAndKeepsOnlyTheMotionAlongTheFloor) {
    FloorSegment& floor = MakeFloor({-10.0f, 0.0f}, {10.0f, 0.0f});
    struct Case {
        Vector2 velocity;
        Vector2 expectedFoot, expectedVelocity;
    };
    // The step has brought the foot to (0, -0.3).
    for (Case c : {Case{{0.0f, -1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}}, Case{{2.0f, -1.0f}, {-0.6f, 0.0f}, {2.0f, 0.0f}}}) {
        TestPiece& piece = MakeFloorPiece("P", {0.0f, 0.7f});
        Floorable& floorable = *piece.GetFloorable();
        int applied = 0;
        floorable.OnDidApplyFloor.Subscribe([&](Floorable&, const FloorPoint&) { ++applied; });
        piece.GetMoveable()->SetVelocity(c.velocity);

        // Landing sweeps the foot from where it was one step ago, found by taking the velocity off
        // its position. With (2, -1) the foot came from (-2, 0.7), so it meets y = 0 after 0.7 of
        // the step, at x = -2 + 0.7 * 2 = -0.6. The part of the velocity into the floor is dropped
        // and (2, 0) remains.
        floorable.ApplyFloor(&floor);

        ExpectNear(FootOf(piece), c.expectedFoot, "foot");
        ExpectNear(piece.GetMoveable()->Velocity(), c.expectedVelocity, "velocity");
        EXPECT_EQ(floorable.CurrentFloor(), &floor);
        EXPECT_EQ(applied, 1);
        EXPECT_TRUE(FloorableUtil::IsFloored(&piece));
        EXPECT_EQ(FloorableUtil::GetFloorSegment(&piece), &floor);
    }
}

TEST(Floorable, APieceRisingThroughTheFloorFromBelowIsNotLanded) {
    FloorSegment& floor = MakeFloor({-10.0f, 0.0f}, {10.0f, 0.0f});
    TestPiece& piece = MakeFloorPiece("P", {0.0f, 1.3f});
    // The foot is at 0.3 and came from -0.7, so its path does cross the line; it is the upward
    // direction that rules out a landing.
    piece.GetMoveable()->SetVelocity({0.0f, 1.0f});
    piece.GetFloorable()->ApplyFloor(&floor);
    EXPECT_EQ(piece.GetFloorable()->CurrentFloor(), nullptr);
    ExpectNear(FootOf(piece), {0.0f, 0.3f});
}

TEST(Floorable, AFlooredPieceFollowsASlopeUntilItsFootRisesAboveIt) {
    FloorSegment& floor = MakeFloor({-10.0f, -10.0f}, {10.0f, 10.0f});
    TestPiece& piece = MakeFloorPiece("P", {0.0f, 1.0f});
    Floorable& floorable = *piece.GetFloorable();
    // Snapping needs no velocity or sweep: it puts the foot on the line and makes this the current
    // floor.
    floorable.SnapToFloor(&floor);
    ExpectNear(FootOf(piece), {0.0f, 0.0f});
    int left = 0;
    floorable.OnDidLeaveFloor.Subscribe([&](Floorable&, const FloorPoint&) { ++left; });

    // Moving right by 1 would leave the foot at (1, 0), below the line. The correction to (1, 1)
    // happens inside the position change, with no call to ApplyFloor.
    piece.GetMoveable()->SetPosition(piece.GetMoveable()->Position() + Vector2(1.0f, 0.0f));
    ExpectNear(FootOf(piece), {1.0f, 1.0f}, "pushed right, the foot stays on the line");

    // A tiny rise has to be forgiven, or rounding would lift pieces off a slope. The limit is at
    // least 0.00004 and below 0.00014, the sum of both rises.
    piece.GetMoveable()->SetPosition(piece.GetMoveable()->Position() + Vector2(0.0f, 0.00004f));
    EXPECT_EQ(floorable.CurrentFloor(), &floor);
    piece.GetMoveable()->SetPosition(piece.GetMoveable()->Position() + Vector2(0.0f, 0.0001f));
    EXPECT_EQ(floorable.CurrentFloor(), nullptr);
    EXPECT_EQ(left, 1);
}

TEST(FlooredPieceDriver, FrictionTakesAShareOfTheSpeedEachFrameWhileTheFootStaysOnTheFloor) {
    FloorSegment& floor = MakeFloor({-50.0f, 0.0f}, {50.0f, 0.0f});
    Socket& socket = *floor.GetSocket();
    auto& driver = socket.GetNode().AddComponent<FlooredPieceDriver>();
    auto& confiner = WideConfiner();
    driver.SetFriction(0.1f);
    TestPiece& piece = MakeFloorPiece("P", {0.0f, 1.0f});
    socket.Attach(&piece);
    // Attaching to a floor's socket does not by itself put the piece on the floor, so the test
    // does that separately, before setting the speed.
    piece.GetFloorable()->SnapToFloor(&floor);
    piece.GetMoveable()->SetVelocity({1.0f, 0.0f});

    driver.UpdateDriver();  // no confiner yet: nothing
    ExpectNear(piece.GetMoveable()->Velocity(), {1.0f, 0.0f});

    driver.SetConfiner(&confiner);
    driver.UpdateDriver();
    driver.UpdateDriver();
    // Two frames at friction 0.1 leave 1 * 0.9 * 0.9 = 0.81.
    ExpectNear(piece.GetMoveable()->Velocity(), {0.81f, 0.0f});
    // Friction comes before the move, so the steps are 0.9 and 0.81, together 1.71. Moving first
    // would give 1 + 0.9 = 1.9.
    ExpectNear(FootOf(piece), {0.9f + 0.81f, 0.0f});
}

TEST(AttachToFloor, APieceThatLandsFromTheWatchedSocketMovesIntoTheFloorSocket) {
    FloorSegment& floor = MakeFloor({-10.0f, 0.0f}, {10.0f, 0.0f});
    Socket& air = MakeSocket("Air");
    // The component watches the socket on its own node, here the air socket.
    air.GetNode().AddComponent<AttachToFloor>();
    Floorer& floorer = MakeFloorer(floor);
    TestPiece& piece = MakeFloorPiece("P", {0.0f, 0.7f});
    air.Attach(&piece);
    // The piece has no current floor yet, so it stays where it was attached.
    EXPECT_EQ(air.GetFirstContent(), &piece);

    piece.GetMoveable()->SetVelocity({0.0f, -1.0f});
    // The foot goes from 0.7 to -0.3 in this step and lands; the change of socket follows within
    // the same call.
    floorer.ApplyFloorer(&piece);

    EXPECT_TRUE(air.IsEmpty());
    EXPECT_EQ(floor.GetSocket()->GetFirstContent(), &piece);
    EXPECT_EQ(FloorSegment::FindInstance(floor.GetSocket()), &floor);

    // Arriving while it stands on the floor, it goes straight on.
    air.Attach(&piece);
    // Changing sockets did not clear the current floor, so the piece is passed on during the
    // attach, without another landing.
    EXPECT_EQ(floor.GetSocket()->GetFirstContent(), &piece);
    EXPECT_TRUE(air.IsEmpty());

    auto& acceptor = Engine::Node::Create("Acceptor").AddComponent<FlooredPieceAcceptor>();
    EXPECT_EQ(acceptor.GetAcceptingSocket(&piece), floor.GetSocket());
    piece.GetFloorable()->ClearFloor();
    // The piece still sits in the floor's socket, but the acceptor goes by the current floor,
    // which has just been cleared.
    EXPECT_EQ(acceptor.GetAcceptingSocket(&piece), nullptr);
}

TEST(StartAboveFloor, LiftsAFootBelowTheFloorOntoThePointBelowTheOrigin) {
    FloorSegment& floor = MakeFloor({-10.0f, 0.0f}, {10.0f, 0.0f});
    Socket& socket = MakeSocket("Seat");
    auto& start = socket.GetNode().AddComponent<StartAboveFloor>();
    // Must be set before the first attach, since attaching is what triggers the lift.
    start.SetFloorer(&MakeFloorer(floor));
    struct Case {
        Vector2 position;
        Vector2 expected;
    };
    // The foot lies 1 below the origin.
    for (Case c :
         {Case{{2.0f, 0.5f}, {2.0f, 1.0f}}, Case{{2.0f, 1.5f}, {2.0f, 1.5f}}, Case{{12.0f, 0.5f}, {12.0f, 0.5f}}}) {
        TestPiece& piece = MakeFloorPiece("P", c.position);
        // At y = 0.5 the foot is at -0.5, so the origin is raised to 1. At 1.5 the foot is already
        // above the floor and is not pulled down. At x = 12 there is no floor below, so the piece
        // is left alone.
        socket.Attach(&piece);
        ExpectNear(piece.GetMoveable()->Position(), c.expected);
    }
}

namespace {

/// A sound object with a clip of its own, under a node of its own.
struct Sound {
    Engine::Node& Node;
    explicit Sound(const std::string& name) : Node(Engine::Node::Create(name, &Engine::Node::Create(name + "Holder"))) {
        auto& source = Node.AddComponent<Engine::AudioSource>();
        // 44100 samples at a rate of 44100 last one second, so the sound does not run out between
        // two checks.
        source.SetClip(Engine::AudioClip::FromSamples(std::vector<float>(44100, 0.1f), 1, 44100, name));
    }
    bool Playing() {
        // Looked up on each call because Sound does not add a player itself; until there is one,
        // the sound counts as not playing.
        auto* player = Node.GetComponent<KavoAudio::AudioPlayer>();
        return player && player->IsPlaying();
    }
};

}  // namespace

TEST(Floorer, PlaysTheLandingSoundOnceAndTheLiftOffSoundAtTheFirstCallAfterLeaving) {
    FloorSegment& floor = MakeFloor({-10.0f, 0.0f}, {10.0f, 0.0f});
    Floorer& floorer = MakeFloorer(floor);
    Sound land("Land");
    Sound lift("Lift");
    floorer.SetSounds(&land.Node, &lift.Node);
    TestPiece& piece = MakeFloorPiece("P", {0.0f, 0.7f});
    piece.GetMoveable()->SetVelocity({0.0f, -1.0f});

    floorer.ApplyFloorer(&piece);
    EXPECT_TRUE(land.Playing());
    EXPECT_FALSE(lift.Playing());
    // Stopped by hand so that a second start would show; otherwise the first sound would still be
    // running at the next check.
    land.Node.GetComponent<KavoAudio::AudioPlayer>()->Stop();
    floorer.ApplyFloorer(&piece);  // still floored: nothing
    EXPECT_FALSE(land.Playing());

    piece.GetMoveable()->SetVelocity({0.0f, 0.5f});
    // The move itself takes the piece off the floor. The floorer learns of it at its next call,
    // when it finds a piece it had seen floored without a floor, and plays the sound then.
    piece.GetMoveable()->ApplyVelocity();
    EXPECT_FALSE(lift.Playing());  // not at the moment it leaves
    floorer.ApplyFloorer(&piece);
    EXPECT_TRUE(lift.Playing());
    lift.Node.GetComponent<KavoAudio::AudioPlayer>()->Stop();
    floorer.ApplyFloorer(&piece);  // once only
    EXPECT_FALSE(lift.Playing());
}
