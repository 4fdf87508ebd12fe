// The pond: a piece thrown into its water is caught where it falls and floats; a block sinks after a while and goes
// back into the stock, a boat bobs and stays.
#include <gtest/gtest.h>

#include "playset/pieces/piece_inventory.h"
#include "yard_fixture.h"

using KavoPlayset::Pieces::Piece;
using KavoPlayset::Sockets::Socket;
using YardPlay::Yard;

namespace {

Piece* OnTheLawn(const std::string& sku) {
    Piece* nearest = nullptr;
    for (Piece* piece : Yard::InPlay(sku))
        if (piece->GetSocketable()->GetSocket() == &Yard::Socket("Yard/Pan/World/Play/Ground") &&
            (!nearest || std::fabs(piece->GetNode().Position().x) < std::fabs(nearest->GetNode().Position().x)))
            nearest = piece;
    return nearest;
}

/// Picks a piece up, carries it over the middle of the pond, between its lily pads, and tosses it up a little there.
void TossIntoThePond(Yard& app, Piece& piece) {
    app.Hold(1, piece.GetNode(), 25);
    ASSERT_EQ(piece.GetSocketable()->GetSocket(), &Yard::Socket("Yard/Pan/World/Play/Hand"));
    Engine::Vector2 pond = Yard::Position(*Yard::Node("Yard/Pan/World/Play/Stations/Pond"));
    app.MoveTo(1, {pond.x, pond.y + 2.5f}, 30);
    app.Frames(30);
    app.MoveTo(1, {pond.x, pond.y + 3.2f}, 2);
    app.Lift(1);
}

bool InThePond(Piece& piece) {
    Socket* socket = piece.GetSocketable()->GetSocket();
    return socket && socket->GetNode().Parent() == Yard::Node("Yard/Pan/World/Play/Stations/Pond/Floats");
}

}  // namespace

// Playthrough 11, the pond.
TEST(YardPond, ATossedBlockIsCaughtFloatsAndSinksAndATossedBoatBobsAndStays) {
    Yard app;
    app.Open();
    app.Frames(300);
    app.PanTo(18.5f);
    auto* stock = app.Find<KavoPlayset::Pieces::PieceInventory>();
    ASSERT_NE(stock, nullptr);
    const float left = Yard::Node("Yard/Pan/World/Play/Stations/Pond")->Position().x - 1.9f;
    const float right = left + 3.8f;

    Piece* block = OnTheLawn("Block");
    ASSERT_NE(block, nullptr);
    int supply = stock->GetSupply("Block");
    TossIntoThePond(app, *block);
    for (int frame = 0; frame < 240 && !InThePond(*block); ++frame)
        app.Frames(1);
    ASSERT_TRUE(InThePond(*block)) << "caught by the water, not "
                                   << block->GetSocketable()->GetSocket()->GetNode().Path();
    EXPECT_GT(block->GetNode().Position().x, left);
    EXPECT_LT(block->GetNode().Position().x, right);
    for (int frame = 0; frame < 600 && block->GetSocketable()->GetSocket(); ++frame)
        app.Frames(1);
    EXPECT_EQ(block->GetSocketable()->GetSocket(), nullptr) << "it sank";
    EXPECT_EQ(stock->GetSupply("Block"), supply + 1) << "and is back in the stock";

    Piece* boat = OnTheLawn("Boat");
    ASSERT_NE(boat, nullptr);
    TossIntoThePond(app, *boat);
    for (int frame = 0; frame < 240 && !InThePond(*boat); ++frame)
        app.Frames(1);
    ASSERT_TRUE(InThePond(*boat));
    float highest = -100.0f, lowest = 100.0f;
    for (int frame = 0; frame < 600; ++frame) {
        app.Frames(1);
        highest = std::max(highest, boat->GetNode().Position().y);
        lowest = std::min(lowest, boat->GetNode().Position().y);
    }
    EXPECT_TRUE(InThePond(*boat)) << "a boat never sinks";
    EXPECT_GT(highest - lowest, 0.02f) << "it bobs";
}
