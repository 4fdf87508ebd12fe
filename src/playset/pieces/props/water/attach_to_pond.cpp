/*
 * Follows pieces that leave a watched socket and hands them to a pond if they enter its water.
 * Attaching arms a detach handler, detaching starts the flight, and the flight ends when the piece
 * is about to attach to a socket other than the pass-through one. The handlers share one record
 * per piece, which holds the connections needed to undo each step.
 */
#include <algorithm>

#include "platform/scene/cached_lookup.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/piece.h"
#include "playset/pieces/props/water/pond_driver.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Spots::Water {

ENGINE_REGISTER(AttachToPond, "KavoPlayset.Spots.Water.AttachToPond");

void AttachToPond::Describe(Engine::Schema<AttachToPond>& schema) {
    schema.Field("m_Socket", &AttachToPond::m_Socket);
    schema.Field("m_PassThroughSocket", &AttachToPond::m_PassThroughSocket);
    schema.Field("m_PondDriver", &AttachToPond::m_PondDriver);
}

Sockets::Socket* AttachToPond::GetSocket() {
    return Engine::CachedInParent(m_Socket, GetNode());
}

void AttachToPond::OnEnable() {
    m_Attach.Subscribe(GetSocket(), &Sockets::Socket::OnDidAttach, this, &AttachToPond::OnAttach);
}

void AttachToPond::OnDisable() {
    m_Attach.Unsubscribe();
}

// Finds the piece's record or makes one, first dropping records whose piece is gone so that the
// list doesn't keep growing. Records live on the heap, so a returned reference survives later
// additions.
AttachToPond::Flight& AttachToPond::FlightOf(Sockets::Socketable& piece) {
    std::erase_if(m_Flights, [](const std::unique_ptr<Flight>& flight) { return !flight->Piece; });
    for (const std::unique_ptr<Flight>& flight : m_Flights)
        if (flight->Piece == &piece)
            return *flight;
    m_Flights.push_back(std::make_unique<Flight>());
    m_Flights.back()->Piece = &piece;
    return *m_Flights.back();
}

// Matches only between OnWillDetach and StopFlying, the span in which Body is set.
AttachToPond::Flight* AttachToPond::FindFlight(const Core::Moveable& body) {
    for (const std::unique_ptr<Flight>& flight : m_Flights)
        if (flight->Body == &body)
            return flight.get();
    return nullptr;
}

void AttachToPond::OnAttach(Sockets::Socket&, Sockets::ISocketable& item) {
    Sockets::Socketable* piece = item.GetSocketable();
    if (!piece)
        return;
    Flight& flight = FlightOf(*piece);
    // A piece can attach again while its earlier handler is still in place. Replacing the
    // connection keeps one detach from being handled twice.
    piece->OnWillDetach.Unsubscribe(flight.WillDetach);
    flight.WillDetach = piece->OnWillDetach.Subscribe(this, &AttachToPond::OnWillDetach);
}

void AttachToPond::OnWillDetach(Sockets::Socket&, Sockets::Socketable& piece) {
    Flight& flight = FlightOf(piece);
    // The handler serves one detach; the next attach to the watched socket arms it again. Leaving
    // some other socket in between therefore starts no flight.
    piece.OnWillDetach.Unsubscribe(flight.WillDetach);
    Core::Moveable* body = piece.GetNode().GetComponent<Core::Moveable>();
    if (!body)
        return;
    // On its way: watch where it flies and where it lands.
    StopFlying(flight);
    // Set after StopFlying, which clears these same fields and would otherwise wipe the new
    // flight.
    flight.Body = body;
    flight.Moved = body->OnDidMove.Subscribe(this, &AttachToPond::OnMoved);
    flight.WillAttach = piece.OnWillAttach.Subscribe(this, &AttachToPond::OnWillAttach);
}

void AttachToPond::OnWillAttach(Sockets::Socket& socket, Sockets::Socketable& piece) {
    // Passing through this socket is part of the flight, so the piece stays watched.
    if (&socket == m_PassThroughSocket.Get())
        return;
    StopFlying(FlightOf(piece));
}

void AttachToPond::OnMoved(Core::Moveable& body, Engine::Vector2) {
    PondDriver* pond = m_PondDriver.Get();
    Flight* flight = FindFlight(body);
    if (!pond || !flight || !pond->IsInWater(body))
        return;
    // Stops listening before the piece is caught, so that moves made while it is being socketed
    // can't catch it a second time.
    body.OnDidMove.Unsubscribe(flight->Moved);
    auto* piece = body.GetNode().GetComponentInParent<Pieces::IPiece>(true);
    auto* sockets = pond->GetNode().GetComponentInChildren<PondSocketDriver>();
    if (piece && sockets)
        sockets->TemporarilySocketPiece(piece);
}

// Clears the flight but keeps Piece and WillDetach, which belong to the record and outlast a
// single throw. A record that isn't flying passes through unchanged.
void AttachToPond::StopFlying(Flight& flight) {
    if (Core::Moveable* body = flight.Body.Get())
        body->OnDidMove.Unsubscribe(flight.Moved);
    if (Sockets::Socketable* piece = flight.Piece.Get())
        piece->OnWillAttach.Unsubscribe(flight.WillAttach);
    flight.Body.Reset();
    flight.Moved = {};
    flight.WillAttach = {};
}

}  // namespace KavoPlayset::Spots::Water
