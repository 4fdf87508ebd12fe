// The slide: a block let go on its chute speeds down it and flies off its end; one taken by a finger on the way
// stays in the hand.
#include <gtest/gtest.h>

#include "playset/flooring/floorable.h"
#include "playset/motion/alignable_anchor.h"
#include "yard_fixture.h"

using KavoPlayset::Pieces::Piece;
using KavoPlayset::Sockets::Socket;
using YardPlay::Yard;

namespace {

const char* HAND = "Yard/Pan/World/Play/Hand";

// Gives each test a yard of its own, already panned to the slide, and the two steps both tests
// begin with: choosing a block and letting it go on the chute.
class YardSlide : public testing::Test {
protected:
    void SetUp() override {
        m_App.Open();
        // The opening glides the view by itself, so the pan waits until that has had time to end.
        m_App.Frames(300);
        m_App.PanTo(14.0f);
    }

    // Keeps the lawn block with the smallest distance from x = 0, the middle of the view: of
    // blocks at -3 and 2 it returns the one at 2. Returns nullptr when none lies on the lawn.
    Piece* BlockOnTheLawn() {
        Piece* nearest = nullptr;
        for (Piece* block : Yard::InPlay("Block"))
            if (block->GetSocketable()->GetSocket() == &Yard::Socket("Yard/Pan/World/Play/Ground") &&
                (!nearest || std::fabs(block->GetNode().Position().x) < std::fabs(nearest->GetNode().Position().x)))
                nearest = block;
        return nearest;
    }

    /// Carries a block to the top of the chute and lets it go there at rest.
    void LetGoAtTheTop(Piece& block) {
        m_App.Hold(1, block.GetNode(), 25);
        ASSERT_EQ(block.GetSocketable()->GetSocket(), &Yard::Socket(HAND));
        // The finger holds the block at its position, not its foot, so the target is raised by the
        // gap between them: with a gap of 0.5 the finger goes 0.7 above the top and the foot hangs
        // 0.2 over it.
        float half = block.GetNode().Position().y - block.GetFloorable()->FootAnchor()->Position().y;
        Engine::Vector2 top = Yard::Position(*Yard::Node("Yard/Pan/World/Play/Stations/Slide/Top"));
        m_App.MoveTo(1, top + Engine::Vector2(0.0f, half + 0.2f), 30);
        // Lets the carried block come to rest, so that it starts down without speed from the hand.
        m_App.Frames(50);
        m_App.Lift(1);
    }

    Yard m_App;
};

}  // namespace

// Playthrough 9.
TEST_F(YardSlide, ABlockLetGoOnTheChuteSpeedsDownAndFliesOffTheEnd) {
    Piece* block = BlockOnTheLawn();
    ASSERT_NE(block, nullptr);
    LetGoAtTheTop(*block);
    const float lip = Yard::Node("Yard/Pan/World/Play/Stations/Slide/Lip")->Position().x;
    Socket* first = block->GetSocketable()->GetSocket();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNode().Parent(), Yard::Node("Yard/Pan/World/Play/Stations/Slide"));
    float x = block->GetNode().Position().x;
    float fastest = 0.0f;
    float early = -1.0f;
    for (int frame = 0; frame < 240 && block->GetSocketable()->GetSocket() != &Yard::Socket("Yard/Pan/World/Play/Air");
         ++frame) {
        m_App.Frames(1);
        // The view stands still here, so the change in x per frame is the block's speed; an early
        // step of 0.04 asks for a fastest above 0.06.
        float step = block->GetNode().Position().x - x;
        x = block->GetNode().Position().x;
        fastest = std::max(fastest, step);
        if (frame == 10)
            early = step;
    }
    EXPECT_EQ(block->GetSocketable()->GetSocket(), &Yard::Socket("Yard/Pan/World/Play/Air")) << "it flies off";
    EXPECT_GT(fastest, early * 1.5f) << "it speeds up on the way down";
    EXPECT_GT(x, lip - 0.3f);
    for (int frame = 0;
         frame < 300 && block->GetSocketable()->GetSocket() != &Yard::Socket("Yard/Pan/World/Play/Ground"); ++frame)
        m_App.Frames(1);
    EXPECT_EQ(block->GetSocketable()->GetSocket(), &Yard::Socket("Yard/Pan/World/Play/Ground"));
    EXPECT_GT(block->GetNode().Position().x, lip);
}

TEST_F(YardSlide, ABlockTakenOnTheWayDownStaysInTheHand) {
    Piece* block = BlockOnTheLawn();
    ASSERT_NE(block, nullptr);
    LetGoAtTheTop(*block);
    m_App.Frames(12);
    // Proves the first finger has let go, so the hand can only hold the block below through the
    // second grab.
    ASSERT_NE(block->GetSocketable()->GetSocket(), &Yard::Socket(HAND));
    m_App.Hold(1, block->GetNode(), 30);
    EXPECT_EQ(block->GetSocketable()->GetSocket(), &Yard::Socket(HAND));
    m_App.Frames(60);
    EXPECT_EQ(block->GetSocketable()->GetSocket(), &Yard::Socket(HAND));
    m_App.Lift(1);
}
