/*
 * Caps the height of a stack by listening to the attach and detach events that reach its base
 * socket. After an attach, one walk up the stack sends what lies above the limit to the
 * destination, and a second walk switches off the proximity points from the limit upwards. Before
 * a detach, the points on the departing part are switched on again. The walks follow the first
 * piece in each socket and count levels from 1 at the base.
 */
#include "playset/sockets/prune_stack_size.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/pieces/spots/spot.h"
#include "playset/sockets/socket_proximity_point.h"
#include "playset/sockets/socket_util.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(PruneStackSize, "KavoPlayset.Sockets.PruneStackSize");

namespace {

constexpr const char* AIR_SPOT_NAME = "air";

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each char passes through
    // unsigned char first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void SetProximityPointEnabled(Socket* socket, bool enabled) {
    if (SocketProximityPoint* point = SocketProximityPoint::FindInstance(socket))
        point->SetEnabled(enabled);
}

// The socket on top of the first piece that the socket holds.
Socket* NextLevel(const Socket& socket) {
    return SocketUtil::GetSocket(socket.GetFirstContent());
}

}  // namespace

void PruneStackSize::Describe(Engine::Schema<PruneStackSize>& schema) {
    schema.Field("Destination", &PruneStackSize::m_Destination);
    schema.Field("StackBase", &PruneStackSize::m_StackBase);
    schema.Field("MaxSize", &PruneStackSize::m_MaxSize);
}

Socket* PruneStackSize::FindAirSocket() const {
    std::vector<Spots::Air::AirSpot*> spots = GetNode().Root().GetComponentsInChildren<Spots::Air::AirSpot>();
    if (spots.empty())
        return nullptr;
    Spots::Air::AirSpot* chosen = spots.front();
    for (Spots::Air::AirSpot* spot : spots)
        if (Lower(spot->GetNode().Name()) == AIR_SPOT_NAME)
            chosen = spot;
    return chosen->GetSocket();
}

Socket* PruneStackSize::Destination() {
    // A found air socket is stored in the same field as a configured one, so the search is not
    // repeated. A failed search leaves the field null, and the next call looks again.
    if (!m_Destination)
        m_Destination = FindAirSocket();
    return m_Destination.Get();
}

Socket* PruneStackSize::StackBase() {
    return CachedInParent(m_StackBase, GetNode());
}

void PruneStackSize::OnEnable() {
    m_AttachSubscription.Subscribe(StackBase(), &Socket::OnDidAttachInChildren, this,
                                   &PruneStackSize::OnDidAttachInChildren);
    m_DetachSubscription.Subscribe(StackBase(), &Socket::OnWillDetachInChildren, this,
                                   &PruneStackSize::OnWillDetachInChildren);
}

void PruneStackSize::OnDisable() {
    m_AttachSubscription.Unsubscribe();
    m_DetachSubscription.Unsubscribe();
}

void PruneStackSize::OnDidAttachInChildren(Socket&, ISocketable&) {
    Prune(StackBase(), 1);
    // This walk sees the stack as pruning left it. It has no early stop at the limit, so it also
    // closes the levels of pieces that could not be moved away.
    DisableProximityPoint(StackBase(), 1);
}

// With MaxSize 2, base holding A, A holding B and B holding C: level 1 steps to the top of A,
// level 2 meets the limit and empties the top of B. C leaves together with whatever rides on it,
// so no higher level needs a visit.
void PruneStackSize::Prune(Socket* base, int level) {
    for (Socket* current = base; current && !current->IsEmpty(); ++level) {
        Socket* next = NextLevel(*current);
        if (!next)
            return;
        if (level >= m_MaxSize) {
            DetachContents(*next);
            return;
        }
        current = next;
    }
}

void PruneStackSize::DisableProximityPoint(Socket* base, int level) {
    for (Socket* current = base; current && !current->IsEmpty(); ++level) {
        Socket* next = NextLevel(*current);
        if (!next)
            return;
        if (level >= m_MaxSize)
            SetProximityPointEnabled(next, false);
        current = next;
    }
}

void PruneStackSize::DetachContents(Socket& socket) {
    // The loop walks a copy, because Attach takes each piece out of this socket on the way.
    // Without a destination the pieces stay where they are and an error is logged for each.
    for (ISocketable* piece : socket.GetContents()) {
        if (Socket* destination = Destination())
            destination->Attach(piece);
        else
            Engine::Log::Write(Engine::LogType::Error, this, "PruneStackSize: Missing destination socket");
    }
}

// Runs while the departing piece is still among the socket's contents; once it is removed,
// NextLevel could no longer reach its top. The point of the socket being vacated keeps its state.
void PruneStackSize::OnWillDetachInChildren(Socket& socket, ISocketable&) {
    if (socket.IsEmpty())
        return;
    // The departing piece takes its open top with it.
    for (Socket* current = NextLevel(socket); current; current = current->IsEmpty() ? nullptr : NextLevel(*current))
        SetProximityPointEnabled(current, true);
}

}  // namespace KavoPlayset::Sockets
