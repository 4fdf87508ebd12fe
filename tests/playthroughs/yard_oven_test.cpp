// The oven bakes what is left in it: a dough wearing the hat goes in, the oven hums, and a moment later a bun comes
// out wearing the same hat.
#include <gtest/gtest.h>

#include "playset/flooring/floorable.h"
#include "playset/motion/alignable_anchor.h"
#include "yard_fixture.h"

using KavoPlayset::Pieces::Piece;
using KavoPlayset::Sockets::Socket;
using YardPlay::Yard;

namespace {

const char* SLOT = "Yard/Pan/World/Play/Stations/Oven/Slot";

Piece* PieceOf(KavoPlayset::Sockets::ISocketable* socketable) {
    return dynamic_cast<Piece*>(socketable);
}

}  // namespace

// Playthrough 5.
TEST(YardOven, ADoughWearingTheHatComesOutABunWearingTheHat) {
    Yard app;
    app.Open();
    app.Frames(300);
    app.PanTo(-9.5f);
    Socket& place = Yard::Socket("Yard/Pan/World/Play/Stations/Table/Right");
    Piece* dough = PieceOf(place.GetFirstContent());
    ASSERT_NE(dough, nullptr);
    ASSERT_EQ(dough->SKU(), "Dough");
    Piece* hat = PieceOf(dough->GetSocket()->GetFirstContent());
    ASSERT_NE(hat, nullptr);
    ASSERT_EQ(hat->SKU(), "Hat");

    // Carried with its hat to the oven's mouth and let go there gently, it goes in.
    Socket& slot = Yard::Socket(SLOT);
    app.Hold(1, dough->GetNode(), 25);
    ASSERT_EQ(dough->GetSocketable()->GetSocket(), &Yard::Socket("Yard/Pan/World/Play/Hand"));
    float half = dough->GetNode().Position().y - dough->GetFloorable()->FootAnchor()->Position().y;
    app.MoveTo(1, Yard::Position(slot.GetNode()) + Engine::Vector2(0.0f, half + 0.3f), 30);
    app.Frames(50);
    YardPlay::SoundWatch hum("Oven");
    YardPlay::SoundWatch ding("Ding");
    app.Lift(1);
    app.Frames(2);
    hum.Look();
    ASSERT_EQ(slot.GetFirstContent(), dough);
    EXPECT_EQ(hum.Starts, 1);

    // A moment later the dough is gone back into the stock and a bun sits there, wearing the hat.
    int frames = 0;
    while (frames < 200 && slot.GetFirstContent() == dough) {
        app.Frames(1);
        ding.Look();
        ++frames;
    }
    EXPECT_GE(frames, 70) << "it bakes for a while";
    Piece* bun = PieceOf(slot.GetFirstContent());
    ASSERT_NE(bun, nullptr);
    EXPECT_EQ(bun->SKU(), "Bun");
    EXPECT_EQ(bun->GetSocket()->GetFirstContent(), hat);
    EXPECT_EQ(dough->GetSocketable()->GetSocket(), nullptr);
    app.Frames(5);
    ding.Look();
    EXPECT_EQ(ding.Starts, 1);
}
