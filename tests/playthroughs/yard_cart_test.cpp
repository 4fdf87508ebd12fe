// The cart between the slide and the pond: dragged along, its wheels roll with a rumble and the view goes with it; a
// block put in a seat weighs its bed down, and a finger on the block drives the cart until it pulls the block out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "playset/motion/rotatable.h"
#include "yard_fixture.h"

using KavoPlayset::Pieces::Piece;
using KavoPlayset::Sockets::Socket;
using YardPlay::Yard;

namespace {

const char* CART = "Yard/Pan/World/Play/Stations/CartTrack/Cart";

float CartX() {
    return Yard::GardenX(*Yard::Node(CART));
}

float BedY() {
    return Yard::Node(std::string(CART) + "/Bed")->LocalPosition().y;
}

float Wheel(const char* name) {
    return Yard::Node(std::string(CART) + "/" + name)->GetComponent<KavoPlayset::Core::Rotatable>()->Degrees();
}

/// The block on the lawn nearest the point.
Piece* BlockNear(Engine::Vector2 at) {
    Piece* nearest = nullptr;
    float best = 1e9f;
    for (Piece* block : Yard::InPlay("Block")) {
        if (block->GetSocketable()->GetSocket() != &Yard::Socket("Yard/Pan/World/Play/Ground"))
            continue;
        Engine::Vector2 gap = Yard::Position(block->GetNode()) - at;
        float distance = std::hypot(gap.x, gap.y);
        if (distance < best) {
            best = distance;
            nearest = block;
        }
    }
    return nearest;
}

}  // namespace

// Playthrough 10.
TEST(YardCart, DraggedItsWheelsRollAndTheViewFollowsAPassengerSagsItAndDrivesItUntilPlucked) {
    Yard app;
    app.Open();
    app.Frames(300);
    app.PanTo(20.0f);
    float home = CartX();
    float rest = BedY();

    // Dragged left by its side towards the edge of the view, it rolls and the view goes along.
    const Engine::Vector2 side(0.25f, 0.45f);  // between the blocks on the lawn in front of it
    float view = Yard::View();
    float back = 0.0f;
    float front = 0.0f;
    float lastBack = Wheel("WheelBack");
    float lastFront = Wheel("WheelFront");
    auto roll = [&] {
        back += std::remainder(Wheel("WheelBack") - lastBack, 360.0f);
        front += std::remainder(Wheel("WheelFront") - lastFront, 360.0f);
        lastBack = Wheel("WheelBack");
        lastFront = Wheel("WheelFront");
    };
    EXPECT_LT(YardPlay::Loudness("Roll"), 0.02f) << "standing, it is quiet";
    float loudest = 0.0f;
    app.Run("down 1 " + Yard::At(Yard::Position(*Yard::Node(CART)) + side) + "\nwait 3");
    for (int step = 0; step < 40; ++step) {  // the finger keeps a little ahead of the cart, as it rolls
        app.MoveTo(1, Yard::Position(*Yard::Node(CART)) + side - Engine::Vector2(0.5f, 0.0f), 2);
        roll();
        loudest = std::max(loudest, YardPlay::Loudness("Roll"));
    }
    app.Frames(30);
    roll();
    app.Lift(1);
    app.Frames(60);
    roll();
    EXPECT_LT(CartX(), home - 1.5f);
    EXPECT_GT(back, 180.0f) << "rolling left turns the wheels counter-clockwise";
    EXPECT_NEAR(back, front, 1.0f);
    EXPECT_LT(Yard::View(), view - 0.5f) << "the view follows the cart";
    EXPECT_GT(loudest, 0.1f) << "rolling, it rumbles";
    EXPECT_LT(YardPlay::Loudness("Roll"), 0.02f) << "come to rest, it is quiet again";

    // A block set in the back seat sits there and weighs the bed down.
    Socket& seat = Yard::Socket(std::string(CART) + "/Bed/SeatBack");
    Piece* block = BlockNear(Yard::Position(seat.GetNode()));
    ASSERT_NE(block, nullptr);
    app.Hold(1, block->GetNode(), 25);
    app.MoveTo(1, Yard::Position(seat.GetNode()) + Engine::Vector2(0.0f, 0.75f), 40);
    app.Frames(40);
    app.Lift(1);
    app.Frames(120);
    ASSERT_EQ(block->GetSocketable()->GetSocket(), &seat);
    EXPECT_LT(BedY(), rest - 0.05f);

    // A finger on the passenger drags the cart right along with it...
    float before = CartX();
    Engine::Vector2 at = Yard::Position(block->GetNode());
    app.Run("down 1 " + Yard::At(at) + "\nwait 3");
    app.MoveTo(1, at + Engine::Vector2(0.5f, 0.0f), 10);
    app.Frames(20);
    app.MoveTo(1, at + Engine::Vector2(0.9f, 0.0f), 10);
    app.Frames(30);
    EXPECT_GT(CartX(), before + 0.4f);
    EXPECT_EQ(block->GetSocketable()->GetSocket(), &seat);

    // ...until pulled up out of its seat; then the cart stays put.
    at = Yard::Position(block->GetNode());
    for (int step = 1; step <= 8 && block->GetSocketable()->GetSocket() == &seat; ++step)
        app.MoveTo(1, at + Engine::Vector2(0.0f, 0.2f * static_cast<float>(step)), 2);
    EXPECT_EQ(block->GetSocketable()->GetSocket(), &Yard::Socket("Yard/Pan/World/Play/Hand"));
    app.Frames(30);
    float left = CartX();
    app.MoveTo(1, at + Engine::Vector2(1.5f, 1.6f), 20);
    app.Frames(20);
    EXPECT_NEAR(CartX(), left, 0.05f);
    app.Lift(1);
}
