// The cupboard's sliding panels and the pinwheel: a tapped panel heads for its farther stop, and behind a shut panel
// nothing snaps onto a shelf or can be picked up; a finger circling the pinwheel turns it, never faster than
// 15 degrees a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "playset/flooring/floorable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/rotatable.h"
#include "playset/pieces/props/sliding_panel.h"
#include "yard_fixture.h"

using KavoPlayset::Pieces::Piece;
using KavoPlayset::Sockets::Socket;
using KavoPlayset::Spots::Common::SlidingPanel;
using YardPlay::Yard;

namespace {

const char* CUPBOARD = "Yard/Pan/World/Play/Stations/Cupboard/";
const char* HAND = "Yard/Pan/World/Play/Hand";

SlidingPanel& Panel(const std::string& name) {
    return *Yard::Node(CUPBOARD + name)->GetComponent<SlidingPanel>();
}

float Along(SlidingPanel& panel) {
    return panel.GetNode().LocalPosition().x;
}

/// A block on the lawn in view, nearest the given x.
Piece* BlockNear(float x) {
    Piece* nearest = nullptr;
    for (Piece* block : Yard::InPlay("Block"))
        if (block->GetSocketable()->GetSocket() == &Yard::Socket("Yard/Pan/World/Play/Ground") &&
            (!nearest || std::fabs(block->GetNode().Position().x - x) < std::fabs(nearest->GetNode().Position().x - x)))
            nearest = block;
    return nearest;
}

/// Carries a piece so that its foot hangs a little over a world point, and lets it go there at rest.
void PutDown(Yard& app, Piece& piece, Engine::Vector2 point) {
    app.Hold(1, piece.GetNode(), 25);
    ASSERT_EQ(piece.GetSocketable()->GetSocket(), &Yard::Socket(HAND));
    float half = piece.GetNode().Position().y - piece.GetFloorable()->FootAnchor()->Position().y;
    app.MoveTo(1, point + Engine::Vector2(0.0f, half + 0.3f), 30);
    app.Frames(50);
    app.Lift(1);
    app.Frames(90);
}

class YardCupboard : public testing::Test {
protected:
    void SetUp() override {
        m_App.Open();
        m_App.Frames(300);
        m_App.PanTo(-3.0f);
    }
    Yard m_App;
};

}  // namespace

// Playthroughs 3 (the shut panel) and 8 (a tap on a panel).
TEST_F(YardCupboard, ATappedPanelHeadsForItsFartherStopAndAShutOneHidesTheShelf) {
    SlidingPanel& left = Panel("PanelLeft");
    SlidingPanel& right = Panel("PanelRight");
    ASSERT_NEAR(Along(left), -0.725f, 1e-3f) << "the left panel starts shut";
    ASSERT_NEAR(Along(right), 2.175f, 1e-3f) << "the right one open";

    // Behind the shut left panel, a block let go over the shelf does not snap on.
    Socket& shelfLeft = Yard::Socket(std::string(CUPBOARD) + "ShelfLeft");
    Piece* block = BlockNear(shelfLeft.GetNode().Position().x);
    ASSERT_NE(block, nullptr);
    PutDown(m_App, *block, Yard::Position(shelfLeft.GetNode()));
    EXPECT_TRUE(shelfLeft.IsEmpty());

    // On the open right shelf it does.
    Socket& shelfRight = Yard::Socket(std::string(CUPBOARD) + "ShelfRight");
    block = BlockNear(shelfRight.GetNode().Position().x);
    ASSERT_NE(block, nullptr);
    PutDown(m_App, *block, Yard::Position(shelfRight.GetNode()));
    ASSERT_EQ(block->GetSocketable()->GetSocket(), &shelfRight);

    // A tap sends the right panel to its farther stop, shut in front of the block; then the block cannot be held.
    m_App.Run("tap " + Yard::At(Yard::Position(right.GetNode()) + Engine::Vector2(0.0f, 2.0f)));
    float travelled = Along(right);
    for (int frame = 0; frame < 240 && !(right.IsStopped() && frame > 10); ++frame) {
        m_App.Frames(1);
        travelled = std::min(travelled, Along(right));
    }
    EXPECT_NEAR(Along(right), 0.725f, 0.02f);
    EXPECT_TRUE(right.IsStopped());
    m_App.Hold(1, block->GetNode(), 40);
    EXPECT_EQ(block->GetSocketable()->GetSocket(), &shelfRight);
    m_App.Lift(1);
    m_App.Frames(10);

    // Tapped again, from its shut stop, it heads back for the open one, and the block can be taken out.
    m_App.Run("tap " + Yard::At(Yard::Position(right.GetNode()) + Engine::Vector2(0.0f, 2.0f)));
    m_App.Frames(240);
    EXPECT_NEAR(Along(right), 2.175f, 0.02f);
    m_App.Hold(1, block->GetNode(), 40);
    EXPECT_EQ(block->GetSocketable()->GetSocket(), &Yard::Socket(HAND));
    m_App.Lift(1);
}

/// Circles a wheel's hub with a finger, three fast turns counter-clockwise, twelve frames a turn, and checks that the
/// wheel turns the same way, never faster than its limit, hums while it turns, and spins on slowing once let go.
static void CircleTheWheel(const std::string& path, float radius, float limit, const std::string& sound) {
    Yard app;
    app.Open();
    app.Frames(300);
    auto& wheel = *Yard::Node(path)->GetComponent<KavoPlayset::Core::Rotatable>();
    app.PanTo(Yard::GardenX(wheel.GetNode()));
    Engine::Vector2 hub = Yard::Position(wheel.GetNode());
    EXPECT_LT(YardPlay::Loudness(sound), 0.02f) << "still, it is quiet";
    app.Run("down 1 " + Yard::At(hub + Engine::Vector2(radius, 0.0f)));
    float fastest = 0.0f;
    float loudest = 0.0f;
    float turned = 0.0f;
    float last = wheel.Degrees();
    for (int step = 1; step <= 36; ++step) {
        float angle = 2.0f * 3.14159265f * static_cast<float>(step) / 12.0f;
        app.MoveTo(1, hub + radius * Engine::Vector2(std::cos(angle), std::sin(angle)), 1);
        float delta = std::remainder(wheel.Degrees() - last, 360.0f);
        fastest = std::max(fastest, std::fabs(delta));
        turned += delta;
        last = wheel.Degrees();
        loudest = std::max(loudest, YardPlay::Loudness(sound));
    }
    app.Lift(1);
    EXPECT_GT(turned, 90.0f) << "counter-clockwise circling turns it counter-clockwise";
    EXPECT_LE(fastest, limit + 1e-3f);
    EXPECT_GT(loudest, 0.1f) << "turning, it hums";
    // Let go, it spins on and slows.
    app.Frames(30);
    float spin = std::fabs(wheel.AngularVelocity());
    EXPECT_GT(spin, 0.0f);
    app.Frames(60);
    EXPECT_LT(std::fabs(wheel.AngularVelocity()), spin);
}

// Playthrough 8, the pinwheel.
TEST(YardPinwheel, AFingerCirclingItTurnsItAtMostFifteenDegreesAFrame) {
    CircleTheWheel("Yard/Pan/World/Play/Stations/Pinwheel/Wheel", 0.6f, 15.0f, "Spin");
}

// Playthrough 8, the fan beside the pinwheel: turned the same way, with a lower limit.
TEST(YardPinwheel, AFingerCirclingTheFanBesideItTurnsItsSailsAtMostTwelveDegreesAFrame) {
    CircleTheWheel("Yard/Pan/World/Play/Stations/Fan/Sails", 1.0f, 12.0f, "Whirr");
}

// Playthrough 8, the lamp.
TEST(YardLamp, ATouchOnTheLanternShowsTheNextPictureAndStillPansTheYard) {
    Yard app;
    app.Open();
    app.Frames(300);
    app.PanTo(3.5f);
    Engine::Node& pictures = *Yard::Node("Yard/Pan/World/Play/Stations/Lamp/Lantern/Pictures");
    auto shown = [&pictures] {
        int index = -1;
        for (size_t i = 0; i < pictures.ChildCount(); ++i)
            if (pictures.Child(i).ActiveSelf())
                index = index < 0 ? static_cast<int>(i) : 99;
        return index;
    };
    ASSERT_EQ(shown(), 0);
    YardPlay::SoundWatch click("Click");
    Engine::Vector2 lantern = Yard::Position(*Yard::Node("Yard/Pan/World/Play/Stations/Lamp/Lantern"));
    for (int tap = 1; tap <= 4; ++tap) {
        app.Run("tap " + Yard::At(lantern));
        for (int frame = 0; frame < 5; ++frame) {
            app.Frames(1);
            click.Look();
        }
        EXPECT_EQ(shown(), tap % 4);
    }
    EXPECT_EQ(click.Starts, 4);
    // A drag that starts on the lantern still pans the yard, and shows the next picture.
    float view = Yard::View();
    app.Run("down 1 " + Yard::At(lantern));
    app.MoveTo(1, lantern + Engine::Vector2(3.0f, 0.0f), 20);
    app.Run("wait 10");
    app.Lift(1);
    EXPECT_LT(Yard::View(), view - 2.0f);
    EXPECT_EQ(shown(), 1);
}

// Playthrough 8, the spring ride.
TEST(YardRide, APulledSeatFollowsTheFingerHalfAUnitAtMostAndSpringsBack) {
    Yard app;
    app.Open();
    app.Frames(300);
    app.PanTo(11.0f);
    auto& seat = *Yard::Node("Yard/Pan/World/Play/Stations/Ride/Seat")->GetComponent<KavoPlayset::Core::Rotatable>();
    auto tip = [&seat] { return seat.Position() + seat.RadialVector(); };
    const Engine::Vector2 rest = tip();
    Engine::Vector2 grip = seat.Position() + Engine::Vector2(0.0f, 0.8f);
    app.Run("down 1 " + Yard::At(grip) + "\nwait 2");
    app.MoveTo(1, grip + Engine::Vector2(3.0f, 0.0f), 20);
    float farthest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        app.Frames(1);
        farthest = std::max(farthest, glm::distance(tip(), rest));
    }
    EXPECT_GT(farthest, 0.2f) << "it leans after the finger";
    EXPECT_LT(farthest, 0.75f) << "but only a little way";
    app.Lift(1);
    app.Frames(240);
    EXPECT_LT(glm::distance(tip(), rest), 0.03f) << "and springs back";
}
