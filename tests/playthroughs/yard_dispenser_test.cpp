// The dispensers at the yard's left end: a piece pulled out far enough comes away, and the next grows in a second
// later, two regular pieces and then a treat; once the blocks run out the block dispenser stays empty until a block
// goes back into the stock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playset/pieces/piece_manager.h"
#include "playset/sockets/socket_scale_spring.h"
#include "yard_fixture.h"

using KavoPlayset::Pieces::Piece;
using YardPlay::Yard;

namespace {

const char* SLOT = "Yard/Pan/World/Play/Stations/BlockDispenser/Slot";

Piece* InSlot() {
    return Yard::FirstIn(SLOT);
}

/// Steps until the slot holds a piece, for at most the given frames; the frames waited, or -1.
int AwaitPiece(Yard& app, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (InSlot())
            return frame;
        app.Frames(1);
    }
    return InSlot() ? limit : -1;
}

}  // namespace

// Playthrough 4.
TEST(YardDispenser, APulledPieceIsFollowedASecondLaterByTheNextRegularRegularTreat) {
    Yard app;
    app.Open();
    app.Frames(300);
    app.PanTo(-16.0f);
    ASSERT_GE(AwaitPiece(app, 120), 0);
    std::vector<std::string> order;
    int outOfStock = -1;
    for (int pull = 0; pull < 16; ++pull) {
        Piece* piece = InSlot();
        if (!piece) {
            outOfStock = pull;
            break;
        }
        order.push_back(piece->SKU());
        Engine::Vector2 from = Yard::Position(piece->GetNode());
        // A short pull leaves it where it is.
        app.Run("down 1 " + Yard::At(from) + "\nwait 2");
        app.MoveTo(1, from + Engine::Vector2(0.0f, 0.3f), 6);
        EXPECT_EQ(InSlot(), piece);
        // Far enough, it comes away with the finger, and is let go on the lawn.
        int detached = -1;
        for (int step = 1; step <= 10 && detached < 0; ++step) {
            app.MoveTo(1, from + Engine::Vector2(0.15f, 0.1f) * static_cast<float>(step), 1);
            if (InSlot() != piece)
                detached = app.Driver->Summary().Frames;
        }
        ASSERT_GE(detached, 0) << "pull " << pull;
        app.MoveTo(1, {from.x + 3.0f + 0.4f * static_cast<float>(pull % 6), -2.5f}, 10);
        app.Lift(1);
        // The next grows in a second after the last came away, counted in fixed steps of 0.02 s, one a frame: from
        // nothing, under the slot's spring.
        if (AwaitPiece(app, 200) < 0) {
            outOfStock = pull + 1;
            break;
        }
        int waited = app.Driver->Summary().Frames - detached;
        EXPECT_GE(waited, 50) << "pull " << pull;
        EXPECT_LE(waited, 53) << "pull " << pull;
        auto* spring = Yard::Node(SLOT)->GetComponent<KavoPlayset::Sockets::SocketScaleSpring>();
        EXPECT_LT(spring->Scale(), 0.5f);
        app.Frames(60);
        EXPECT_NEAR(spring->Scale(), 1.0f, 0.05f);
    }
    ASSERT_GE(order.size(), 4u);  // what the stagings leave of the stock of twelve
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], i % 3 == 2 ? "Star" : "Block") << i;

    // Out of blocks, the slot stays empty; a block back in the stock comes out of it again.
    ASSERT_GT(outOfStock, 0) << "the blocks never ran out";
    app.Frames(180);
    EXPECT_EQ(InSlot(), nullptr);
    std::vector<Piece*> blocks = Yard::InPlay("Block");
    ASSERT_FALSE(blocks.empty());
    ASSERT_TRUE(KavoPlayset::Pieces::PieceManager::Instance()->StashPiece(blocks.front()));
    ASSERT_GE(AwaitPiece(app, 120), 0);
    EXPECT_EQ(InSlot()->SKU(), "Block");
}
