// Re-homing by acceptor priority, the driver pass and the deferred calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "playset/named_driver.h"
#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/socket_manager.h"

using namespace KavoPlayset::Sockets;
using namespace SocketTesting;

namespace {

/// Offers a fixed socket, and counts how often it was asked.
class FixedAcceptor final : public Engine::Component, public IPieceAcceptor {
public:
    static void Describe(Engine::Schema<FixedAcceptor>&) {}
    int AcceptorPriority() const override { return Priority; }
    Socket* GetAcceptingSocket(ISocketable*) override {
        // The count goes up before the offer is looked at, so an acceptor that offers nothing
        // still shows that it was asked.
        ++Asked;
        return Offer.Get();
    }
    int Priority = 0;
    int Asked = 0;
    Engine::Ref<Socket> Offer;
};

// Gives the registry tests a driver that writes its node's name into Log on each pass. Tests may
// set Priority, and Work adds an action of the test's own.
class NamedSocketDriver final : public PlaysetTesting::NamedDriver<ISocketDriver> {
public:
    static void Describe(Engine::Schema<NamedSocketDriver>&) {}
};

// The manager just made becomes SocketManager::Instance(). Tests that call DetacherUtil::Detach
// pass it no manager, so they make theirs first.
SocketManager& MakeManager() {
    return Engine::Node::Create("Manager").AddComponent<SocketManager>();
}

// Priority and offer are filled in before AddAcceptor, so the manager meets the acceptor with its
// final priority. A null offer makes an acceptor that is asked but has no socket to give.
FixedAcceptor& MakeAcceptor(SocketManager& manager, int priority, Socket* offer) {
    auto& acceptor = Engine::Node::Create("Acceptor").AddComponent<FixedAcceptor>();
    acceptor.Priority = priority;
    acceptor.Offer = offer;
    manager.AddAcceptor(acceptor);
    return acceptor;
}

}  // namespace

ENGINE_REGISTER(FixedAcceptor, "Tests.FixedAcceptor");
ENGINE_REGISTER(NamedSocketDriver, "Tests.NamedSocketDriver");

TEST(SocketManager, TheHighestPriorityOfferWinsAndLaterAcceptorsAreNotAsked) {
    SocketManager& manager = MakeManager();
    Socket& low = MakeSocket("Low");
    Socket& high = MakeSocket("High");
    Socket& start = MakeSocket("Start");
    FixedAcceptor& lowAcceptor = MakeAcceptor(manager, -5, &low);
    FixedAcceptor& highAcceptor = MakeAcceptor(manager, 10, &high);
    // Registered last but with the highest priority, so the order of asking cannot come from the
    // order of registration.
    FixedAcceptor& silent = MakeAcceptor(manager, 20, nullptr);
    TestPiece& piece = MakePiece("P");
    start.Attach(&piece);

    // The acceptor at 20 is asked first and offers nothing, the one at 10 offers High and ends the
    // search, and the one at -5 keeps its count of 0.
    DetacherUtil::Detach(start, &piece);

    EXPECT_EQ(piece.GetSocketable()->GetSocket(), &high);
    EXPECT_EQ(silent.Asked, 1);
    EXPECT_EQ(highAcceptor.Asked, 1);
    EXPECT_EQ(lowAcceptor.Asked, 0);
}

TEST(SocketManager, ADestroyedOfferIsPassedOverAndWithoutOffersThePieceStaysLoose) {
    SocketManager& manager = MakeManager();
    Socket& gone = MakeSocket("Gone");
    Socket& start = MakeSocket("Start", nullptr, {3.0f, 4.0f});
    FixedAcceptor& first = MakeAcceptor(manager, 10, &gone);
    FixedAcceptor& second = MakeAcceptor(manager, 0, nullptr);
    // The socket dies after the acceptor has stored it. The acceptor stays registered and is still
    // asked, and its dead offer must not end the search before the acceptor at 0.
    Engine::Node::DestroyImmediate(gone.GetNode());
    TestPiece& piece = MakePiece("P", 1.0f, false, {3.0f, 4.0f});
    start.Attach(&piece);

    DetacherUtil::Detach(start, &piece);

    EXPECT_EQ(first.Asked, 1);
    EXPECT_EQ(second.Asked, 1);
    EXPECT_EQ(piece.GetSocketable()->GetSocket(), nullptr);
    EXPECT_EQ(piece.GetNode().Parent(), nullptr);
    // Piece and socket share the place (3, 4), so the piece's local place under the socket was (0,
    // 0). Reading 3 and 4 here shows that leaving the parent kept the world place.
    EXPECT_NEAR(piece.GetNode().Position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(piece.GetNode().Position().y, 4.0f, 1e-5f);
}

TEST(SocketManager, TheSocketJustLeftMayBeOfferedAgain) {
    SocketManager& manager = MakeManager();
    Socket& start = MakeSocket("Start");
    MakeAcceptor(manager, 0, &start);
    TestPiece& piece = MakePiece("P");
    start.Attach(&piece);
    DetacherUtil::Detach(start, &piece);
    EXPECT_EQ(start.GetFirstContent(), &piece);
}

TEST(SocketManager, RegistriesHoldEachMemberOnceInDescendingPriority) {
    SocketManager& manager = MakeManager();
    FixedAcceptor& acceptor = MakeAcceptor(manager, 0, nullptr);
    manager.AddAcceptor(acceptor);
    EXPECT_EQ(manager.AcceptorRegistry().Acceptors().Contents().size(), 1u);
    manager.RemoveAcceptor(acceptor);
    EXPECT_FALSE(manager.AcceptorRegistry().Contains(acceptor));
    manager.RemoveAcceptor(acceptor);  // not registered: nothing

    // Equal priorities keep no first-come order: the binary search decides.
    std::vector<std::string> ran;
    // The expected order follows from inserting at the slot where a midpoint search first meets an
    // equal priority. B goes in at 0 and gives B A, C at 0 gives C B A, and D meets the middle of
    // three, slot 1, which gives C D B A.
    for (const char* name : {"A", "B", "C", "D"}) {
        auto& driver = Engine::Node::Create(name).AddComponent<NamedSocketDriver>();
        driver.Log = &ran;
        manager.AddDriver(driver);
    }
    auto& urgent = Engine::Node::Create("Urgent").AddComponent<NamedSocketDriver>();
    urgent.Priority = 1;
    urgent.Log = &ran;
    manager.AddDriver(urgent);
    manager.UpdateDrivers();
    EXPECT_EQ(ran, (std::vector<std::string>{"Urgent", "C", "D", "B", "A"}));
}

TEST(SocketManager, DeferredCallsRunAtTheEndOfTheSamePassOnlyOnce) {
    SocketManager& manager = MakeManager();
    std::vector<std::string> ran;
    auto& driver = Engine::Node::Create("Driver").AddComponent<NamedSocketDriver>();
    driver.Log = &ran;
    driver.Work = [&] {
        // During the first pass the list holds at most the driver's own name; during the second it
        // already has two entries or more. So just the first pass subscribes a deferred call.
        if (ran.size() > 1)
            return;
        manager.DelayCall.Subscribe([&] {
            ran.push_back("deferred");
            // Subscribed while the deferred calls are being run. It is dropped with them: it runs
            // neither at the end of this pass nor in the next one.
            manager.DelayCall.Subscribe([&] { ran.push_back("never"); });
        });
    };
    manager.AddDriver(driver);

    manager.UpdateDrivers();
    EXPECT_EQ(ran, (std::vector<std::string>{"Driver", "deferred"}));
    EXPECT_TRUE(manager.DelayCall.Empty());
    manager.UpdateDrivers();
    EXPECT_EQ(ran, (std::vector<std::string>{"Driver", "deferred", "Driver"}));
}

TEST(SocketManager, TheLatestManagerTakesOverAndTheFirstLeavingChangesNothing) {
    SocketManager& first = MakeManager();
    EXPECT_EQ(SocketManager::Instance(), &first);
    SocketManager& second = MakeManager();
    EXPECT_EQ(SocketManager::Instance(), &second);
    // The first manager is no longer the current one, so its end must leave the pointer to the
    // second alone. When the second goes, the pointer becomes null.
    Engine::Node::DestroyImmediate(first.GetNode());
    EXPECT_EQ(SocketManager::Instance(), &second);
    Engine::Node::DestroyImmediate(second.GetNode());
    EXPECT_EQ(SocketManager::Instance(), nullptr);
}
