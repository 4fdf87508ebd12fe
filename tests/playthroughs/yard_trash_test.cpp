// The trash can at the yard's right end swallows what is put into it: the piece rises a little, sinks out of sight
// and goes back into the stock.
#include <gtest/gtest.h>

#include "playset/flooring/floorable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/pieces/piece_inventory.h"
#include "yard_fixture.h"

using KavoPlayset::Pieces::Piece;
using KavoPlayset::Sockets::Socket;
using YardPlay::Yard;

namespace {

const char* OPENING = "Yard/Pan/World/Play/Stations/Trash/Opening";

/// Carries a piece over the trash can's opening and lets it go there at rest.
void DropIntoTheTrash(Yard& app, Piece& piece) {
    app.Hold(1, piece.GetNode(), 25);
    ASSERT_EQ(piece.GetSocketable()->GetSocket(), &Yard::Socket("Yard/Pan/World/Play/Hand"));
    float half = piece.GetNode().Position().y - piece.GetFloorable()->FootAnchor()->Position().y;
    app.MoveTo(1, Yard::Position(Yard::Socket(OPENING).GetNode()) + Engine::Vector2(0.0f, half + 0.3f), 30);
    app.Frames(50);
    app.Lift(1);
}

}  // namespace

// Playthrough 11, the trash can.
TEST(YardTrash, TwoBlocksPutInRiseSinkAndGoBackIntoTheStock) {
    Yard app;
    app.Open();
    app.Frames(300);
    app.PanTo(20.0f);
    KavoPlayset::Pieces::PieceInventory* stock = app.Find<KavoPlayset::Pieces::PieceInventory>();
    ASSERT_NE(stock, nullptr);
    Socket& lawn = Yard::Socket("Yard/Pan/World/Play/Ground");
    Socket& opening = Yard::Socket(OPENING);
    const float rest = opening.GetNode().Position().y;
    for (int round = 0; round < 2; ++round) {
        Piece* block = nullptr;
        for (Piece* piece : Yard::InPlay("Block"))
            if (piece->GetSocketable()->GetSocket() == &lawn && std::fabs(piece->GetNode().Position().x) < 7.0f)
                block = piece;
        ASSERT_NE(block, nullptr) << "round " << round;
        int supply = stock->GetSupply("Block");
        DropIntoTheTrash(app, *block);
        ASSERT_EQ(block->GetSocketable()->GetSocket(), &opening) << "round " << round;
        float highest = opening.GetNode().Position().y;
        float lowest = highest;
        for (int frame = 0; frame < 180 && block->GetSocketable()->GetSocket() == &opening; ++frame) {
            app.Frames(1);
            highest = std::max(highest, opening.GetNode().Position().y);
            lowest = std::min(lowest, opening.GetNode().Position().y);
        }
        EXPECT_GT(highest, rest + 0.05f) << "it rises first";
        EXPECT_LT(lowest, rest - 0.5f) << "then sinks out of sight";
        EXPECT_EQ(stock->GetSupply("Block"), supply + 1) << "and is back in the stock";
        app.Frames(60);
        EXPECT_NEAR(opening.GetNode().Position().y, rest, 0.02f);
    }
}
