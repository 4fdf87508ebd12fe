// Attaching and detaching pieces: event order, nested totals, parenting and the stack links.
#include <gtest/gtest.h>

#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/socket_util.h"

using namespace KavoPlayset::Sockets;
using namespace SocketTesting;
using Engine::Vector2;

namespace {

using Entries = std::vector<std::string>;

}  // namespace

// Attaching to B is enough to take the piece out of A; no separate Detach is needed. Code that
// listens to A can rely on the piece having left completely before B announces it.
TEST(Socket, MovingAPieceRaisesTheOldSocketsWholeDetachBeforeTheNewAttach) {
    Socket& a = MakeSocket("A");
    Socket& b = MakeSocket("B");
    TestPiece& piece = MakePiece("P");
    a.Attach(&piece);
    // The journal starts after the first attach, so the events of entering A are not in the list.
    EventJournal journal;
    journal.Watch(a);
    journal.Watch(b);
    journal.Watch(*piece.GetSocketable());

    b.Attach(&piece);

    // An entry names who raised the event, then the event, then in brackets the socket it
    // concerns. In each phase the piece speaks first, then the socket, then the InChildren event.
    // ContentAdded falls between the Will and the Did events of the attach.
    EXPECT_EQ(
        journal.Entries,
        (Entries{"P.WillDetach(A)", "A.WillDetach(A)", "A.WillDetachInChildren(A)", "P.DidDetach(A)", "A.DidDetach(A)",
                 "A.DidDetachInChildren(A)", "P.WillAttach(B)", "B.WillAttach(B)", "B.WillAttachInChildren(B)",
                 "B.ContentAdded(B)", "P.DidAttach(B)", "B.DidAttach(B)", "B.DidAttachInChildren(B)"}));
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(b.GetFirstContent(), &piece);
    EXPECT_EQ(piece.GetSocketable()->GetSocket(), &b);
    EXPECT_EQ(piece.GetNode().Parent(), &b.GetNode());
}

TEST(Socket, RefusalsRaiseNothingAndKeepTheOrder) {
    Socket& socket = MakeSocket("S");
    TestPiece& first = MakePiece("First");
    TestPiece& second = MakePiece("Second");
    TestPiece& stranger = MakePiece("Stranger");
    socket.Attach(&first);
    socket.Attach(&second);
    EventJournal journal;
    journal.Watch(socket);

    // A repeated attach must not take the piece out and append it again, or the contents would
    // read Second, First.
    socket.Attach(&first);     // already held
    socket.Detach(&stranger);  // not held
    socket.Attach(nullptr);    // no piece at all
    // This destroys the socketable component and leaves the piece itself alive, so the next call
    // passes a valid piece that has nothing to attach by.
    Engine::Node::DestroyImmediate(*stranger.GetSocketable());
    socket.Attach(&stranger);  // no socketable

    EXPECT_TRUE(journal.Entries.empty());
    EXPECT_EQ(socket.GetContents(), (std::vector<ISocketable*>{&first, &second}));
    EXPECT_EQ(socket.Count(), 2);
    EXPECT_EQ(MakeSocket("Empty").GetFirstContent(), nullptr);
}

// Either attach below would close a loop: the carrier would hang beneath a socket that itself
// hangs beneath the carrier. The refusal has to come before the old socket lets go, which is why
// the journal must stay empty and the carrier must still sit in S.
TEST(Socket, APieceCannotBePutOntoItselfOrOntoWhatItCarries) {
    Socket& socket = MakeSocket("S");
    TestPiece& carrier = MakePiece("Carrier", 1.0f, true);
    TestPiece& rider = MakePiece("Rider", 1.0f, true);
    socket.Attach(&carrier);
    carrier.GetSocket()->Attach(&rider);
    EventJournal journal;
    for (Socket* watched : {&socket, carrier.GetSocket(), rider.GetSocket()})
        journal.Watch(*watched);

    carrier.GetSocket()->Attach(&carrier);
    // The indirect case: the rider's top is not the carrier's own socket, so a check of the direct
    // owner would miss it. The whole chain above the target matters.
    rider.GetSocket()->Attach(&carrier);

    EXPECT_TRUE(journal.Entries.empty());
    EXPECT_EQ(carrier.GetSocketable()->GetSocket(), &socket);
    EXPECT_EQ(carrier.GetNode().Parent(), &socket.GetNode());
    EXPECT_EQ(socket.NestedChildCount(), 2);
    EXPECT_EQ(rider.GetSocket()->NestedChildCount(), 0);
}

TEST(Socket, ThePiecesSocketIsSetBetweenThePiecesAndTheSocketsWillEvents) {
    Socket& socket = MakeSocket("S");
    TestPiece& piece = MakePiece("P");
    Socketable& socketable = *piece.GetSocketable();
    std::vector<Socket*> seen;
    socketable.OnWillAttach.Subscribe([&](Socket&, Socketable& s) { seen.push_back(s.GetSocket()); });
    socket.OnWillAttach.Subscribe([&](Socket&, ISocketable&) { seen.push_back(socketable.GetSocket()); });
    socketable.OnWillDetach.Subscribe([&](Socket&, Socketable& s) { seen.push_back(s.GetSocket()); });
    socket.OnWillDetach.Subscribe([&](Socket&, ISocketable&) { seen.push_back(socketable.GetSocket()); });

    socket.Attach(&piece);
    socket.Detach(&piece);

    // Attaching, the piece's subscriber still sees no socket, while the socket's subscriber sees
    // the new one. Detaching, the piece's subscriber still sees the old socket, and the socket's
    // subscriber sees null.
    EXPECT_EQ(seen, (std::vector<Socket*>{nullptr, &socket, &socket, nullptr}));
}

TEST(Socket, NestedTotalsTravelWithAStackAndInChildrenEventsClimbTheChain) {
    // R holds piece O, whose top A receives piece P carrying Q on its own top.
    Socket& r = MakeSocket("R");
    TestPiece& o = MakePiece("O", 5.0f, true);
    TestPiece& p = MakePiece("P", 2.0f, true);
    TestPiece& q = MakePiece("Q", 3.0f);
    Socket& a = *o.GetSocket();
    Socket& top = *p.GetSocket();
    r.Attach(&o);
    // Q goes onto P before P goes onto O, so the next attach has to carry a subtotal of one piece
    // and mass 3 along with P itself.
    top.Attach(&q);
    EXPECT_EQ(top.NestedChildCount(), 1);

    a.Attach(&p);

    // A gains P and Q: 2 pieces and mass 2 + 3 = 5. R counts O on top of that: 3 pieces and mass 5
    // + 5 = 10.
    EXPECT_EQ(a.NestedChildCount(), 2);
    EXPECT_FLOAT_EQ(a.NestedChildMass(), 5.0f);
    EXPECT_EQ(r.NestedChildCount(), 3);
    EXPECT_FLOAT_EQ(r.NestedChildMass(), 10.0f);
    EXPECT_EQ(top.ParentSocket(), &a);
    EXPECT_EQ(a.ParentSocket(), &r);
    EXPECT_EQ(top.RootSocket(), &r);
    // Root gives the lowest piece of the stack, whereas RootSocket above gives the socket that
    // this piece stands in. A piece at the bottom is its own root.
    EXPECT_EQ(q.GetSocketable()->Root(), o.GetSocketable());
    EXPECT_EQ(o.GetSocketable()->Root(), o.GetSocketable());
    // Counts what a piece carries, without the piece itself. Q was made without a top and so
    // yields 0.
    EXPECT_EQ(SocketUtil::GetNestedChildCount(&p), 1);
    EXPECT_EQ(SocketUtil::GetNestedChildCount(&q), 0);

    EventJournal journal;
    for (Socket* socket : {&top, &a, &r})
        journal.Watch(*socket);
    TestPiece& extra = MakePiece("X", 1.0f);
    top.Attach(&extra);
    // Stops the test here if there are too few entries, as begin() + 4 would otherwise run past
    // the end of the list.
    ASSERT_GE(journal.Entries.size(), 4u);
    // WillAttach is raised on the receiving socket, and WillAttachInChildren climbs from there
    // through A to R. The brackets name PTop at each level, so a listener far down the stack can
    // tell where the piece arrives.
    EXPECT_EQ((Entries{journal.Entries.begin(), journal.Entries.begin() + 4}),
              (Entries{"PTop.WillAttach(PTop)", "PTop.WillAttachInChildren(PTop)", "OTop.WillAttachInChildren(PTop)",
                       "R.WillAttachInChildren(PTop)"}));

    // Q leaves, X stays: the totals of P's top, A and R all fall by one piece and Q's mass.
    top.Detach(&q);
    // With Q and X on it, P's top held 2 pieces, A held 3 with mass 6, and R held 4 with mass 11.
    // Q takes 1 piece and mass 3 away from each.
    EXPECT_EQ(top.NestedChildCount(), 1);
    EXPECT_EQ(a.NestedChildCount(), 2);
    EXPECT_FLOAT_EQ(a.NestedChildMass(), 3.0f);
    EXPECT_EQ(r.NestedChildCount(), 3);
    EXPECT_FLOAT_EQ(r.NestedChildMass(), 8.0f);
}

// The piece starts with its own scale, angle and place. Attaching resets local scale and angle, so
// it turns with the socket, but the world position stays at (1, 1): pulling a piece onto the
// socket is not part of Attach.
TEST(Socket, AHeldPieceTakesTheSocketsPlaceInTheTreesAndLeavesForTheRoot) {
    Socket& socket = MakeSocket("S", nullptr, {4.0f, 2.0f});
    socket.GetNode().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    TestPiece& piece = MakePiece("P", 1.0f, false, {1.0f, 1.0f});
    piece.GetNode().SetLocalScale({2.0f, 2.0f, 1.0f});
    piece.GetNode().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});

    socket.Attach(&piece);
    Engine::Node& node = piece.GetNode();
    EXPECT_EQ(node.Parent(), &socket.GetNode());
    EXPECT_EQ(node.LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(node.LocalEulerAngles().z, 0.0f);
    EXPECT_NEAR(node.Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(node.Position().y, 1.0f, 1e-5f);
    // The depth layers are linked along with the nodes, and Detach must undo both, or a loose
    // piece would still be ordered in depth beneath its old socket.
    EXPECT_TRUE(socket.GetLayer()->Contains(*piece.GetSocketable()->GetLayer()));

    socket.Detach(&piece);
    EXPECT_EQ(node.Parent(), nullptr);
    EXPECT_FALSE(socket.GetLayer()->Contains(*piece.GetSocketable()->GetLayer()));
    EXPECT_NEAR(node.Position().x, 1.0f, 1e-5f);
}

TEST(Socket, ScaleIsUniformAndNeverBelowTheMinimum) {
    Socket& socket = MakeSocket("S");
    // Zero and negative values both end at 0.01, and the z scale stays 1. Scale() reports the
    // clamped value and not the one asked for.
    for (float value : {0.0f, -3.0f}) {
        socket.SetScale(value);
        EXPECT_EQ(socket.GetNode().LocalScale(), Engine::Vector3(0.01f, 0.01f, 1.0f));
        EXPECT_FLOAT_EQ(socket.Scale(), 0.01f);
    }
    socket.SetScale(0.5f);
    EXPECT_EQ(socket.GetNode().LocalScale(), Engine::Vector3(0.5f, 0.5f, 1.0f));
}

TEST(Socket, ASubscriberMayMoveThePieceOnDuringTheAttach) {
    Socket& a = MakeSocket("A");
    Socket& b = MakeSocket("B");
    TestPiece& piece = MakePiece("P", 2.0f);
    // The piece moves to B while A's Attach is still running. A must have finished its own
    // counting before it raises this event; anything added afterwards would be left over, and the
    // nested count would not return to 0.
    a.OnDidAttach.Subscribe([&](Socket&, ISocketable& held) { b.Attach(&held); });
    a.Attach(&piece);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.NestedChildCount(), 0);
    EXPECT_EQ(b.GetFirstContent(), &piece);
    EXPECT_FLOAT_EQ(b.NestedChildMass(), 2.0f);
    EXPECT_EQ(piece.GetSocketable()->GetSocket(), &b);
}
