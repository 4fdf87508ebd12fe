// The socket slide, which carries pieces down a Bézier path on frame time, and the socket scale spring.
#include <gtest/gtest.h>

#include <cmath>

#include "playset/rigs/bezier/bezier_dock.h"
#include "playset/rigs/bezier/bezier_renderer.h"
#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/socket_scale_spring.h"
#include "playset/sockets/socket_slide.h"

using namespace KavoPlayset::Sockets;
using namespace SocketTesting;
using Engine::Vector2;
using KavoPlayset::Rigs::BezierAnchor;

namespace {

constexpr float EPSILON = 1e-4f;

// Builds a model for the sockets the slide makes. Only the model for slide sockets gets an anchor,
// as those have a fixed progress on the path that the tests read back.
Engine::Node& Template(const std::string& name, bool withAnchor) {
    Engine::Node& node = Engine::Node::Create(name);
    // Switched off before anything is added, so that the model's own socket does not come alive in
    // the scene.
    node.SetActive(false);
    node.AddComponent<KavoUtils::Depth::Layer>();
    node.AddComponent<KavoPlayset::Core::Moveable>();
    if (withAnchor)
        node.AddComponent<BezierAnchor>();
    node.AddComponent<Socket>();
    return node;
}

/// A slide along a straight path from the origin to `end`, so that progress maps linearly onto the path.
struct Chute {
    Engine::Node& Node = Engine::Node::Create("Slide");
    SocketSlide* Slide = nullptr;
    Socket& Exit = MakeSocket("Exit");

    Chute(Vector2 end, float density, float pathLength) {
        Node.AddComponent<KavoUtils::Depth::Layer>();
        Engine::Node* controls[4];
        for (int i = 0; i < 4; ++i) {
            controls[i] = &Engine::Node::Create("Control", &Node);
            // Control points at 0, 1/3, 2/3 and 1 of the way reduce the cubic to end * t. Points
            // that were merely in line but unevenly spaced would keep the path straight and still
            // bend the progress along it.
            Vector2 at = end * (static_cast<float>(i) / 3.0f);
            controls[i]->SetLocalPosition({at.x, at.y, 0.0f});
        }
        auto& path = Node.AddComponent<KavoPlayset::Bezier::BezierRenderer>();
        path.SetControlNodes(controls[0], controls[1], controls[2], controls[3]);
        Node.AddComponent<KavoPlayset::Rigs::BezierDock>();
        Slide = &Node.AddComponent<SocketSlide>();
        Slide->SetSlidePath(&path);
        // Density and path length must be in place before the Frame() below, which lays out the
        // slide sockets from them. The acceleration may still change later, as one of the tests
        // does.
        Slide->Density = density;
        Slide->SocketPathLength = pathLength;
        Slide->Acceleration = 6.0f;
        Slide->LeftSlideSocket = &Exit;
        Slide->SlideSocketTemplate = &Template("SlideTemplate", true);
        Slide->MovingSocketTemplate = &Template("MovingTemplate", false);
        Frame();  // the slide sockets are placed before the first frame's updates
    }
    // Finds the sockets by name among the direct children and keeps child order, which the layout
    // test relies on to compare them with rising progress.
    std::vector<BezierAnchor*> SlideSockets() const {
        std::vector<BezierAnchor*> found;
        for (size_t i = 0; i < Node.ChildCount(); ++i)
            if (Node.Child(i).Name() == "SlideSocket")
                found.push_back(Node.Child(i).GetComponent<BezierAnchor>());
        return found;
    }
    // Compares within a tolerance because the progress is a computed float. A miss is recorded as
    // a failure and the first socket is returned, since a reference has to come back.
    Socket& SlideSocketAt(float progress) const {
        for (BezierAnchor* anchor : SlideSockets())
            if (std::fabs(anchor->CurveProgress() - progress) < 1e-6f)
                return *anchor->GetNode().GetComponent<Socket>();
        ADD_FAILURE() << "no slide socket at " << progress;
        return *SlideSockets().front()->GetNode().GetComponent<Socket>();
    }
    /// The x of the moving socket after the given frames, from where the ride starts.
    float Ride(TestPiece& piece, int frames) {
        SlideSocketAt(0.0f).Attach(&piece);
        // Two frames start a ride: after the first the moving socket exists, and by the end of the
        // second the ride has begun. The start is read after both, so the distance covers the
        // given frames only.
        Frame();
        Frame();
        float start = Slide->MovingSockets().front()->Position().x;
        for (int i = 0; i < frames; ++i)
            Frame();
        return std::fabs(Slide->MovingSockets().front()->Position().x - start);
    }
};

}  // namespace

// Sockets stand at 0, 1/density, 2/density and so on, strictly below the length. At density 4 and
// length 0.6 the next one, 0.75, is too far; at density 3 and length 1 the one at exactly 1 is
// left out. Density 0 must not lead to a division and gives a single socket at the start.
TEST(SocketSlide, SlideSocketsLineThePathAtTheDensityBelowItsLength) {
    struct Case {
        float density, length;
        std::vector<float> expected;
    };
    for (const Case& c : {Case{4.0f, 0.6f, {0.0f, 0.25f, 0.5f}}, Case{3.0f, 1.0f, {0.0f, 1.0f / 3.0f, 2.0f / 3.0f}},
                          Case{0.0f, 1.0f, {0.0f}}}) {
        Chute chute({10.0f, 0.0f}, c.density, c.length);
        std::vector<BezierAnchor*> sockets = chute.SlideSockets();
        ASSERT_EQ(sockets.size(), c.expected.size()) << c.density;
        for (size_t i = 0; i < sockets.size(); ++i) {
            EXPECT_NEAR(sockets[i]->CurveProgress(), c.expected[i], 1e-6f);
            EXPECT_NEAR(sockets[i]->GetNode().Position().x, 10.0f * c.expected[i], EPSILON);
        }
    }
}

TEST(SocketSlide, APieceRidesFromItsSlideSocketDownThePathAndLeavesWithTheLastMotion) {
    Chute chute({10.0f, -10.0f}, 2.0f, 1.0f);
    chute.Slide->Acceleration = 7.0f;  // so that the last step does not land exactly on the end
    chute.Slide->FinishXVelocity = 1.0f;
    chute.Slide->FinishYVelocity = 0.5f;
    TestPiece& piece = MakePiece("Piece");
    // Density 2 puts sockets at 0 and 0.5. Entering at 0.5 shows that the ride begins at the
    // piece's own socket, at x 5, and not at the top of the path.
    chute.SlideSocketAt(0.5f).Attach(&piece);
    Frame();
    Frame();
    ASSERT_EQ(chute.Slide->MovingSockets().size(), 1u);
    Socket& moving = *chute.Slide->MovingSockets().front();
    EXPECT_EQ(moving.GetNode().Name(), "Moving Socket");
    EXPECT_EQ(moving.GetFirstContent(), &piece);
    EXPECT_NEAR(moving.Position().x, 5.0f, 0.01f);  // it starts where the piece came in

    Vector2 last{0.0f};
    float lastX = 0.0f;
    // The moving socket is gone once the piece has left, so its velocity and place are noted
    // before each frame. What remains after the loop is the motion of the last step before the
    // exit.
    for (int frame = 0; frame < 600 && chute.Exit.IsEmpty(); ++frame) {
        if (!chute.Slide->MovingSockets().empty()) {
            last =
                chute.Slide->MovingSockets().front()->GetNode().GetComponent<KavoPlayset::Core::Moveable>()->Velocity();
            lastX = chute.Slide->MovingSockets().front()->Position().x;
        }
        Frame();
    }
    EXPECT_GT(lastX, 10.0f);  // the last step overshoots the end along the path's extension
    EXPECT_EQ(chute.Exit.GetFirstContent(), &piece);
    EXPECT_TRUE(chute.Slide->MovingSockets().empty());
    EXPECT_FALSE(chute.Slide->IsSliding(piece.GetSocketable()));
    EXPECT_GT(last.x, 0.0f);
    // The exit speed is that last motion scaled per axis: x by 1, y by 0.5. Different factors show
    // that the two are not mixed up.
    EXPECT_NEAR(piece.GetMoveable()->Velocity().x, last.x, 1e-6f);
    EXPECT_NEAR(piece.GetMoveable()->Velocity().y, 0.5f * last.y, 1e-6f);
}

// Both paths are 10 long and have the same acceleration, so the slope is all that differs. Each
// ride starts at rest and is measured over the same 20 frames, which makes the ratio of distances
// equal to the ratio of accelerations.
TEST(SocketSlide, SteepStretchesSpeedUpFifteenTimesFasterThanFlatOnes) {
    Chute flat({10.0f, 0.0f}, 0.0f, 1.0f);
    float flatDistance = flat.Ride(MakePiece("Flat"), 20);
    Chute steep({0.0f, -10.0f}, 0.0f, 1.0f);
    TestPiece& piece = MakePiece("Steep");
    // The steps of Ride are repeated here by hand because this path runs straight down and has to
    // be measured in y.
    steep.SlideSocketAt(0.0f).Attach(&piece);
    Frame();
    Frame();
    float start = steep.Slide->MovingSockets().front()->Position().y;
    for (int i = 0; i < 20; ++i)
        Frame();
    float steepDistance = std::fabs(steep.Slide->MovingSockets().front()->Position().y - start);
    ASSERT_GT(flatDistance, 0.0f);
    EXPECT_NEAR(steepDistance / flatDistance, 15.0f, 1e-2f);
}

TEST(SocketSlide, TakingThePieceOffTheMovingSocketEndsTheSlide) {
    Chute chute({10.0f, -10.0f}, 0.0f, 1.0f);
    Socket& hand = MakeSocket("Hand");
    TestPiece& piece = MakePiece("Piece");
    chute.Ride(piece, 5);
    EXPECT_TRUE(chute.Slide->IsSliding(piece.GetSocketable()));

    // Attaching to another socket takes the piece off the moving one. The slide must notice at
    // once, as the next two checks run before another frame.
    hand.Attach(&piece);
    EXPECT_FALSE(chute.Slide->IsSliding(piece.GetSocketable()));
    EXPECT_TRUE(chute.Slide->MovingSockets().empty());
    // A ride still going would pull the piece back or bring it to the exit during these frames.
    for (int frame = 0; frame < 300; ++frame)
        Frame();
    EXPECT_EQ(hand.GetFirstContent(), &piece);
    EXPECT_TRUE(chute.Exit.IsEmpty());
}

// Covers the gap between entering a slide socket and the start of the ride. With wait 0 the piece
// leaves before any frame has run; with wait 1 the moving socket is already there and has to be
// dropped as well.
TEST(SocketSlide, APieceTakenBeforeTheRideStartsStaysWhereItWasTaken) {
    for (int wait : {0, 1}) {  // before the moving socket is made, and after
        Chute chute({10.0f, -10.0f}, 0.0f, 1.0f);
        Socket& hand = MakeSocket("Hand");
        TestPiece& piece = MakePiece("Piece");
        chute.SlideSocketAt(0.0f).Attach(&piece);
        for (int i = 0; i < wait; ++i)
            Frame();
        hand.Attach(&piece);
        for (int frame = 0; frame < 5; ++frame)
            Frame();
        EXPECT_EQ(hand.GetFirstContent(), &piece) << wait;
        EXPECT_FALSE(chute.Slide->IsSliding(piece.GetSocketable())) << wait;
        EXPECT_TRUE(chute.Slide->MovingSockets().empty()) << wait;
        // Looks among the nodes too, since an emptied list alone would not show a moving socket
        // left behind in the scene.
        EXPECT_EQ(chute.Node.Find("Moving Socket"), nullptr) << wait;
        // Back on the slide, it rides again.
        chute.SlideSocketAt(0.0f).Attach(&piece);
        Frame();
        Frame();
        EXPECT_EQ(chute.Slide->MovingSockets().size(), 1u) << wait;
    }
}

// The piece enters two slide sockets before a frame runs. The first entry already counts as
// sliding, so the second must not add another moving socket.
TEST(SocketSlide, APieceAlreadySlidingIsNotStartedAgain) {
    Chute chute({10.0f, -10.0f}, 2.0f, 1.0f);
    TestPiece& piece = MakePiece("Piece");
    chute.SlideSocketAt(0.0f).Attach(&piece);
    chute.SlideSocketAt(0.5f).Attach(&piece);
    Frame();
    Frame();
    EXPECT_EQ(chute.Slide->MovingSockets().size(), 1u);
}

// A scale of 0 is raised to 0.01. From rest the first step gains (1 - 0.01) * 0.2 = 0.198 and the
// scale becomes 0.01 + 0.198 = 0.208. The damping acts on the speed carried over from before, here
// 0; applied to the new speed it would leave 0.1386. The later steps check that the spring settles
// at 1.
TEST(SocketScaleSpring, GrowsTheSocketBackWithADampedStep) {
    Socket& socket = MakeSocket("Spawn");
    auto& spring = socket.GetNode().AddComponent<SocketScaleSpring>();
    spring.SetStiffness(0.2f);
    spring.SetDamping(0.3f);
    spring.SetScale(0.0f);
    EXPECT_FLOAT_EQ(spring.Scale(), 0.01f);
    spring.UpdateSpring();
    EXPECT_NEAR(spring.Velocity, 0.198f, 1e-6f);
    EXPECT_NEAR(spring.Scale(), 0.208f, 1e-6f);
    for (int step = 0; step < 200; ++step)
        spring.UpdateSpring();
    EXPECT_NEAR(spring.Scale(), 1.0f, 1e-3f);
}
