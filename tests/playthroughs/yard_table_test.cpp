// The table under the awning: a block let go gently near one of its three places snaps on, one let go fast falls
// past; the left place takes a stack of three and no more, and lifting the bottom block lifts the stack.
#include <gtest/gtest.h>

#include <cmath>

#include "playset/flooring/floorable.h"
#include "playset/motion/alignable_anchor.h"
#include "yard_fixture.h"

using KavoPlayset::Pieces::Piece;
using KavoPlayset::Sockets::Socket;
using YardPlay::Yard;

namespace {

const char* GROUND = "Yard/Pan/World/Play/Ground";
const char* TABLE_LEFT = "Yard/Pan/World/Play/Stations/Table/Left";
const char* TABLE_RIGHT = "Yard/Pan/World/Play/Stations/Table/Right";

Socket* Where(Piece& piece) {
    return piece.GetSocketable()->GetSocket();
}

/// The blocks on the lawn in view, nearest the middle of the view first.
std::vector<Piece*> BlocksOnTheLawn() {
    std::vector<Piece*> blocks;
    for (Piece* block : Yard::InPlay("Block"))
        if (Where(*block) == &Yard::Socket(GROUND) && std::fabs(block->GetNode().Position().x) < 7.5f)
            blocks.push_back(block);
    std::sort(blocks.begin(), blocks.end(), [](Piece* a, Piece* b) {
        return std::fabs(a->GetNode().Position().x) < std::fabs(b->GetNode().Position().x);
    });
    return blocks;
}

class YardTable : public testing::Test {
protected:
    void SetUp() override {
        m_App.Open();
        m_App.Frames(300);
        m_App.PanTo(-7.0f);
    }

    /// Picks a block up, carries it so that its foot hangs the given height over a world point, waits for it to
    /// come to rest there, and lets go.
    void PutDown(Piece& block, Engine::Vector2 point, float height) {
        m_App.Hold(1, block.GetNode(), 25);
        ASSERT_EQ(Where(block), &Yard::Socket("Yard/Pan/World/Play/Hand"));
        float half = block.GetNode().Position().y - block.GetFloorable()->FootAnchor()->Position().y;
        m_App.MoveTo(1, point + Engine::Vector2(0.0f, half + height), 30);
        m_App.Frames(60);
        m_App.Lift(1);
        m_App.Frames(60);
    }

    Yard m_App;
};

}  // namespace

// Playthrough 3.
TEST_F(YardTable, AGentleDropSnapsOnAFastOneFallsPastAndTheLeftPlaceStacksThree) {
    std::vector<Piece*> blocks = BlocksOnTheLawn();
    ASSERT_GE(blocks.size(), 4u);
    Socket& left = Yard::Socket(TABLE_LEFT);
    ASSERT_TRUE(left.IsEmpty());

    // Gently, within reach of the left place: it snaps on, its foot on the place.
    PutDown(*blocks[0], Yard::Position(left.GetNode()), 0.5f);
    EXPECT_EQ(Where(*blocks[0]), &left);
    EXPECT_NEAR(blocks[0]->GetFloorable()->FootAnchor()->Position().x, left.GetNode().Position().x, 1e-3f);

    // Two more go on top; a fourth finds no place there and falls to the lawn.
    for (int i = 1; i < 4; ++i) {
        Engine::Vector2 top = Yard::Position(left.GetNode()) + Engine::Vector2(0.0f, static_cast<float>(i));
        PutDown(*blocks[i], top, 0.3f);
    }
    EXPECT_EQ(left.NestedChildCount(), 3);
    EXPECT_EQ(Where(*blocks[3]), &Yard::Socket(GROUND));

    // Lifting the bottom block lifts the whole stack.
    m_App.Hold(1, blocks[0]->GetNode(), 25);
    Socket& hand = Yard::Socket("Yard/Pan/World/Play/Hand");
    EXPECT_EQ(Where(*blocks[0]), &hand);
    EXPECT_EQ(hand.NestedChildCount(), 3);
    EXPECT_TRUE(left.IsEmpty());
    m_App.MoveTo(1, Yard::Position(blocks[0]->GetNode()) + Engine::Vector2(1.0f, 1.0f), 20);
    m_App.Frames(20);
    EXPECT_EQ(hand.NestedChildCount(), 3);

    // Let go fast over the right place, it flies on past it.
    Socket& right = Yard::Socket(TABLE_RIGHT);
    const int before = right.NestedChildCount();
    m_App.MoveTo(1, Yard::Position(right.GetNode()) + Engine::Vector2(0.0f, 1.0f), 3);
    m_App.Lift(1);
    m_App.Frames(240);
    EXPECT_EQ(right.NestedChildCount(), before);
    EXPECT_EQ(Where(*blocks[0]), &Yard::Socket(GROUND));
}
