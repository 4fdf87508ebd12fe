// The trash can: a platform that rises, sinks a trashable piece out of sight and hands it back to the supply.
#include <gtest/gtest.h>

#include "playset/motion/moveable.h"
#include "playset/motion/stretchable.h"
#include "playset/pieces/props/trash_driver.h"
#include "playset/props/props_fixture.h"
#include "playset/sockets/snapping_force.h"
#include "playset/sockets/socket_snapper.h"

using KavoPlayset::Spots::Trash::TrashDriver;
using namespace PropTesting;

namespace {

// Follows one swallow through these four stretches, 1.5 seconds in all: a wait, a rise, the
// sinking and a recovery. Attaching a piece to the opening's socket sets the driver going, and at
// the end the piece leaves the socket and the platform returns to its start position. The manager
// has to exist before the driver is enabled, and one step has to pass before a piece is dropped,
// because that step records the rest position. Can does both, so the tests begin with a platform
// at rest.
constexpr float DELAY = 0.5f;
constexpr float ANTICIPATION = 0.2f;
constexpr float PRINCIPAL = 0.3f;
constexpr float RECOVERY = 0.5f;

/// A trash can whose opening sits on a platform at the driver.
struct Can {
    // Stocks two SKUs. A piece with another one, such as Stranger, is refused when it is handed
    // back.
    KavoPlayset::Pieces::PieceManager& Supply = MakeSupply({"Peel", "Ball"});
    Engine::Node& Node = Engine::Node::Create("Trash");
    // The members are initialised in the order they are declared: the opening needs Node as its
    // parent, and the platform goes on the opening's node, so socket and platform move as one.
    KavoPlayset::Sockets::Socket& Opening = MakeSocket("Opening", &Node);
    KavoPlayset::Core::Moveable& Platform = Opening.GetNode().AddComponent<KavoPlayset::Core::Moveable>();
    TrashDriver* Driver = nullptr;

    Can() {
        MakeSpotManager();
        Opening.GetNode().AddComponent<KavoPlayset::Sockets::SocketSnapper>().SetAnchorType(
            "KavoPlayset.Core.FootAnchor");
        // Held inactive so that the driver is enabled with its mass, spring and times already set.
        Node.SetActive(false);
        Node.AddComponent<KavoPlayset::Sockets::SnappingForce>();
        Driver = &Node.AddComponent<TrashDriver>();
        Driver->SetMass(1.0f);
        Driver->SetSpring(0.5f, 0.5f);
        Driver->SetTimes(DELAY, ANTICIPATION, PRINCIPAL, RECOVERY);
        Driver->SetAnticipationDistance(0.2f);
        Node.SetActive(true);
        Step();  // the start step takes the rest position
    }
    /// A piece of that SKU put in through the opening.
    TestPiece& Drop(const std::string& sku, bool trashable) {
        TestPiece& piece = MakePiece(sku, trashable);
        Opening.Attach(&piece);
        return piece;
    }
    bool Holds(TestPiece& piece) const { return Opening.Contains(&piece); }
};

}  // namespace

TEST(TrashDriver, StashesThePieceInTheFirstFrameItsTimerPassesTheWholeSwallow) {
    Can can;
    TestPiece& peel = can.Drop("Peel", true);
    float timer = 0.0f;
    int frames = 0;
    // Adds up the frame times as floats to find the first frame past 1.5 seconds. With a step of
    // 0.4, for example, the sums are 0.4, 0.8, 1.2 and 1.6, so 4 frames, and the piece must still
    // be there after 3.
    while (timer <= DELAY + ANTICIPATION + PRINCIPAL + RECOVERY) {
        timer += Engine::Time::FixedDeltaTime();
        ++frames;
    }
    Step(frames - 1);
    EXPECT_TRUE(can.Holds(peel));
    EXPECT_LT(can.Platform.LocalPosition().y, 0.0f);  // sunk below its rest
    Step();
    EXPECT_FALSE(can.Holds(peel));
    EXPECT_EQ(can.Driver->Trashable(), nullptr);
    // Exact equality: the platform is put back at its start, not left to spring towards it.
    EXPECT_EQ(can.Platform.LocalPosition(), can.Driver->StartPosition());
}

TEST(TrashDriver, APieceThatIsNotTrashableOnlyRestsThere) {
    Can can;
    TestPiece& ball = can.Drop("Ball", false);
    Step(200);
    EXPECT_TRUE(can.Holds(ball));
    EXPECT_EQ(can.Driver->TimeSinceTrashed(), 0.0f);
}

TEST(TrashDriver, TheLowestStackedPieceDropsInNextAndATrashableOneRisesAtOnce) {
    Can can;
    TestPiece& bottom = can.Drop("Peel", true);
    TestPiece& middle = MakePiece("Peel", true);
    TestPiece& top = MakePiece("Ball", false);
    // Just the bottom piece is in the opening itself; middle sits in its socket, and top in
    // middle's.
    bottom.GetSocket()->Attach(&middle);
    middle.GetSocket()->Attach(&top);
    while (can.Holds(bottom))
        Step();
    // No step lies between the loop and these checks, so middle must drop in during the same frame
    // that takes bottom away, with top still on it.
    EXPECT_TRUE(can.Holds(middle));
    EXPECT_TRUE(middle.GetSocket()->Contains(&top));
    EXPECT_EQ(can.Driver->Trashable(), &middle);
    // The timer starts at 0.5 instead of 0, so the wait counts as over and the next step begins
    // the rise.
    EXPECT_FLOAT_EQ(can.Driver->TimeSinceTrashed(), DELAY);
    Step();
    EXPECT_GT(can.Driver->TargetPosition().y, can.Driver->StartPosition().y);  // no second wait
}

TEST(TrashDriver, PullingThePieceOutMidSinkPutsThePlatformBackAtRest) {
    Can can;
    TestPiece& peel = can.Drop("Peel", true);
    Step(45);
    // Makes sure the swallow is under way, or the checks after the detach would prove nothing.
    ASSERT_NE(can.Platform.LocalPosition(), can.Driver->StartPosition());
    can.Opening.Detach(&peel);
    // Checked without a step in between: the detach itself resets the platform, the piece and the
    // timer.
    EXPECT_EQ(can.Platform.LocalPosition(), can.Driver->StartPosition());
    EXPECT_EQ(can.Driver->Trashable(), nullptr);
    EXPECT_EQ(can.Driver->TimeSinceTrashed(), 0.0f);
}

TEST(TrashDriver, ALandingPushesThePlatformDownAndTheSpringBringsItBack) {
    Can can;
    can.Driver->SetMass(2.0f);
    can.Node.GetComponent<KavoPlayset::Sockets::SnappingForce>()->OnForceAt({3.0f, -1.0f}, {0.0f, 1.0f});
    // The y of -1 divided by the mass of 2 gives -0.5; the sideways 3 has no effect on the
    // platform.
    EXPECT_EQ(can.Platform.Velocity(), Engine::Vector2(0.0f, -0.5f));
    Step();
    EXPECT_LT(can.Platform.LocalPosition().y, 0.0f);
    Step(120);
    EXPECT_NEAR(can.Platform.LocalPosition().y, 0.0f, 1e-3f);
}

TEST(TrashDriver, APieceTheSupplyRefusesStaysAndTheSwallowEnds) {
    Can can;
    TestPiece& stranger = can.Drop("Stranger", true);
    Step(120);
    EXPECT_TRUE(can.Holds(stranger));
    // The swallow lets go of the piece even though it was refused, so it is not tried again
    // without end.
    EXPECT_EQ(can.Driver->Trashable(), nullptr);
}
