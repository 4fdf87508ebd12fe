// Creatures in the pooping socket drop a poop some time after enough meals; it falls, lands and joins the socket.
#include <set>

#include "pieces_fixture.h"
#include "playset/flooring/floorable.h"
#include "playset/flooring/floorer.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/dropper.h"
#include "playset/pieces/eating/eating_mouth.h"
#include "playset/pieces/pooping/poop_driver.h"
#include "playset/sockets/socket_fixture.h"

using namespace KavoPlayset::Pieces;
using namespace KavoPlayset::Pooping;
using KavoPlayset::Sockets::Socket;
using PieceTesting::MakePiece;
using PieceTesting::MakeSocket;

namespace {

/// A nest over a floor at y = 0, where a cat that carries its pooping observer eats and poops; poop pieces stand
/// on the floor by their feet.
struct Nest {
    PieceTesting::Stock stock;
    // Members are initialised in declaration order, so Place has to stay above Seat, and Cat above
    // Driver, because each later one uses the earlier.
    Engine::Node& Place = Engine::Node::Create("Place");
    Socket& Seat = MakeSocket("Seat", &Place, {0.0f, 2.0f});
    Piece& Cat = MakePiece("Cat", "Cat", nullptr, true, {0.0f, 2.0f});
    PoopDriver& Driver = Cat.GetNode().AddComponent<PoopDriver>();
    // Set at the end of the constructor body, so Feed works only on a finished nest.
    EatingMouth* Mouth = nullptr;

    // The rarity is the number of meals needed for a poop, and the delay is the time in seconds
    // between the meal and the drop.
    explicit Nest(int rarity, float delay) {
        Engine::Node& poops = Engine::Node::Create("Poops", &stock.InventoryNode);
        // The poop entry and its template must stand under the inventory node before stock.Open()
        // is called below. The supply of 2 is the number the tests count down from.
        poops.AddComponent<PieceInventoryEntry>().SetSupply(2);
        Piece& poop = MakePiece("Poop", "Poop", &poops);
        Engine::Node& foot = Engine::Node::Create("Foot", &poop.GetNode());
        // With the foot 0.2 below the origin, a poop standing on the floor at y = 0 has its origin
        // at y = 0.2.
        foot.SetLocalPosition({0.0f, -0.2f, 0.0f});
        foot.AddComponent<KavoPlayset::Core::FootAnchor>();
        poop.GetNode().AddComponent<KavoPlayset::Core::Alignable>();
        poop.GetNode().AddComponent<KavoPlayset::Flooring::Floorable>();
        stock.Open();

        auto& floor = SocketTesting::MakeFloor({-10.0f, 0.0f}, {10.0f, 0.0f});
        auto& dropper = Place.AddComponent<KavoPlayset::Core::Dropper>();
        dropper.SetGravity(0.05f);
        auto& floorer = Place.AddComponent<KavoPlayset::Flooring::Floorer>();
        floorer.SetFloor(&floor);
        Driver.SetPlace(&Seat, &dropper, &floorer);
        Driver.SetPoopers(&PieceTesting::MakeList("Poopers", {"Cat"}), "Poop", rarity);
        // Launch speed 0.1 with both angles 0 sends the poop straight down, which makes its
        // starting velocity (0, -0.1).
        Driver.SetLaunch(delay, 0.1f, 0.0f, 0.0f);
        Cat.GetNode().AddComponent<PoopingEatObserver>();

        Engine::Node& butt = Engine::Node::Create("Butt", &Cat.GetNode());
        // Set off from the cat's centre so that a poop starting at x = -0.5 can be told from one
        // starting at the cat's origin.
        butt.SetLocalPosition({-0.5f, -0.3f, 0.0f});
        butt.AddComponent<KavoPlayset::Core::ButtAnchor>();
        Cat.GetNode().AddComponent<KavoPlayset::Core::Alignable>();
        Mouth = &Engine::Node::Create("Mouth", &Cat.GetNode()).AddComponent<EatingMouth>();
    }
    void Feed() { Mouth->Eat(MakePiece("Fish", "Fish")); }
    // The cat is in the seat as well, so contents are counted by name. Something that is no piece
    // casts to null, which NameOf turns into "none".
    int PoopsInSeat() const {
        int count = 0;
        for (auto* piece : Seat.GetContents())
            count += NameOf(dynamic_cast<IPiece*>(piece)) == "Poop";
        return count;
    }
    static std::string NameOf(const IPiece* piece) { return PieceTesting::NameOf(piece); }
};

}  // namespace

// Meals one and two only raise the count. The third reaches the rarity of 3 and, with no delay,
// releases the poop within the same Feed call and sets the count back to 0.
TEST(PoopDriver, EveryThirdMealInTheSeatDropsAPoopThatFallsToTheFloorAndJoinsTheSeat) {
    Nest nest(3, 0.0f);
    nest.Seat.Attach(&nest.Cat);
    nest.Feed();
    nest.Feed();
    EXPECT_TRUE(nest.Driver.Poops().empty());
    nest.Feed();
    ASSERT_EQ(nest.Driver.Poops().size(), 1u);
    EXPECT_EQ(nest.Driver.EatCount(&nest.Cat), 0);
    // Fetched now because the driver drops the poop from its set on landing, while the last check
    // still needs the piece.
    IPiece* poop = nest.Driver.Poops().begin()->Get();
    EXPECT_NEAR(poop->GetMoveable()->Position().x, -0.5f, 1e-4f);  // from the cat's rear
    EXPECT_NEAR(poop->GetMoveable()->Velocity().y, -0.1f, 1e-5f);

    // Stops as soon as the poop has landed; the limit of 60 frames, one second, keeps a poop that
    // does not land from hanging the test.
    for (int i = 0; i < 60 && !nest.Driver.Poops().empty(); ++i)
        PieceTesting::Frame();
    EXPECT_TRUE(nest.Driver.Poops().empty());
    EXPECT_EQ(nest.PoopsInSeat(), 1);
    EXPECT_TRUE(KavoPlayset::Flooring::FloorableUtil::IsFloored(poop));
}

// Three meals outside the seat bring the count to 3 without a drop. The fourth, in the seat, makes
// it 4, so the rule is "at least 3": neither an exact match nor a multiple of 3 would fire here.
TEST(PoopDriver, MealsEatenElsewhereCountAndTheFirstMealInTheSeatAfterThemPoops) {
    Nest nest(3, 0.0f);
    for (int i = 0; i < 3; ++i)
        nest.Feed();
    EXPECT_TRUE(nest.Driver.Poops().empty());
    EXPECT_EQ(nest.Driver.EatCount(&nest.Cat), 3);
    nest.Seat.Attach(&nest.Cat);
    nest.Feed();
    EXPECT_EQ(nest.Driver.Poops().size(), 1u);
}

TEST(PoopDriver, ACreatureLiftedOutDuringTheDelayDropsNothingAndThePoopGoesBack) {
    Nest nest(1, 0.5f);
    nest.Seat.Attach(&nest.Cat);
    nest.Feed();
    // The poop is taken from the inventory at the meal, not at the drop, so the supply is down
    // from 2 to 1 during the delay.
    EXPECT_EQ(nest.stock.Manager.GetInventorySupply("Poop"), 1);
    nest.Seat.Detach(&nest.Cat);
    // Sixty frames make one second, well past the delay of 0.5.
    for (int i = 0; i < 60; ++i)
        PieceTesting::Frame();
    EXPECT_TRUE(nest.Driver.Poops().empty());
    EXPECT_EQ(nest.stock.Manager.GetInventorySupply("Poop"), 2);
    EXPECT_EQ(nest.Driver.EatCount(&nest.Cat), 1);  // only a poop that drops clears the count
}

TEST(PoopDriver, LaunchAnglesSwingFromStraightDownToEitherSide) {
    Nest nest(1, 0.0f);
    // A range from 90 to 90 leaves only the side to chance. Measured from straight down, 90
    // degrees at speed 2 gives (2, 0) or (-2, 0).
    nest.Driver.SetLaunch(0.0f, 2.0f, 90.0f, 90.0f);
    std::set<int> sides;
    for (int i = 0; i < 40; ++i) {
        Engine::Vector2 velocity = nest.Driver.RandomPoopVelocity();
        EXPECT_NEAR(std::abs(velocity.x), 2.0f, 1e-5f);
        EXPECT_NEAR(velocity.y, 0.0f, 1e-5f);
        sides.insert(velocity.x > 0.0f ? 1 : -1);
    }
    // If both sides are equally likely, 40 draws landing on one side has a chance of about one in
    // 550 billion.
    EXPECT_EQ(sides.size(), 2u);
}
