// Pieces, the inventory's entries and pools, and the manager that hands pieces out and takes them back.
#include "pieces_fixture.h"
#include "playset/motion/alignable.h"
#include "support/log_capture.h"

using namespace KavoPlayset::Pieces;
using namespace PieceTesting;

// Each case drains the manager, then puts one piece back and asks again. With supply 3 three
// requests succeed and the fourth returns null; with supply 0 the first already does.
TEST(PieceInventory, SupplyLimitsHowManyComeOutAndAStashedPieceIsHandedOutAgain) {
    struct Case {
        int supply;
        int served;  // requests answered before the first none
        bool authoredPieceServed;
    };
    for (Case c : {Case{3, 3, false}, Case{1, 1, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.supply);
        Stock stock;
        PieceInventoryEntry& entry = stock.Entry("Apples", c.supply, {"Apple"});
        // Taken before Open, while the template is still a direct child of the entry's node.
        // Opening puts a pool node between entry and piece, so Child(0) may then be something
        // else.
        Engine::Node& authored = entry.GetNode().Child(0);
        stock.Open();

        std::vector<IPiece*> out;
        // The first null ends the loop, so out holds exactly the pieces served.
        while (IPiece* piece = stock.Manager.GetPiece("Apple"))
            out.push_back(piece);
        // ASSERT rather than EXPECT, because the code below indexes out by c.served and must not
        // run with a shorter vector.
        ASSERT_EQ(static_cast<int>(out.size()), c.served);
        EXPECT_EQ(stock.Manager.ActivePieces().size(), out.size());
        EXPECT_EQ(stock.Manager.GetInventorySupply("Apple"), 0);
        for (IPiece* piece : out)
            EXPECT_EQ(NameOf(piece), "Apple");  // clones carry the template's name, no suffix
        if (c.served > 1) {
            EXPECT_NE(out[0], out[1]);
        }
        if (c.served > 0) {
            // Two bools are compared. With supply 1 the authored node itself is served, so both
            // are true; with supply 3 the first piece out has a different node, so both are false.
            EXPECT_EQ(&dynamic_cast<Piece*>(out[0])->GetNode() == &authored, c.authoredPieceServed);
        }

        // Back into the pool, and out again without a new clone.
        Piece& back = c.served > 0 ? *dynamic_cast<Piece*>(out[0]) : MakePiece("Stray", "Apple");
        // In the supply 0 case the stray piece did not come from the manager. It is accepted all
        // the same, since its SKU has an entry, and lifts the supply from 0 to 1.
        EXPECT_TRUE(stock.Manager.StashPiece(&back));
        EXPECT_EQ(entry.Supply(), 1);
        // The supply was drained to 0 before the stash, so the piece just returned is the one that
        // can come out.
        EXPECT_EQ(stock.Manager.GetPiece("Apple"), &back);
    }
}

// Pear is in both entries. The one laid out first keeps the SKU, so the order of the two Entry
// calls decides the numbers below.
TEST(PieceInventory, TheFirstEntryServesASharedSkuAndBadTemplatesAreWarnedAbout) {
    auto log = Testing::LogCapture::Install();
    Stock stock;
    PieceInventoryEntry& first = stock.Entry("First", 2, {"Pear", "Plum"});
    PieceInventoryEntry& second = stock.Entry("Second", 2, {"Pear"});
    // A template with an empty SKU has to be in place before Open, which is when the templates are
    // looked at.
    MakePiece("Nameless", "", &second.GetNode());
    stock.Open();

    EXPECT_EQ(stock.Manager.GetPiece("Pear") != nullptr, true);
    EXPECT_EQ(first.Supply(), 1);
    EXPECT_EQ(second.Supply(), 2);
    // Both SKUs of one entry share its supply.
    EXPECT_NE(stock.Manager.GetPiece("Plum"), nullptr);
    // Pear and Plum have used up First's supply of 2. Second still has 2, but a request does not
    // move on to it.
    EXPECT_EQ(stock.Manager.GetPiece("Pear"), nullptr);
    // The nameless template gets no pool, while Pear gets one here even though the inventory
    // serves that SKU from First.
    EXPECT_EQ(second.Pools().size(), 1u);
    // The whole list is compared, in order. The null for Pear above adds no warning: running out
    // is silent, unlike asking for an unknown SKU.
    EXPECT_EQ(log->Texts(Engine::LogType::Warning),
              (std::vector<std::string>{"No SKU found on Nameless", "Inventory already contains PieceSKU Pear"}));
}

TEST(PieceManager, UnknownKindsComeBackAsNoneAndAreNotTakenBack) {
    auto log = Testing::LogCapture::Install();
    Stock stock;
    stock.Entry("Apples", 2, {"Apple"});
    stock.Open();
    int stashed = 0;
    stock.Manager.OnStashed.Subscribe([&](IPiece&) { ++stashed; });

    EXPECT_EQ(stock.Manager.GetPiece("Kiwi"), nullptr);
    EXPECT_TRUE(stock.Manager.ActivePieces().empty());

    Piece& kiwi = MakePiece("Kiwi", "Kiwi");
    KavoPlayset::Sockets::Socket& table = MakeSocket("Table");
    table.Attach(&kiwi);
    // A refused stash must leave the piece as it was: still in its socket, and with no OnStashed
    // call.
    EXPECT_FALSE(stock.Manager.StashPiece(&kiwi));
    EXPECT_EQ(kiwi.GetSocketable()->GetSocket(), &table);
    EXPECT_EQ(stashed, 0);
    // Kiwi was both requested and stashed, yet the log holds a single warning.
    EXPECT_EQ(log->Texts(Engine::LogType::Warning),
              (std::vector<std::string>{"No PieceInventoryEntry found for SKU Kiwi"}));

    // A stash takes the piece out of its socket and back under its pool, inactive.
    IPiece* apple = stock.Manager.GetPiece("Apple");
    table.Attach(apple);
    // Checked first so that the inactive state after the stash is known to come from the stash.
    ASSERT_TRUE(dynamic_cast<Piece*>(apple)->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(stock.Manager.StashPiece(apple));
    EXPECT_EQ(stashed, 1);
    EXPECT_FALSE(table.Contains(apple));
    EXPECT_FALSE(dynamic_cast<Piece*>(apple)->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(stock.Manager.ActivePieces().empty());
}

TEST(PieceManager, TheManagerThatWokeLastIsTheInstanceUntilItIsDestroyed) {
    auto& early = Engine::Node::Create("Early").AddComponent<PieceManager>();
    auto& late = Engine::Node::Create("Late").AddComponent<PieceManager>();
    EXPECT_EQ(PieceManager::Instance(), &late);
    // Removing the earlier manager must not clear the instance, as a teardown that reset it
    // without comparing would do. The frame gives the destruction time to run.
    Engine::Node::Destroy(early.GetNode());
    Frame();
    EXPECT_EQ(PieceManager::Instance(), &late);
}

TEST(PieceEntry, SupplyNeverFallsBelowZeroAndOnlyChangesAreAnnounced) {
    auto& entry = Engine::Node::Create("Entry").AddComponent<PieceInventoryEntry>();
    std::vector<int> updates;
    entry.OnSupplyUpdate.Subscribe([&](int supply) { updates.push_back(supply); });
    entry.SetSupply(-4);
    entry.SetSupply(0);
    entry.SetSupply(2);
    // Trace: -4 is stored as 0 and announced, the second 0 changes nothing and stays silent, and 2
    // is announced.
    EXPECT_EQ(updates, (std::vector<int>{0, 2}));
}

TEST(PieceInventory, SinglesBecomeEntriesThatHandOutThePieceItself) {
    Stock stock;
    Engine::Node& singles = Engine::Node::Create("Singles", &stock.InventoryNode);
    Piece& crown = MakePiece("Crown", "Crown", &singles);
    crown.GetNode().SetLocalPosition({2.0f, 0.0f, 0.0f});
    // With the node inactive, Open can add the inventory without enabling it. SetSingles then runs
    // first, and switching the node on lets the inventory find the singles.
    stock.InventoryNode.SetActive(false);
    stock.Open().SetSingles(&singles);
    stock.InventoryNode.SetActive(true);

    // The piece should now sit in a pool node under an entry node, so the entry is two parents up.
    // The ternary covers a piece without a parent.
    Engine::Node* entry = crown.GetNode().Parent() ? crown.GetNode().Parent()->Parent() : nullptr;
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->Parent(), nullptr);
    EXPECT_EQ(entry->Parent()->Name(), "Crown");
    EXPECT_EQ(stock.Manager.GetPiece("Crown"), &crown);
    // A single has a supply of one, so no clone is made for a second request.
    EXPECT_EQ(stock.Manager.GetPiece("Crown"), nullptr);
}

TEST(Piece, PartsAreFoundOnTheNodeOrItsActiveChildrenAndAMissingOneIsLookedForAgain) {
    Piece& piece = MakePiece("Block", "Block", nullptr, true);
    // This early miss matters: if the null were remembered, the lookup after the child is switched
    // on would still fail.
    EXPECT_EQ(piece.GetAlignable(), nullptr);
    Engine::Node& hidden = Engine::Node::Create("Hidden", &piece.GetNode());
    hidden.SetActive(false);
    auto& alignable = hidden.AddComponent<KavoPlayset::Core::Alignable>();
    EXPECT_EQ(piece.GetAlignable(), nullptr);
    hidden.SetActive(true);
    EXPECT_EQ(piece.GetAlignable(), &alignable);
    EXPECT_EQ(piece.GetSocket()->GetNode().Name(), "BlockTop");
    EXPECT_NE(piece.GetMoveable(), nullptr);
    EXPECT_EQ(piece.GetSpotMessageRouter(), nullptr);
    // The cast gives the null a pointer type to call with; a null piece counts as not trashable.
    EXPECT_FALSE(KavoPlayset::Trashing::TrashableUtil::IsTrashable(static_cast<IPiece*>(nullptr)));
    piece.SetIsTrashable(true);
    EXPECT_TRUE(KavoPlayset::Trashing::TrashableUtil::IsTrashable(&piece));
}
