// Spots telling arriving and leaving pieces by message, and the spot manager's drivers.
#include "playset/pieces/spots/spot.h"
#include "pieces_fixture.h"
#include "playset/named_driver.h"
#include "playset/pieces/spots/spot_manager.h"
#include "playset/pieces/spots/spot_messages.h"

using namespace KavoPlayset::Spots;
using namespace KavoPlayset::Pieces;
using namespace PieceTesting;
using KavoPlayset::Sockets::Socket;

namespace {

// Receivers are made by AddComponent, which passes them no journal, so they find it here. It is
// set only while a Journal lives, and a message received at another time would go through a null
// pointer.
std::vector<std::string>* g_Journal = nullptr;

/// Writes "piece:Kind" for every message it receives.
class JournalReceiver final : public Engine::Component, public ISpotMessageReceiver {
public:
    static void Describe(Engine::Schema<JournalReceiver>&) {}
    void ReceiveMessage(SpotMessage& message) override {
        // Whatever is not an AttachedMessage is written as "Detached". That holds as long as the
        // routings let only these two kinds through. The node's name stands for the piece because
        // RoutedPiece gives both the same name.
        const char* kind = dynamic_cast<AttachedMessage*>(&message) ? "Attached" : "Detached";
        g_Journal->push_back(GetNode().Name() + ":" + kind);
    }
};

/// A named spot driver, which joins the spot manager while enabled.
class NamedSpotDriver final : public PlaysetTesting::NamedDriver<ISpotDriver> {
public:
    static void Describe(Engine::Schema<NamedSpotDriver>&) {}

private:
    // The priority and log should be set before this runs, which is why the tests build the node
    // inactive and switch it on last.
    void OnEnable() override { SpotManager::Join(*this); }
    void OnDisable() override { SpotManager::Leave(*this); }
};

/// A piece with a router and, on the router's node, routings of the given spot class to a journal receiver.
Piece& RoutedPiece(const std::string& name, const std::vector<std::string>& spotTypes,
                   const std::vector<std::string>& messageTypes) {
    // The last argument gives the piece a socket of its own, so that other pieces can be stacked
    // on it.
    Piece& piece = MakePiece(name, name, nullptr, true);
    Engine::Node& node = Engine::Node::Create(name, &piece.GetNode());
    auto& receiver = node.AddComponent<JournalReceiver>();
    auto& router = node.AddComponent<SpotMessageRouter>();
    for (const std::string& spot : spotTypes) {
        // Each spot type is paired with each message type, one routing per pair. Repeated names
        // are kept: GROUND twice with one message makes two routings, and the receiver then hears
        // the message twice.
        for (const std::string& message : messageTypes) {
            auto& routing = Engine::Node::Create("Routing", &node).AddComponent<SpotMessageRouting>();
            routing.SetSpotType(spot);
            routing.SetMessageType(message);
            routing.SetReceiver(&receiver);
        }
    }
    // The piece is handed its router here; a piece without this call has none.
    piece.SetSpotMessageRouter(&router);
    return piece;
}

template <class SpotType>
SpotType& MakeSpot(const std::string& name, bool notify) {
    Engine::Node& node = Engine::Node::Create(name);
    // The spot gathers its sockets when it is switched on, so the socket has to be under the node
    // before that.
    node.SetActive(false);
    auto& spot = node.AddComponent<SpotType>();
    spot.SetNotifyAttachedDetached(notify);
    MakeSocket(name + "Socket", &node);
    node.SetActive(true);
    return spot;
}

// These are registered names compared as text. A wrong name raises no error in the routing; it
// simply matches nothing, as the "No.Such.Spot" case shows.
constexpr const char* GROUND = "KavoPlayset.Spots.Ground.GroundSpot";
constexpr const char* ATTACHED = "KavoPlayset.Spots.AttachedMessage";
constexpr const char* DETACHED = "KavoPlayset.Spots.DetachedMessage";

// Only one journal may live at a time, because the destructor sets the pointer to null and does
// not restore an earlier one.
struct Journal {
    std::vector<std::string> Entries;
    Journal() { g_Journal = &Entries; }
    ~Journal() { g_Journal = nullptr; }
};

}  // namespace

ENGINE_REGISTER(JournalReceiver, "Tests.Pieces.JournalReceiver");
ENGINE_REGISTER(NamedSpotDriver, "Tests.Pieces.NamedSpotDriver");

TEST(Spot, AStackLandingInTheSpotHearsOneMessageBottomFirstAndAPieceAddedLaterHearsItAlone) {
    Journal journal;
    auto& ground = MakeSpot<Ground::GroundSpot>("Ground", true);
    Piece& bottom = RoutedPiece("Bottom", {GROUND}, {ATTACHED, DETACHED});
    Piece& middle = RoutedPiece("Middle", {GROUND}, {ATTACHED, DETACHED});
    Piece& top = RoutedPiece("Top", {GROUND}, {ATTACHED, DETACHED});
    bottom.GetSocket()->Attach(&middle);
    middle.GetSocket()->Attach(&top);
    // The stack was built outside the spot. Clearing the journal here makes sure that only the
    // landing is counted.
    journal.Entries.clear();

    ground.GetSocket()->Attach(&bottom);
    EXPECT_EQ(journal.Entries, (std::vector<std::string>{"Bottom:Attached", "Middle:Attached", "Top:Attached"}));

    journal.Entries.clear();
    // This piece routes only the attached message. It is therefore missing from the detached list
    // below, although it leaves the spot with the stack.
    Piece& late = RoutedPiece("Late", {GROUND}, {ATTACHED});
    top.GetSocket()->Attach(&late);
    EXPECT_EQ(journal.Entries, (std::vector<std::string>{"Late:Attached"}));

    journal.Entries.clear();
    // Only the bottom piece is detached, and those above leave with it, so they have to be told as
    // well, in the same bottom-first order.
    ground.GetSocket()->Detach(&bottom);
    EXPECT_EQ(journal.Entries, (std::vector<std::string>{"Bottom:Detached", "Middle:Detached", "Top:Detached"}));

    // Disabled, the spot is silent.
    ground.SetEnabled(false);
    // The bottom piece was detached above, so attaching it again would be heard if the spot were
    // still enabled.
    journal.Entries.clear();
    ground.GetSocket()->Attach(&bottom);
    EXPECT_TRUE(journal.Entries.empty());
}

TEST(Spot, RoutingsMatchTheExactClassOfSenderAndMessage) {
    struct Case {
        std::vector<std::string> spotTypes;
        std::vector<std::string> messageTypes;
        bool notify;
        std::vector<std::string> expected;
    };
    // The sender in each case is a GroundSpot with an AttachedMessage. Naming Spot or SpotMessage
    // instead does not match, since a base class does not stand for the classes derived from it.
    // The duplicate pair shows that each matching routing delivers on its own.
    const std::vector<Case> cases = {
        {{"KavoPlayset.Spots.Spot"}, {ATTACHED}, true, {}},
        {{GROUND}, {"KavoPlayset.Spots.SpotMessage"}, true, {}},
        {{GROUND}, {ATTACHED}, false, {}},
        {{GROUND, GROUND}, {ATTACHED}, true, {"Duck:Attached", "Duck:Attached"}},
        {{"KavoPlayset.Spots.Air.AirSpot"}, {ATTACHED}, true, {}},
        {{"No.Such.Spot"}, {ATTACHED}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spotTypes.front() + " " + c.messageTypes.front());
        // A journal per case starts empty and ends with the case, so no entry is carried into the
        // next one.
        Journal journal;
        auto& ground = MakeSpot<Ground::GroundSpot>("Ground", c.notify);
        Piece& duck = RoutedPiece("Duck", c.spotTypes, c.messageTypes);
        ground.GetSocket()->Attach(&duck);
        EXPECT_EQ(journal.Entries, c.expected);
    }
}

TEST(Spot, APieceWithoutARouterStillPassesMessagesToThoseOnIt) {
    Journal journal;
    auto& ground = MakeSpot<Ground::GroundSpot>("Ground", true);
    Piece& crate = MakePiece("Crate", "Crate", nullptr, true);
    Piece& duck = RoutedPiece("Duck", {GROUND}, {ATTACHED});
    crate.GetSocket()->Attach(&duck);
    ground.GetSocket()->Attach(&crate);
    EXPECT_EQ(journal.Entries, (std::vector<std::string>{"Duck:Attached"}));
    // The crate adds no router of its own and no empty place for one, so only the duck's is
    // counted.
    EXPECT_EQ(SpotMessageRouterUtil::GetNestedRouters(&crate).size(), 1u);
}

TEST(SpotManager, DriversRunByDescendingPriorityWhateverTheirOrderOfRegistration) {
    Journal journal;
    auto& manager = Engine::Node::Create("Spots").AddComponent<SpotManager>();
    // Each order holds the same three priorities, so the expected run is 5, 0, -3 each time. An
    // order taken from registration would fail for the last two.
    for (std::vector<int> order : {std::vector<int>{5, 0, -3}, {-3, 0, 5}, {0, -3, 5}}) {
        journal.Entries.clear();
        std::vector<NamedSpotDriver*> drivers;
        for (int priority : order) {
            Engine::Node& node = Engine::Node::Create(std::to_string(priority));
            // The node is off until its priority and log are set, as switching it on is what makes
            // the driver join.
            node.SetActive(false);
            auto& driver = node.AddComponent<NamedSpotDriver>();
            driver.Priority = priority;
            driver.Log = &journal.Entries;
            node.SetActive(true);
            drivers.push_back(&driver);
        }
        manager.AddDriver(*drivers.front());  // a second registration changes nothing
        manager.UpdateDrivers();
        EXPECT_EQ(journal.Entries, (std::vector<std::string>{"5", "0", "-3"}));
        // The nodes live on after the loop's turn, so they are switched off to make the drivers
        // leave. Otherwise the next order would run six drivers instead of three.
        for (NamedSpotDriver* driver : drivers)
            driver->GetNode().SetActive(false);
    }
    EXPECT_TRUE(manager.DriverRegistry().Drivers().Contents().empty());
}

TEST(SpotManager, ADriverEnabledDuringAPassRunsNextFrameAndOneDisabledBeforeItsTurnDoesNot) {
    Journal journal;
    auto& manager = Engine::Node::Create("Spots").AddComponent<SpotManager>();
    auto driver = [&](const std::string& name, int priority, bool active) -> NamedSpotDriver& {
        Engine::Node& node = Engine::Node::Create(name);
        node.SetActive(false);
        auto& made = node.AddComponent<NamedSpotDriver>();
        made.Priority = priority;
        made.Log = &journal.Entries;
        node.SetActive(active);
        return made;
    };
    NamedSpotDriver& first = driver("First", 2, true);
    NamedSpotDriver& last = driver("Last", 0, true);
    NamedSpotDriver& late = driver("Late", 1, false);
    // First has priority 2 and so runs before the other two. Late, at 1, would still have its turn
    // in this pass by priority, yet it has to wait; Last, at 0, is dropped although it was
    // registered when the pass began.
    first.Work = [&] {
        late.GetNode().SetActive(true);
        last.SetEnabled(false);
    };
    manager.UpdateDrivers();
    EXPECT_EQ(journal.Entries, (std::vector<std::string>{"First"}));
    // The work is done once; left in place it would run again in the second pass.
    first.Work = nullptr;
    manager.UpdateDrivers();
    // The first pass wrote "First" and the second added "First" and "Late".
    EXPECT_EQ(journal.Entries, (std::vector<std::string>{"First", "First", "Late"}));

    // Removing a driver that was never added changes nothing.
    NamedSpotDriver& stranger = driver("Stranger", 9, false);
    manager.RemoveDriver(stranger);
    // First and Late remain. Last left when it was disabled, and Stranger never joined because its
    // node was never active.
    EXPECT_EQ(manager.DriverRegistry().Drivers().Contents().size(), 2u);
}

TEST(SpotManager, WithoutAManagerEnablingADriverRegistersNothing) {
    Journal journal;
    Engine::Node& node = Engine::Node::Create("Lonely");
    // The driver is enabled as soon as it is added to the active node. With no manager to join,
    // this has to pass quietly.
    node.AddComponent<NamedSpotDriver>().Log = &journal.Entries;
    EXPECT_EQ(SpotManager::Instance(), nullptr);
    auto& manager = Engine::Node::Create("Spots").AddComponent<SpotManager>();
    // A manager made later does not pick up drivers that are already enabled, so the pass runs
    // nothing.
    manager.UpdateDrivers();
    EXPECT_TRUE(journal.Entries.empty());
}

TEST(Spot, ASocketNestedInOneOfItsOwnIsHeardTwice) {
    Journal journal;
    Engine::Node& node = Engine::Node::Create("Ground");
    node.SetActive(false);
    auto& spot = node.AddComponent<Ground::GroundSpot>();
    spot.SetNotifyAttachedDetached(true);
    Socket& socket = MakeSocket("GroundSocket", &node);
    Piece& crate = MakePiece("Crate", "Crate", nullptr, true);
    // Attaching before the node is switched on is what causes the doubling. In the test of the
    // piece without a router, the crate lands after its spot was switched on, and the duck hears
    // one message.
    socket.Attach(&crate);  // the crate's top is among the spot's sockets when they are gathered
    node.SetActive(true);
    // The two are the spot's own socket and the crate's top inside it.
    ASSERT_EQ(spot.GetSockets().size(), 2u);

    Piece& duck = RoutedPiece("Duck", {GROUND}, {ATTACHED});
    // The duck has a single routing, so two entries mean two messages: one for the crate's top,
    // where it lands, and one for the spot's own socket, which also holds it through the crate.
    crate.GetSocket()->Attach(&duck);
    EXPECT_EQ(journal.Entries, (std::vector<std::string>{"Duck:Attached", "Duck:Attached"}));
}
