// The yard's creatures at play: the walker answers a tap once however fast the taps come, sits on the bench with its
// legs splayed and still, and the flyer beats its wings on its perch and nowhere else.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/rigs/bird/bird_wing.h"
#include "playset/rigs/rigs/motion_reactors.h"
#include "playset/rigs/toggles/toggle.h"
#include "yard_fixture.h"

using KavoPlayset::Pieces::Piece;
using KavoPlayset::Sockets::Socket;
using YardPlay::Yard;

namespace {

/// The walker that the right opening view lays out, by the perch.
Piece* RightWalker() {
    for (Piece* walker : Yard::InPlay("Walker"))
        if (Yard::GardenX(walker->GetNode()) > 0.0f)
            return walker;
    return nullptr;
}

KavoPlayset::Core::RotationSpring& Leg(const Piece& walker, const std::string& name) {
    return *walker.GetNode().Find("Art/Rig/Legs/" + name)->GetComponent<KavoPlayset::Core::RotationSpring>();
}

void Tap(Yard& app, const Piece& piece) {
    app.Run("down 1 " + Yard::At(Yard::Position(piece.GetNode())) + "\nwait 2\nup 1");
}

/// Carries a piece by a finger to a point and lets it go there gently.
void Carry(Yard& app, const Piece& piece, Engine::Vector2 to) {
    app.Hold(1, piece.GetNode(), 25);
    app.MoveTo(1, to, 40);
    app.Frames(40);
    app.Lift(1);
    app.Frames(60);
}

float WingBeat(const Piece& flyer) {
    float most = 0.0f;
    for (auto* flapper : flyer.GetNode().GetComponentsInChildren<KavoPlayset::Rigs::Bird::BirdWingFlapper>())
        most = std::max(most, flapper->Amount());
    return most;
}

}  // namespace

// Playthrough 7: two taps 0.2 s apart give one reaction; one after the pause between reactions gives the next.
TEST(YardCreatures, TwoQuickTapsOnTheWalkerGiveOneReaction) {
    Yard app;
    app.Open();
    app.Frames(300);
    app.PanTo(6.4f);
    Piece* walker = RightWalker();
    ASSERT_NE(walker, nullptr);
    ASSERT_EQ(Yard::StateOf(*walker), "Idle");
    auto* head = walker->GetNode().Find("Art/Rig/Head")->GetComponent<KavoPlayset::Core::Rotatable>();

    int reactions = 0;
    std::string last = Yard::StateOf(*walker);
    float sway = 0.0f;
    auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            app.Frames(1);
            std::string now = Yard::StateOf(*walker);
            if (now != last && now == "Poke")
                ++reactions;
            last = now;
            sway = std::max(sway, std::fabs(head->Degrees()));
        }
    };
    Tap(app, *walker);
    watch(7);  // the second tap lands 0.2 s after the first
    Tap(app, *walker);
    watch(20);
    EXPECT_EQ(reactions, 1);
    EXPECT_LT(sway, 1.0f) << "nor a shake of the head";

    // Half a second on, while its face is still pulled, a tap shakes its head instead.
    Tap(app, *walker);
    watch(30);
    EXPECT_EQ(reactions, 1);
    EXPECT_GT(sway, 2.0f);
}

// Playthrough 7: on the bench the walker sits with its legs splayed out and locked; the cushion shows it.
TEST(YardCreatures, OnTheBenchTheWalkersLegsSplayAndLock) {
    Yard app;
    app.Open();
    app.Frames(300);
    app.PanTo(4.0f);
    Piece* walker = RightWalker();
    ASSERT_NE(walker, nullptr);
    EXPECT_FLOAT_EQ(Leg(*walker, "LegFront").RestAngle(), 0.0f);
    auto* cushion = Yard::Node("Yard/Pan/World/Play/Stations/Bench/Cushion");
    ASSERT_NE(cushion, nullptr);
    EXPECT_TRUE(cushion->Find("Plump")->ActiveInHierarchy());

    Socket& seat = Yard::Socket("Yard/Pan/World/Play/Stations/Bench/Seat");
    Carry(app, *walker, Yard::Position(seat.GetNode()) + Engine::Vector2(0.0f, 0.9f));
    ASSERT_EQ(walker->GetSocketable()->GetSocket(), &seat);
    EXPECT_GT(Leg(*walker, "LegFront").RestAngle(), 30.0f) << "the front leg splays forward";
    EXPECT_LT(Leg(*walker, "LegBack").RestAngle(), -30.0f) << "the back leg splays back";
    for (auto* reactor :
         walker->GetNode().Find("Art/Rig/Legs")->GetComponentsInChildren<KavoPlayset::Rigs::RotatingMotionReactor>())
        EXPECT_FALSE(reactor->Enabled()) << "locked legs do not swing";
    EXPECT_TRUE(cushion->Find("Dented")->ActiveInHierarchy());

    // Lifted off, it stands on its legs again.
    Carry(app, *walker, Yard::Position(seat.GetNode()) + Engine::Vector2(2.2f, -0.5f));
    EXPECT_NE(walker->GetSocketable()->GetSocket(), &seat);
    EXPECT_FLOAT_EQ(Leg(*walker, "LegFront").RestAngle(), 0.0f);
    EXPECT_TRUE(cushion->Find("Plump")->ActiveInHierarchy());
}

// Playthrough 7: the flyer beats its wings on the perch, and folds them when taken off it.
TEST(YardCreatures, TheFlyerFlapsOnlyOnItsPerch) {
    Yard app;
    app.Open();
    app.Frames(300);
    app.PanTo(5.3f);
    std::vector<Piece*> flyers = Yard::InPlay("Flyer");
    ASSERT_EQ(flyers.size(), 1u);
    Piece& flyer = *flyers[0];
    Socket& bar = Yard::Socket("Yard/Pan/World/Play/Stations/Perch/Bar");
    ASSERT_EQ(flyer.GetSocketable()->GetSocket(), &bar);
    EXPECT_GT(WingBeat(flyer), 0.5f);

    Carry(app, flyer, Yard::Position(bar.GetNode()) + Engine::Vector2(-1.5f, -4.0f));
    ASSERT_EQ(flyer.GetSocketable()->GetSocket(), &Yard::Socket("Yard/Pan/World/Play/Ground"));
    app.Frames(60);
    EXPECT_LT(WingBeat(flyer), 0.05f);

    Carry(app, flyer, Yard::Position(bar.GetNode()) + Engine::Vector2(0.0f, 0.6f));
    ASSERT_EQ(flyer.GetSocketable()->GetSocket(), &bar);
    app.Frames(60);
    EXPECT_GT(WingBeat(flyer), 0.5f);
}

// The time of day: a tap on the sun brings the night with a chime, the sun setting as the moon and the stars come out,
// and the walkers fall asleep; a tap on the moon brings the day back and wakes them.
TEST(YardCreatures, ATapOnTheSunBringsTheNightAndPutsTheWalkersToSleepTheMoonBringsTheDay) {
    Yard app;
    app.Open();
    app.Frames(300);
    Engine::Node& sun = *Yard::Node("Yard/Pan/World/Sky/Sun");
    Engine::Node& moon = *Yard::Node("Yard/Pan/World/Sky/Moon");
    auto* night = Yard::Node("Yard/Pan/World/Sky/Night")->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(night, nullptr);
    EXPECT_LT(night->SharedMaterial()->GetColor().a, 0.01f);
    std::vector<Piece*> walkers = Yard::InPlay("Walker");
    ASSERT_EQ(walkers.size(), 2u);

    // Each tap chimes, going down for the night and up for the day.
    YardPlay::SoundWatch dusk("Night");
    YardPlay::SoundWatch dawn("Day");
    auto listen = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            app.Frames(1);
            dusk.Look();
            dawn.Look();
        }
    };
    app.Run("down 1 " + Yard::At(Yard::Position(sun)) + "\nwait 2\nup 1");
    listen(300);
    EXPECT_EQ(dusk.Starts, 1);
    EXPECT_EQ(dawn.Starts, 0);
    EXPECT_GT(night->SharedMaterial()->GetColor().a, 0.99f);
    EXPECT_LT(Yard::Position(sun).y, -4.0f) << "the sun has set";
    EXPECT_GT(Yard::Position(moon).y, 2.0f) << "the moon is up";
    for (Piece* walker : walkers)
        EXPECT_EQ(Yard::StateOf(*walker), "Sleep");

    app.Run("down 1 " + Yard::At(Yard::Position(moon)) + "\nwait 2\nup 1");
    listen(300);
    EXPECT_EQ(dusk.Starts, 1);
    EXPECT_EQ(dawn.Starts, 1);
    EXPECT_LT(night->SharedMaterial()->GetColor().a, 0.01f);
    EXPECT_GT(Yard::Position(sun).y, 2.0f);
    for (Piece* walker : walkers)
        EXPECT_EQ(Yard::StateOf(*walker), "Idle");
}
