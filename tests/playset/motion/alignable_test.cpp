// Placing a piece by one of its anchors.
#include <gtest/gtest.h>

#include <stdexcept>

#include "motion_fixture.h"
#include "platform/scene/node.h"
#include "platform/scene/type_info.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"

using namespace Engine;
using namespace KavoPlayset::Core;
using PlaysetTesting::EventLog;

namespace {

/// An anchor kind of its own, derived from the foot.
class ToeAnchor final : public FootAnchor {};

/// A piece at the origin with an alignable, its body on the same node, and a foot 1 unit below.
struct Piece {
    Piece() {
        node = &Node::Create("Piece");
        body = &node->AddComponent<Moveable>();
        alignable = &node->AddComponent<Alignable>();
        // The foot sits on a child node, so its world position follows the turn and scale of the
        // piece.
        foot = &Node::Create("Foot", node).AddComponent<FootAnchor>();
        foot->GetNode().SetLocalPosition({0.0f, -1.0f, 0.0f});
    }
    Node* node;
    Moveable* body;
    Alignable* alignable;
    FootAnchor* foot;
};

}  // namespace

TEST(Alignable, TheAnchorLandsOnThePointInOneMoveBetweenTheEvents) {
    Piece piece;
    // The turn and scale pull the foot's world offset away from its local (0, -1). Scaling gives
    // (0, -2) and the 30 degree turn brings it to about (1, -1.73), so the body has to move by
    // about (2, 1.73). An alignment that used the local offset would miss the point.
    piece.node->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    piece.node->SetLocalScale({2.0f, 2.0f, 1.0f});
    std::vector<std::string> journal;
    piece.alignable->OnWillAlign.Subscribe(
        [&](Alignable&, AlignableAnchor& anchor, Vector2) { journal.push_back("will:" + anchor.GetNode().Name()); });
    piece.body->OnDidMove.Subscribe([&](Moveable&, Vector2) { journal.push_back("move"); });
    piece.alignable->OnDidAlign.Subscribe([&](Alignable&, AlignableAnchor&, Vector2 point) {
        journal.push_back("did");
        EXPECT_EQ(point, Vector2(3.0f, 0.0f));
    });

    piece.alignable->AlignAnchorWithPoint(piece.foot, {3.0f, 0.0f});
    EXPECT_NEAR(piece.foot->Position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(piece.foot->Position().y, 0.0f, 1e-5f);
    // A single move entry shows that the body travels the whole way in one step, after the first
    // event and before the second.
    EXPECT_EQ(journal, (std::vector<std::string>{"will:Foot", "move", "did"}));

    // Already there: both events, no move.
    journal.clear();
    // The target is where the foot already stands, so the step is zero and the body reports no
    // move.
    piece.alignable->AlignAnchorWithPoint(piece.foot, piece.foot->Position());
    EXPECT_EQ(journal, (std::vector<std::string>{"will:Foot", "did"}));
    // A null anchor ends the call before either event. The journal was not cleared, so it still
    // holds the two entries from the call above.
    piece.alignable->AlignAnchorWithPoint(nullptr, {0.0f, 0.0f});
    EXPECT_EQ(journal.size(), 2u);
}

TEST(Alignable, AnUnturnedPieceStandsWithItsOriginAboveTheFoot) {
    Piece piece;
    piece.alignable->AlignAnchorWithPoint(piece.foot, {3.0f, 0.0f});
    // With no turn or scale the foot hangs at (0, -1) from the origin, so a foot at (3, 0) puts
    // the origin at (3, 1).
    EXPECT_EQ(piece.body->Position(), Vector2(3.0f, 1.0f));
}

TEST(Alignable, AnchorsAreFoundByTheirExactClass) {
    Piece piece;
    ToeAnchor& toe = Node::Create("Toe", piece.node).AddComponent<ToeAnchor>();
    (void)toe;
    // The toe is a FootAnchor by inheritance, yet it neither answers this lookup nor counts as a
    // second foot, which would make the table throw.
    EXPECT_EQ(piece.alignable->GetAnchor<FootAnchor>(), piece.foot);
    EXPECT_EQ(piece.alignable->GetAnchor<ButtAnchor>(), nullptr);
    EXPECT_FALSE(piece.alignable->HasAnchor<ButtAnchor>());
    EXPECT_FALSE(piece.alignable->HasAnchor(nullptr));
    EXPECT_TRUE(piece.alignable->HasAnchor(TypeRegistry::Find("KavoPlayset.Core.FootAnchor")));
    // Both anchors derive from this base, but neither is exactly of that class, so the lookup
    // finds nothing.
    EXPECT_EQ(piece.alignable->GetAnchor(TypeRegistry::Find("KavoPlayset.Core.AlignableAnchor")), nullptr);
    EXPECT_EQ(piece.alignable->GetAnchor<ToeAnchor>(), &toe);

    // The table was built at the first use: an anchor added later is not seen.
    Node::Create("Seat", piece.node).AddComponent<ButtAnchor>();
    EXPECT_FALSE(piece.alignable->HasAnchor<ButtAnchor>());
}

TEST(Alignable, TwoAnchorsOfOneClassFailTheTableAndKeepTheFirst) {
    Piece piece;
    // This node is created after the fixture's foot, so the table meets it second and the first
    // foot keeps the entry.
    Node::Create("OtherFoot", piece.node).AddComponent<FootAnchor>();
    Node::Create("Seat", piece.node).AddComponent<ButtAnchor>();
    // The first lookup builds the table and throws at the second foot. The next lookup does not
    // build it again: it reads what was entered before the throw, so it returns the first foot
    // without throwing.
    EXPECT_THROW(piece.alignable->GetAnchor<FootAnchor>(), std::invalid_argument);
    EXPECT_EQ(piece.alignable->GetAnchor<FootAnchor>(), piece.foot);
    EXPECT_EQ(piece.alignable->GetAnchor<ButtAnchor>(), nullptr);  // it came after the duplicate
}

TEST(Alignable, WithoutABodyAlignmentDoesNothing) {
    // The node gets no Moveable, so the call returns before the first event and leaves the node at
    // the origin.
    Node& node = Node::Create("Loose");
    Alignable& alignable = node.AddComponent<Alignable>();
    FootAnchor& foot = Node::Create("Foot", &node).AddComponent<FootAnchor>();
    int events = 0;
    alignable.OnWillAlign.Subscribe([&](Alignable&, AlignableAnchor&, Vector2) { ++events; });
    alignable.AlignAnchorWithPoint(&foot, {5.0f, 5.0f});
    EXPECT_EQ(events, 0);
    EXPECT_EQ(node.Position(), Vector3(0.0f));
}
