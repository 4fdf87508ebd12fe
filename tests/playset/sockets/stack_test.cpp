// Stacks kept to their size, stacks pruned where they pass the view or a blocker, and the blockers themselves.
#include <gtest/gtest.h>

#include "foundation/depth/layer.h"
#include "platform/physics/box_collider_2d.h"
#include "playset/pieces/spots/spot.h"
#include "playset/sockets/prune_stack_size.h"
#include "playset/sockets/socket_blocker.h"
#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/socket_proximity_point.h"
#include "playset/sockets/stack_pruner.h"

using namespace KavoPlayset::Sockets;
using namespace SocketTesting;
using Engine::Vector2;

namespace {

/// A piece with a top that snapping can find.
TestPiece& StackPiece(const std::string& name) {
    // The third argument gives the piece a top socket. The proximity point is added to that
    // socket's node and not to the piece's, because it is the top that others snap to.
    TestPiece& piece = MakePiece(name, 1.0f, true);
    piece.GetSocket()->GetNode().AddComponent<SocketProximityPoint>();
    return piece;
}

// A top counts as open while its proximity point is enabled, since a disabled point leaves its
// map. The piece must come from StackPiece: without a point on its top there would be nothing to
// look up here.
bool IsOpen(TestPiece& piece) {
    return SocketProximityPoint::FindInstance(piece.GetSocket())->Enabled();
}

// A socket under the scene whose node also carries the spot component. The node's name matters, as
// the search for the air socket compares it.
Socket& AirSpot(const std::string& name, Engine::Node& scene) {
    Socket& socket = MakeSocket(name, &scene);
    socket.GetNode().AddComponent<KavoPlayset::Spots::Air::AirSpot>();
    return socket;
}

}  // namespace

TEST(PruneStackSize, AFullStackClosesItsTopAndSendsWhatIsPutAboveToTheAir) {
    Engine::Node& scene = Engine::Node::Create("Scene");
    Socket& air = AirSpot("Air", scene);
    Socket& tray = MakeSocket("Tray", &scene);
    tray.GetNode().AddComponent<PruneStackSize>().SetMaxSize(3);
    TestPiece& first = StackPiece("First");
    TestPiece& second = StackPiece("Second");
    TestPiece& third = StackPiece("Third");
    TestPiece& fourth = StackPiece("Fourth");

    tray.Attach(&first);
    first.GetSocket()->Attach(&second);
    EXPECT_TRUE(IsOpen(second));
    // The tray now counts three nested pieces, which is its limit, so the point on the third's top
    // is switched off. The second's point stays on, as its top is not the end of the stack.
    second.GetSocket()->Attach(&third);
    EXPECT_EQ(tray.NestedChildCount(), 3);
    EXPECT_FALSE(IsOpen(third));
    EXPECT_TRUE(IsOpen(second));

    // Attach is called directly and does not ask the proximity point, so a closed top does not
    // refuse the piece. The rule on the tray has to notice the fourth piece and send it on to the
    // air.
    third.GetSocket()->Attach(&fourth);
    EXPECT_EQ(air.GetFirstContent(), &fourth);
    EXPECT_EQ(tray.NestedChildCount(), 3);

    // Taking the third off carries its closed top away and reopens it; the second's top is open again.
    air.Attach(&third);
    EXPECT_TRUE(IsOpen(third));
    EXPECT_TRUE(IsOpen(second));
}

TEST(PruneStackSize, ASizeOfZeroKeepsOnePiece) {
    Engine::Node& scene = Engine::Node::Create("Scene");
    Socket& air = AirSpot("Air", scene);
    Socket& tray = MakeSocket("Tray", &scene);
    // Zero acts as a limit of one: the first piece stays in the tray, and the second is already
    // too many.
    tray.GetNode().AddComponent<PruneStackSize>().SetMaxSize(0);
    TestPiece& first = StackPiece("First");
    TestPiece& second = StackPiece("Second");
    tray.Attach(&first);
    first.GetSocket()->Attach(&second);
    EXPECT_EQ(tray.GetFirstContent(), &first);
    EXPECT_EQ(air.GetFirstContent(), &second);
}

TEST(PruneStackSize, TheAirSocketIsTheLastSpotNamedAirInAnyCaseElseTheFirst) {
    struct Case {
        const char* first;
        const char* second;
        int expected;  // index of the spot whose socket is chosen
    };
    // In the first case both names match and the later one wins. In the second the match wins
    // although another spot follows it. In the third nothing matches, so the first spot is taken.
    for (Case c : {Case{"Air", "AIR", 1}, Case{"Air", "Sky", 0}, Case{"Sky", "Cloud", 0}}) {
        // Each case has a scene root of its own, and the earlier ones are left standing. The
        // search must therefore stay below the tray's own root, or the AIR spot of the first case
        // could turn up in the second.
        Engine::Node& scene = Engine::Node::Create("Scene");
        Socket* spots[] = {&AirSpot(c.first, scene), &AirSpot(c.second, scene)};
        auto& rule = MakeSocket("Tray", &scene).GetNode().AddComponent<PruneStackSize>();
        EXPECT_EQ(rule.FindAirSocket(), spots[c.expected]) << c.first << " " << c.second;
        // No destination was set, so Destination falls back on the air socket that was found.
        EXPECT_EQ(rule.Destination(), spots[c.expected]);
    }
    // This socket has no scene above it. The result is null even though the spots of the three
    // cases still exist elsewhere.
    auto& lonely = MakeSocket("Lonely").GetNode().AddComponent<PruneStackSize>();
    EXPECT_EQ(lonely.FindAirSocket(), nullptr);
}

TEST(PruneStackSize, WithoutADestinationThePieceStaysAndAnErrorIsLogged) {
    Socket& tray = MakeSocket("Tray");
    tray.GetNode().AddComponent<PruneStackSize>();
    TestPiece& first = StackPiece("First");
    TestPiece& second = StackPiece("Second");
    // The log's counter may already hold errors from before, so the test compares against the
    // count taken here.
    int errors = Engine::Log::ErrorCount();
    tray.Attach(&first);
    first.GetSocket()->Attach(&second);
    // With nowhere to send the piece, the rule leaves the stack one too high and does not drop the
    // piece loose.
    EXPECT_EQ(first.GetSocket()->GetFirstContent(), &second);
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);
}

namespace {

/// A depth tree whose children take ranks 1, 2, 3, ... in the order they are made.
struct DepthTree {
    // The member initialiser creates the root before the constructor's body gives it a layer, so
    // the root is ready when Next adds the first child.
    Engine::Node& Root = Engine::Node::Create("Depth");
    DepthTree() { Root.AddComponent<KavoUtils::Depth::Layer>(); }
    // The order of the calls to Next sets the depth: a node made later gets a higher rank and lies
    // further in front. Adding or moving a call shifts the ranks that a test relies on.
    Engine::Node& Next(const std::string& name) {
        Engine::Node& node = Engine::Node::Create(name, &Root);
        node.AddComponent<KavoUtils::Depth::Layer>();
        return node;
    }
};

}  // namespace

TEST(SocketBlocker, HidesWhatLiesBehindItAndLetsMouthsEatWhereItAllows) {
    DepthTree depth;
    auto& map = depth.Root.AddComponent<SocketBlockerMap>();
    for (const char* filler : {"One", "Two", "Three"})
        depth.Next(filler);
    Socket& behind = depth.Next("Behind").AddComponent<Socket>();  // rank 4
    depth.Next("Five");
    Engine::Node& blockerNode = depth.Next("Blocker");  // rank 6
    blockerNode.AddComponent<Engine::BoxCollider2D>().SetSize({2.0f, 2.0f});
    auto& blocker = blockerNode.AddComponent<SocketBlocker>();
    Socket& front = depth.Next("Front").AddComponent<Socket>();  // rank 7
    // The rank numbers written out in the checks below depend on these two, so the test stops here
    // if the tree was numbered differently.
    ASSERT_EQ(behind.GetLayer()->Rank(), 4);
    ASSERT_EQ(blocker.GetLayer()->Rank(), 6);

    // The blocker keeps its collider switched off. It is checked again after the queries, which
    // must not leave it on.
    EXPECT_FALSE(blockerNode.GetComponent<Engine::BoxCollider2D>()->Enabled());
    // Behind has rank 4, below the blocker's 6, and lies at the origin inside the 2 by 2 box, so
    // it is blocked. Front has the same place but rank 7.
    EXPECT_TRUE(map.IsBlocked(&behind));
    EXPECT_FALSE(map.IsBlocked(&front));
    EXPECT_FALSE(map.IsBlocked(nullptr));
    // The blocker's own rank 6 is not blocked either: a rank has to be strictly lower to count as
    // behind.
    for (int rank : {6, 7})
        EXPECT_FALSE(map.IsBlocked({0.0f, 0.0f}, rank)) << rank;
    EXPECT_FALSE(map.IsBlocked({3.0f, 0.0f}, 4));  // beside the collider
    EXPECT_FALSE(blockerNode.GetComponent<Engine::BoxCollider2D>()->Enabled());

    EXPECT_TRUE(map.IsEaterBlocked({0.0f, 0.0f}, 4));
    // Allowing eating lifts the block for mouths alone. The ordinary query at the same place and
    // rank still reports a block.
    blocker.SetAllowsEating(true);
    EXPECT_FALSE(map.IsEaterBlocked({0.0f, 0.0f}, 4));
    EXPECT_TRUE(map.IsBlocked({0.0f, 0.0f}, 4));

    blocker.SetEnabled(false);
    EXPECT_FALSE(map.IsBlocked(&behind));
}

TEST(PruneBlockedStack, ThePartOfADroppedStackBehindABlockerFallsBackWithTheSpeedItHad) {
    DepthTree depth;
    depth.Root.AddComponent<SocketBlockerMap>();
    Socket& tray = depth.Next("Tray").AddComponent<Socket>();
    Engine::Node& blockerNode = depth.Next("Blocker");  // in front of everything in the tray
    // At 4 by 4 around (0, 10) the collider covers x from -2 to 2 and y from 8 to 12. The tray's
    // origin is outside it.
    blockerNode.SetPosition({0.0f, 10.0f, 0.0f});
    blockerNode.AddComponent<Engine::BoxCollider2D>().SetSize({4.0f, 4.0f});
    blockerNode.AddComponent<SocketBlocker>();
    Socket& floor = MakeSocket("Floor");
    auto& rule = tray.GetNode().AddComponent<PruneBlockedStack>();
    rule.SetStackBase(&tray);
    rule.SetDestination(&floor);

    // Lower carries Upper on a top 10 above its origin; away from the tray the top is clear of the blocker.
    TestPiece& lower = StackPiece("Lower");
    TestPiece& upper = StackPiece("Upper");
    lower.GetSocket()->GetNode().SetLocalPosition({0.0f, 10.0f, 0.0f});
    // This puts Lower's top at (5, 10.5): the height is within the blocker's range, but x = 5 is
    // clear of it.
    lower.GetMoveable()->SetPosition({5.0f, 0.5f});
    lower.GetSocket()->Attach(&upper);
    // Attaching does not move a piece, so Upper is placed on the top by hand. Its fall is later
    // measured from this spot.
    upper.GetMoveable()->SetPosition(lower.GetSocket()->Position());
    lower.GetMoveable()->SetVelocity({0.25f, -0.5f});
    // The tray pulls what it receives onto its own place, as a snap would.
    tray.OnContentAdded.Subscribe([](Socket&, ISocketable& piece) { piece.GetMoveable()->SetPosition({0.0f, 0.0f}); });

    tray.Attach(&lower);

    // Pulled to the origin, Lower itself is clear of the blocker, but its top comes to (0, 10),
    // right inside it. The stack is therefore cut between the two: Lower stays and Upper goes to
    // the floor.
    EXPECT_EQ(tray.GetFirstContent(), &lower);
    EXPECT_TRUE(lower.GetSocket()->IsEmpty());
    EXPECT_EQ(floor.GetFirstContent(), &upper);
    // Upper is back where it was before the tray pulled the stack, at (5, 10.5) and not at (0,
    // 10). The rule must note the position before ContentAdded moves the piece. The velocity
    // expected below is the one that was given to Lower.
    EXPECT_NEAR(upper.GetMoveable()->Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(upper.GetMoveable()->Position().y, 10.5f, 1e-5f);
    EXPECT_NEAR(upper.GetMoveable()->Velocity().x, 0.25f, 1e-6f);
    EXPECT_NEAR(upper.GetMoveable()->Velocity().y, -0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(rule.PreviousPiecePosition().x, 5.0f);
}

TEST(PruneOffscreenStack, ThePartOfAStackThatAnAttachLiftsOverTheViewFallsOff) {
    MakeCamera();  // its view reaches up to y = 5
    Socket& tray = MakeSocket("Tray");
    auto& rule = tray.GetNode().AddComponent<PruneOffscreenStack>();
    Socket& air = MakeSocket("Air");
    rule.SetDestination(&air);
    // No base was set here; the rule takes the socket on its own node.
    EXPECT_EQ(rule.StackBase(), &tray);

    // Lower's top is 6 above it: in the tray at the origin, that top lies over the view.
    TestPiece& lower = StackPiece("Lower");
    TestPiece& upper = StackPiece("Upper");
    lower.GetSocket()->GetNode().SetLocalPosition({0.0f, 6.0f, 0.0f});
    // Lower's top is then at y = -3 + 6 = 3, still within the view. Once the tray pulls Lower to
    // the origin the top is at 6, above the limit of 5.
    lower.GetMoveable()->SetPosition({0.0f, -3.0f});
    lower.GetSocket()->Attach(&upper);
    upper.GetMoveable()->SetPosition(lower.GetSocket()->Position());
    tray.OnContentAdded.Subscribe([](Socket&, ISocketable& piece) { piece.GetMoveable()->SetPosition({0.0f, 0.0f}); });

    tray.Attach(&lower);

    EXPECT_EQ(air.GetFirstContent(), &upper);
    // Upper starts its fall from y = 3, its height before the attach, and not from 6, where it
    // would be out of sight.
    EXPECT_NEAR(upper.GetMoveable()->Position().y, 3.0f, 1e-5f);

    // A stack that stays in view keeps its top.
    Socket& shelf = MakeSocket("Shelf");
    shelf.GetNode().AddComponent<PruneOffscreenStack>().SetDestination(&air);
    TestPiece& low = StackPiece("Low");
    TestPiece& cap = StackPiece("Cap");
    // With the top just 1 above the piece, the stack stays well below y = 5 and the rule has
    // nothing to cut.
    low.GetSocket()->GetNode().SetLocalPosition({0.0f, 1.0f, 0.0f});
    low.GetSocket()->Attach(&cap);
    shelf.Attach(&low);
    EXPECT_EQ(low.GetSocket()->GetFirstContent(), &cap);
}
