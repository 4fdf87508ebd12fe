// Feeding: which mouth an edible piece is offered to, and what the edible socket does with it.
#include <gtest/gtest.h>

#include "platform/physics/box_collider_2d.h"
#include "playset/pieces/eating/eating.h"
#include "playset/pieces/piece_inventory.h"
#include "playset/pieces/piece_manager.h"
#include "playset/rigs/looking/look_target.h"
#include "playset/sockets/edible_piece_socket.h"
#include "playset/sockets/socket_blocker.h"
#include "playset/sockets/socket_fixture.h"

using namespace KavoPlayset::Sockets;
using namespace KavoPlayset::Eating;
using namespace SocketTesting;
using Engine::Vector2;

namespace {

/// A mouth at its node, in the eater map above it, that remembers what it ate.
class TestMouth final : public Engine::Component, public IEater {
public:
    static void Describe(Engine::Schema<TestMouth>&) {}
    Vector2 Position() const override { return Vector2(GetNode().Position()); }
    // Null when the node has no layer, which is why Feeding::Mouth adds one before the mouth
    // itself.
    KavoUtils::Depth::Layer* MouthLayer() const override { return GetNode().GetComponent<KavoUtils::Depth::Layer>(); }
    KavoUtils::Depth::Layer* SplatLayer() const override { return nullptr; }
    // Keeps the pointer and leaves the food alone, so whatever happens to the piece afterwards is
    // the socket's doing.
    void Eat(IEdible& edible) override { Eaten.push_back(&edible); }
    std::vector<IEdible*> Eaten;
};

/// Where a mouth should meet the piece.
class TestLookTarget final : public Engine::Component, public KavoPlayset::Looking::ILookTarget {
public:
    static void Describe(Engine::Schema<TestLookTarget>&) {}
    Vector2 Position() const override { return Vector2(GetNode().Position()); }
    bool IsActive() const override { return true; }
};

// Wires the acceptor, which picks a mouth, to the edible socket, which feeds it. The members are
// initialised in the order they are declared, so Depth must stay before its two maps and Belly
// before Edible.
struct Feeding {
    Engine::Node& Depth = Engine::Node::Create("Depth");
    EaterMap& Map = Depth.AddComponent<EaterMap>();
    SocketBlockerMap& Blockers = Depth.AddComponent<SocketBlockerMap>();
    Socket& Belly = MakeSocket("Belly");
    EdiblePieceSocket& Edible = Belly.GetNode().AddComponent<EdiblePieceSocket>();
    EdiblePieceAcceptor& Acceptor = Engine::Node::Create("Acceptor").AddComponent<EdiblePieceAcceptor>();

    Feeding() {
        Depth.AddComponent<KavoUtils::Depth::Layer>();
        // The tests rely on a reach of 1 and a speed limit of 0.5: a mouth 0.7 away is taken and
        // one 2.5 away is not, and a piece moving at 0.6 is refused.
        Acceptor.Set(0, 1.0f, 0.5f);
        Acceptor.SetMaps(&Edible, &Map, &Blockers);
    }
    TestMouth& Mouth(const std::string& name, Vector2 position, Engine::Node* parent = nullptr) {
        Engine::Node& node = Engine::Node::Create(name, parent ? parent : &Depth);
        // Sets x and y and writes the node's own z back, so placing a mouth does not change its
        // depth.
        node.SetPosition({position.x, position.y, node.Position().z});
        node.AddComponent<KavoUtils::Depth::Layer>();
        auto& mouth = node.AddComponent<TestMouth>();
        // The mouth is entered in the map by hand, so one parented to a piece instead of Depth is
        // a candidate too.
        Map.AddPoint(&mouth);
        return mouth;
    }
    /// An edible piece at the origin whose look target lies at `target`.
    TestPiece& Food(Vector2 target = {0.0f, 0.0f}) {
        TestPiece& piece = MakePiece("Food", 1.0f, true);
        piece.Edible = true;
        // Pieces made here share one Sku, so the stock's model and the food that is eaten later
        // are of the same kind.
        piece.Sku = "Apple";
        // As a child of the piece's node, the look target travels with the food when a test moves
        // it.
        Engine::Node& look = Engine::Node::Create("Look", &piece.GetNode());
        look.SetPosition({target.x, target.y, 0.0f});
        look.AddComponent<TestLookTarget>();
        return piece;
    }
};

}  // namespace

ENGINE_REGISTER(TestMouth, "Tests.TestMouth");
ENGINE_REGISTER(TestLookTarget, "Tests.TestLookTarget");

TEST(EdiblePieceAcceptor, TheNearerMouthFromTheLookTargetWinsAndBlockedOrCarriedMouthsArePassedOver) {
    Feeding feeding;
    TestMouth& left = feeding.Mouth("Left", {-0.5f, 0.0f});
    feeding.Mouth("Right", {0.5f, 0.0f});
    // The piece's origin is 0.5 from both mouths, so the look target decides: from -0.2 the left
    // mouth is 0.3 away and the right one 0.7.
    TestPiece& food = feeding.Food({-0.2f, 0.0f});
    // The query has a side effect the tests depend on: besides returning the socket, it leaves the
    // chosen mouth in the edible socket as its eater.
    EXPECT_EQ(feeding.Acceptor.GetAcceptingSocket(&food), &feeding.Belly);
    EXPECT_EQ(feeding.Edible.Eater(), &left);

    // A blocker in front of the left mouth that does not let it eat.
    Engine::Node& wall = Engine::Node::Create("Wall", &feeding.Depth);
    wall.SetPosition({-0.5f, 0.0f, wall.Position().z});
    wall.AddComponent<KavoUtils::Depth::Layer>();
    // Centred on the left mouth, the box spans x from -0.7 to -0.3 and leaves the right mouth at
    // 0.5 uncovered.
    wall.AddComponent<Engine::BoxCollider2D>().SetSize({0.4f, 0.4f});
    auto& blocker = wall.AddComponent<SocketBlocker>();
    // The socket is still offered because the right mouth, 0.7 away, is within reach; what changes
    // is the eater.
    EXPECT_EQ(feeding.Acceptor.GetAcceptingSocket(&food), &feeding.Belly);
    EXPECT_NE(feeding.Edible.Eater(), &left);
    blocker.SetAllowsEating(true);
    EXPECT_EQ(feeding.Acceptor.GetAcceptingSocket(&food), &feeding.Belly);
    EXPECT_EQ(feeding.Edible.Eater(), &left);

    // A mouth that rides on the food itself is no candidate.
    Feeding alone;
    TestPiece& carrier = alone.Food();
    // The mouth sits exactly on the look target, at distance 0, so neither reach nor speed can
    // explain the refusal.
    alone.Mouth("Own", {0.0f, 0.0f}, &carrier.GetNode());
    EXPECT_EQ(alone.Acceptor.GetAcceptingSocket(&carrier), nullptr);
}

TEST(EdiblePieceAcceptor, FastInedibleOrLonelyPiecesAreNotOfferedAndTheEaterIsClearedEachTime) {
    Feeding feeding;
    TestMouth& mouth = feeding.Mouth("Mouth", {0.5f, 0.0f});
    TestPiece& food = feeding.Food();
    EXPECT_EQ(feeding.Acceptor.GetAcceptingSocket(&food), &feeding.Belly);
    EXPECT_EQ(feeding.Edible.Eater(), &mouth);

    food.GetMoveable()->SetVelocity({0.6f, 0.0f});
    EXPECT_EQ(feeding.Acceptor.GetAcceptingSocket(&food), nullptr);
    // A refusal must also drop the mouth found by the query before it, or a later attach would
    // feed a mouth that is no longer valid.
    EXPECT_EQ(feeding.Edible.Eater(), nullptr);
    // Back at rest, so the next refusal can come from the edible flag alone.
    food.GetMoveable()->SetVelocity({0.0f, 0.0f});

    food.Edible = false;
    EXPECT_EQ(feeding.Acceptor.GetAcceptingSocket(&food), nullptr);
    food.Edible = true;
    // The look target moves along to x = 3, which is 2.5 from the mouth and beyond the reach of 1.
    food.GetMoveable()->SetPosition({3.0f, 0.0f});
    EXPECT_EQ(feeding.Acceptor.GetAcceptingSocket(&food), nullptr);
}

// Feeding takes two steps in a fixed order: the acceptor's query arms the edible socket with a
// mouth, and the attach then feeds it, drops the rider and stashes the food, all before Attach
// returns.
TEST(EdiblePieceSocket, FeedsTheMouthDropsTheRiderWithTheFoodsSpeedAndStashesTheFood) {
    Feeding feeding;
    Socket& table = MakeSocket("Table");
    feeding.Edible.SetDetachedPieceSocket(&table);
    Engine::Node& managerNode = Engine::Node::Create("Pieces");
    auto& manager = managerNode.AddComponent<KavoPlayset::Pieces::PieceManager>();
    Engine::Node& inventory = Engine::Node::Create("Inventory", &managerNode);
    Engine::Node& entry = Engine::Node::Create("Apples", &inventory);
    auto& apples = entry.AddComponent<KavoPlayset::Pieces::PieceInventoryEntry>();
    apples.SetSupply(3);
    TestPiece& model = feeding.Food();
    model.GetNode().SetParent(&entry, true);
    // Added last, when the entry, its supply and its model are already in place below the node.
    inventory.AddComponent<KavoPlayset::Pieces::PieceInventory>();
    int stashed = 0;
    manager.OnStashed.Subscribe([&](KavoPlayset::Pieces::IPiece&) { ++stashed; });

    TestMouth& mouth = feeding.Mouth("Mouth", {0.5f, 0.0f});
    TestPiece& food = feeding.Food();
    TestPiece& cherry = MakePiece("Cherry");
    // The cherry rides in the food's own socket, so it has to be moved out before the food is
    // stashed.
    food.GetSocket()->Attach(&cherry);
    // About 0.22 in length, which is under the speed limit of 0.5. The cherry is given no speed of
    // its own, so what it has later came from the food.
    food.GetMoveable()->SetVelocity({0.1f, -0.2f});
    ASSERT_EQ(feeding.Acceptor.GetAcceptingSocket(&food), &feeding.Belly);

    feeding.Belly.Attach(&food);

    EXPECT_EQ(mouth.Eaten, (std::vector<IEdible*>{&food}));
    EXPECT_EQ(table.GetFirstContent(), &cherry);
    EXPECT_NEAR(cherry.GetMoveable()->Velocity().x, 0.1f, 1e-6f);
    EXPECT_NEAR(cherry.GetMoveable()->Velocity().y, -0.2f, 1e-6f);
    EXPECT_TRUE(feeding.Belly.IsEmpty());
    // The eaten apple goes back into stock: 3 + 1 = 4.
    EXPECT_EQ(apples.Supply(), 4);
    EXPECT_EQ(stashed, 1);
    EXPECT_TRUE(food.GetNode().IsChildOf(entry));

    // Armed once: the next attach feeds nobody.
    TestPiece& more = feeding.Food();
    // No query precedes this attach, and the first feeding used up the eater, so the piece stays
    // as ordinary content.
    feeding.Belly.Attach(&more);
    EXPECT_EQ(mouth.Eaten.size(), 1u);
    EXPECT_EQ(feeding.Belly.GetFirstContent(), &more);
}

TEST(EdiblePieceSocket, FoodOfAKindNobodyStocksStaysInTheSocket) {
    Feeding feeding;
    Engine::Node& managerNode = Engine::Node::Create("Pieces");
    managerNode.AddComponent<KavoPlayset::Pieces::PieceManager>();
    // The inventory has no entries, so there is no stock for an Apple to return to.
    Engine::Node::Create("Inventory", &managerNode).AddComponent<KavoPlayset::Pieces::PieceInventory>();
    TestMouth& mouth = feeding.Mouth("Mouth", {0.5f, 0.0f});
    TestPiece& food = feeding.Food();
    ASSERT_EQ(feeding.Acceptor.GetAcceptingSocket(&food), &feeding.Belly);
    feeding.Belly.Attach(&food);
    // The mouth is fed before stock matters; a missing entry just keeps the food from leaving the
    // socket.
    EXPECT_EQ(mouth.Eaten.size(), 1u);
    EXPECT_EQ(feeding.Belly.GetFirstContent(), &food);
}
