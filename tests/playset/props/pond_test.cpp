// Ponds: pieces float on sprung floats, trashable ones sink and go back to the supply, thrown ones are caught.
#include <gtest/gtest.h>

#include "playset/motion/moveable.h"
#include "playset/pieces/props/water/pond_driver.h"
#include "playset/props/props_fixture.h"
#include "playset/sockets/snapping_force.h"
#include "playset/sockets/socket_snapper.h"

using namespace KavoPlayset::Spots::Water;
using namespace PropTesting;

namespace {

/// A pond from x -5 to 5 with its water line at 0, one float at x 0 and an under-water socket at y -1.
struct Pond {
    // Members are initialised in the order they are declared, so a parent must stand above the
    // nodes created under it: Node before Floats and Under, Floats before Float.
    KavoPlayset::Pieces::PieceManager& Supply = MakeSupply({"Boot", "Duck"});
    Engine::Node& Node = Engine::Node::Create("Pond");
    Engine::Node& Floats = Engine::Node::Create("Floats", &Node);
    KavoPlayset::Sockets::Socket& Float = MakeSocket("Float", &Floats);
    KavoPlayset::Sockets::Socket& Under = MakeSocket("Under", &Node, {0.0f, -1.0f});
    Engine::Node& Clonable = Engine::Node::Create("ClonableFloat");
    PondDriver* Driver = nullptr;
    PondSocketDriver* Sockets = nullptr;

    // Floats is switched off while its driver is added and given its spring, sinking and template,
    // and switched on once all are set. The template for copies stays off for good, as it is not a
    // float in use itself.
    Pond() {
        MakeSpotManager();
        Float.GetNode().AddComponent<KavoPlayset::Core::Moveable>();
        Float.GetNode().AddComponent<KavoPlayset::Sockets::SocketSnapper>().SetAnchorType(
            "KavoPlayset.Core.FootAnchor");
        Clonable.SetActive(false);
        Clonable.AddComponent<KavoUtils::Depth::Layer>();
        Clonable.AddComponent<KavoPlayset::Core::Moveable>();
        Clonable.AddComponent<KavoPlayset::Sockets::Socket>();
        Floats.AddComponent<KavoUtils::Depth::Layer>();
        Floats.SetActive(false);
        Floats.AddComponent<KavoPlayset::Sockets::SnappingForce>();
        Sockets = &Floats.AddComponent<PondSocketDriver>();
        Sockets->SetSpring(1.0f, 0.01f, 0.1f, 0.2f);
        Sockets->SetSinking(1.0f, 0.1f, &Under, 2.0f);
        Sockets->SetClonablePondSocket(&Clonable);
        Floats.SetActive(true);
        Driver = &Node.AddComponent<PondDriver>();
        Driver->SetBounds(-5.0f, 5.0f, 0.0f);
    }
    // Local to Floats, which stays at the origin, so 0 is the resting height and a negative y is
    // how far the float has sagged.
    Engine::Vector2 FloatAt() const {
        return Float.GetNode().GetComponent<KavoPlayset::Core::Moveable>()->LocalPosition();
    }

    /// A catcher on the shore that hands what is thrown from it to this pond; enabled again once it knows its
    /// sockets, as a loaded scene's would start.
    void Catcher(KavoPlayset::Sockets::Socket& shore, KavoPlayset::Sockets::Socket& air) {
        auto& catcher = shore.GetNode().AddComponent<AttachToPond>();
        catcher.SetSockets(&shore, &air);
        catcher.SetPondDriver(Driver);
        catcher.SetEnabled(false);
        catcher.SetEnabled(true);
    }
};

}  // namespace

TEST(Pond, APieceThatIsNotTrashableFloatsForever) {
    Pond pond;
    TestPiece& duck = MakePiece("Duck");
    pond.Float.Attach(&duck);
    // Ten seconds, far past the one-second sinking delay and long enough for the bobbing to die
    // down to within 0.001 of the balance point.
    Step(600);
    EXPECT_TRUE(pond.Float.Contains(&duck));
    EXPECT_LT(pond.FloatAt().y, 0.0f);  // sagging under its weight, balanced by the spring
    EXPECT_NEAR(pond.FloatAt().y, -0.1f, 1e-3f);
}

TEST(Pond, ATrashablePieceSinksOnlyAfterItsDelayThenGoesUnderAndBackToTheSupply) {
    Pond pond;
    TestPiece& boot = MakePiece("Boot", true);
    pond.Float.Attach(&boot);
    float start = Engine::Time::FixedTime();
    // 40 frames are about 0.67 seconds and the 30 that follow make it about 1.17, one check on
    // each side of the one-second delay. The assertion confirms on the fixed clock that the first
    // check really falls within it.
    Step(40);
    ASSERT_LE(Engine::Time::FixedTime() - start, 1.0f);
    EXPECT_FALSE(pond.Sockets->IsSinking(&pond.Float));
    Step(30);
    EXPECT_TRUE(pond.Sockets->IsSinking(&pond.Float));
    // The frame limit turns a piece that never goes under into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 600 && !pond.Under.Contains(&boot); ++i)
        Step();
    EXPECT_TRUE(pond.Under.Contains(&boot));
    EXPECT_EQ(pond.Sockets->FloatOf(&pond.Float), nullptr);  // emptied: at rest and out of use
    EXPECT_EQ(pond.FloatAt().y, 0.0f);
    for (int i = 0; i < 600 && pond.Under.Contains(&boot); ++i)
        Step();
    EXPECT_EQ(boot.GetSocketable()->GetSocket(), nullptr);
    // The boot was made directly and not drawn from the pool of 5, so its return brings the supply
    // to 6.
    EXPECT_EQ(pond.Supply.GetInventorySupply("Boot"), 6);
}

TEST(Pond, APieceOnASinkingOneTakesItsPlaceAndFloats) {
    Pond pond;
    TestPiece& boot = MakePiece("Boot", true);
    TestPiece& duck = MakePiece("Duck");
    pond.Float.Attach(&boot);
    // GetSocket() on a piece is the socket on its own top; the socket that holds the piece is
    // reached through GetSocketable()->GetSocket().
    boot.GetSocket()->Attach(&duck);
    for (int i = 0; i < 900 && !pond.Under.Contains(&boot); ++i)
        Step();
    ASSERT_TRUE(pond.Under.Contains(&boot));
    EXPECT_TRUE(pond.Float.Contains(&duck));
    EXPECT_FALSE(pond.Sockets->IsSinking(&pond.Float));
    // Ten more seconds, to show that the duck did not take over the boot's sinking along with its
    // place.
    Step(600);
    EXPECT_TRUE(pond.Float.Contains(&duck));
}

TEST(Pond, TwoTrashablesSinkOneAfterTheOtherOnTheFirstOnesTime) {
    Pond pond;
    TestPiece& lower = MakePiece("Boot", true);
    TestPiece& upper = MakePiece("Boot", true);
    pond.Float.Attach(&lower);
    lower.GetSocket()->Attach(&upper);
    for (int i = 0; i < 900 && !pond.Under.Contains(&lower); ++i)
        Step();
    // The upper piece has to be on the float at this point, or the count below would start from
    // the wrong moment.
    ASSERT_TRUE(pond.Float.Contains(&upper));
    // No second delay: the upper one follows well within the second the first one waited.
    int frames = 0;
    while (pond.Float.Contains(&upper) && frames < 600) {
        Step();
        ++frames;
    }
    // A fresh one-second delay would by itself take about 60 frames, so fewer than 40 shows that
    // the upper piece did not wait again.
    EXPECT_LT(frames, 40);
    EXPECT_FALSE(pond.Float.Contains(&upper));
}

TEST(Pond, AFingerTakingAFloatingPieceResetsItsFloat) {
    Pond pond;
    TestPiece& duck = MakePiece("Duck");
    pond.Float.Attach(&duck);
    Step(30);
    ASSERT_LT(pond.FloatAt().y, 0.0f);
    // No frame runs between this call and the checks, so the float has to be put back to rest by
    // the detaching itself and not by a later driver pass.
    pond.Float.Detach(&duck);
    EXPECT_EQ(pond.FloatAt().y, 0.0f);
    EXPECT_EQ(pond.Sockets->FloatOf(&pond.Float), nullptr);
}

// Follows one throw from start to end: the move from the shore socket to the air socket marks it,
// crossing the water line at 0 triggers the catch, and emptying the copy leads to its removal. The
// catch happens within SetPosition, as no frame is run before it is checked.
TEST(Pond, AThrownPieceFallingIntoTheWaterIsCaughtInACopyThatGoesAFrameAfterItIsEmptied) {
    Pond pond;
    KavoPlayset::Sockets::Socket& shore = MakeSocket("Shore", nullptr, {-8.0f, 2.0f});
    KavoPlayset::Sockets::Socket& air = MakeSocket("Air");
    pond.Catcher(shore, air);
    TestPiece& duck = MakePiece("Duck", false, true, {-8.0f, 2.0f});
    shore.Attach(&duck);
    air.Attach(&duck);  // thrown
    KavoPlayset::Core::Moveable& body = *duck.GetMoveable();
    body.SetPosition({2.0f, 0.5f});
    ASSERT_EQ(duck.GetSocketable()->GetSocket(), &air);
    body.SetPosition({2.0f, -0.1f});  // into the water
    KavoPlayset::Sockets::Socket* copy = duck.GetSocketable()->GetSocket();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &air);
    // The copy takes its x from the piece but its y from the water line, not from the -0.1 the
    // piece had reached.
    EXPECT_NEAR(copy->Position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(copy->Position().y, 0.0f, 1e-5f);
    // The reference turns false once the socket is destroyed, which a plain pointer could not
    // show. The copy must survive the Detach call that empties it and be gone two frames later.
    Engine::Ref<KavoPlayset::Sockets::Socket> kept(copy);
    copy->Detach(&duck);
    EXPECT_TRUE(kept);
    Step(2);
    EXPECT_FALSE(kept);
}

TEST(Pond, ACopyOfAnOccupiedPondSocketStartsEmpty) {
    Pond pond;
    TestPiece& duck = MakePiece("Duck");
    pond.Float.Attach(&duck);
    // Makes the occupied float itself the template. Attached pieces sit below their socket's node,
    // so a plain copy of that node would bring a second duck with it.
    pond.Sockets->SetClonablePondSocket(&pond.Float.GetNode());
    TestPiece& boot = MakePiece("Boot", false, true, {3.0f, -0.5f});
    pond.Sockets->TemporarilySocketPiece(&boot);
    KavoPlayset::Sockets::Socket* copy = boot.GetSocketable()->GetSocket();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &pond.Float);
    EXPECT_EQ(copy->Count(), 1);
    auto carried = copy->GetNode().GetComponentsInChildren<KavoPlayset::Sockets::Socketable>(true);
    ASSERT_EQ(carried.size(), 1u);  // the boot alone: no copy of the duck rides along
    EXPECT_EQ(&carried[0]->GetNode(), &boot.GetNode());
    EXPECT_EQ(pond.Float.GetFirstContent(), &duck);
    // An emptied copy would be gone by now; this one still holds the boot, so it stays.
    Step(2);
    EXPECT_EQ(copy->GetFirstContent(), &boot);
}

TEST(Pond, AFingerCatchingAThrownPieceBeforeTheWaterLeavesItAlone) {
    Pond pond;
    KavoPlayset::Sockets::Socket& shore = MakeSocket("Shore");
    KavoPlayset::Sockets::Socket& air = MakeSocket("Air");
    KavoPlayset::Sockets::Socket& hand = MakeSocket("Hand");
    pond.Catcher(shore, air);
    TestPiece& duck = MakePiece("Duck", false, true, {-8.0f, 2.0f});
    shore.Attach(&duck);
    air.Attach(&duck);
    // Moving on from the air socket to the hand ends the throw, so the later move below the water
    // line must not trigger a catch.
    hand.Attach(&duck);
    duck.GetMoveable()->SetPosition({0.0f, -0.5f});
    EXPECT_EQ(duck.GetSocketable()->GetSocket(), &hand);
}
