// The yard's blocks under a finger: a tap leaves one be, a hold or a small pull picks it up, it is drawn in front
// of everything while held and slides along the lawn, a fling throws it; let go gently by the table it snaps on,
// three to a stack.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/depth/layer.h"
#include "playset/flooring/floorable.h"
#include "playset/motion/alignable_anchor.h"
#include "yard_fixture.h"

using KavoPlayset::Pieces::Piece;
using YardPlay::Yard;

namespace {

const char* GROUND = "Yard/Pan/World/Play/Ground";
const char* HAND = "Yard/Pan/World/Play/Hand";
const char* AIR = "Yard/Pan/World/Play/Air";

KavoPlayset::Sockets::Socket* Where(Piece& piece) {
    return piece.GetSocketable()->GetSocket();
}

/// The block on the lawn nearest the middle of the view.
Piece* BlockInView() {
    Piece* nearest = nullptr;
    for (Piece* block : Yard::InPlay("Block"))
        if (Where(*block) == &Yard::Socket(GROUND) &&
            (!nearest || std::fabs(block->GetNode().Position().x) < std::fabs(nearest->GetNode().Position().x)))
            nearest = block;
    return nearest;
}

Engine::Vector2 Foot(Piece& piece) {
    return piece.GetFloorable()->FootAnchor()->Position();
}

int Rank(Engine::Node& node) {
    return node.GetComponent<KavoUtils::Depth::Layer>()->Rank();
}

class YardBlocks : public testing::Test {
protected:
    void SetUp() override {
        m_App.Open();
        m_App.Frames(300);  // the glide is over
        m_Block = BlockInView();
        ASSERT_NE(m_Block, nullptr);
        ASSERT_LT(std::fabs(m_Block->GetNode().Position().x), 7.0f) << "a block lies in view";
    }

    Yard m_App;
    Piece* m_Block = nullptr;
};

}  // namespace

// Playthrough 2.
TEST_F(YardBlocks, ATapLeavesItAHoldOrAPullPicksItUpAndItSlidesAlongTheLawn) {
    Engine::Vector2 rest = Yard::Position(m_Block->GetNode());
    m_App.Run("tap " + Yard::At(rest) + "\nwait 10");
    EXPECT_EQ(Where(*m_Block), &Yard::Socket(GROUND));
    EXPECT_NEAR(Yard::Position(m_Block->GetNode()).x, rest.x, 1e-4f);

    // Held still for a third of a second, it comes into the hand.
    m_App.Hold(1, m_Block->GetNode(), 12);
    EXPECT_EQ(Where(*m_Block), &Yard::Socket(GROUND));
    m_App.Frames(10);
    EXPECT_EQ(Where(*m_Block), &Yard::Socket(HAND));
    // Drawn in front of every other piece.
    for (Piece* other : Engine::World::Get().FindComponents<Piece>()) {
        if (other != m_Block) {
            EXPECT_GT(Rank(m_Block->GetNode()), Rank(other->GetNode())) << other->GetNode().Name();
        }
    }
    // It follows the finger up, and along the lawn when the finger goes below it.
    m_App.MoveTo(1, rest + Engine::Vector2(1.0f, 2.0f), 20);
    m_App.Frames(30);
    EXPECT_NEAR(Yard::Position(m_Block->GetNode()).x, rest.x + 1.0f, 0.1f);
    EXPECT_NEAR(Yard::Position(m_Block->GetNode()).y, rest.y + 2.0f, 0.1f);
    m_App.MoveTo(1, {rest.x - 1.0f, -4.6f}, 20);
    m_App.Frames(30);
    EXPECT_NEAR(Foot(*m_Block).y, -3.0f, 0.02f);
    EXPECT_NEAR(Foot(*m_Block).x, rest.x - 1.0f, 0.1f);
    m_App.Lift(1);
    m_App.Frames(60);
    EXPECT_EQ(Where(*m_Block), &Yard::Socket(GROUND));

    // A pull of a tenth of a unit is enough, without waiting.
    rest = Yard::Position(m_Block->GetNode());
    m_App.Hold(1, m_Block->GetNode(), 2);
    m_App.MoveTo(1, rest + Engine::Vector2(0.3f, 0.0f), 3);
    m_App.Frames(1);
    EXPECT_EQ(Where(*m_Block), &Yard::Socket(HAND));
    m_App.Lift(1);
    m_App.Frames(60);
    EXPECT_EQ(Where(*m_Block), &Yard::Socket(GROUND));
}

TEST_F(YardBlocks, AFlingThrowsItInAnArcThatLandsOnTheLawnOnce) {
    int landings = 0;
    Engine::Connection landing = Yard::Socket(GROUND).OnDidAttach.Subscribe(
        [&landings](KavoPlayset::Sockets::Socket&, KavoPlayset::Sockets::ISocketable&) { ++landings; });
    Engine::Vector2 rest = Yard::Position(m_Block->GetNode());
    m_App.Hold(1, m_Block->GetNode(), 25);
    ASSERT_EQ(Where(*m_Block), &Yard::Socket(HAND));
    m_App.MoveTo(1, rest + Engine::Vector2(1.5f, 2.5f), 4);
    m_App.Lift(1);
    EXPECT_EQ(Where(*m_Block), &Yard::Socket(AIR));
    const float released = Yard::Position(m_Block->GetNode()).y;
    float highest = released;
    YardPlay::SoundWatch land("Land");
    for (int frame = 0; frame < 400 && Where(*m_Block) == &Yard::Socket(AIR); ++frame) {
        m_App.Frames(1);
        land.Look();
        highest = std::max(highest, Yard::Position(m_Block->GetNode()).y);
    }
    EXPECT_GT(highest, released + 0.3f) << "it rises on after the finger lets go";
    EXPECT_EQ(Where(*m_Block), &Yard::Socket(GROUND));
    EXPECT_NEAR(Foot(*m_Block).y, -3.0f, 0.02f);
    for (int frame = 0; frame < 120; ++frame) {
        m_App.Frames(1);
        land.Look();
    }
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(land.Starts, 1) << "one landing, one sound";
    Yard::Socket(GROUND).OnDidAttach.Unsubscribe(landing);
}
