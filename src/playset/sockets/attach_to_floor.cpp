/*
 * Passes a piece that arrives in this socket on to the socket of the floor it stands on. If the
 * piece has no such floor yet, OnAttach subscribes to its floorable and OnDidApplyFloor makes the
 * move on landing. Each waiting floorable has an entry in m_Landings, which holds the connection
 * needed to unsubscribe when the piece leaves.
 */
#include "playset/sockets/attach_to_floor.h"

#include <algorithm>

#include "platform/scene/cached_lookup.h"
#include "playset/flooring/floorable.h"
#include "playset/sockets/socket_util.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(AttachToFloor, "KavoPlayset.Sockets.AttachToFloor");

void AttachToFloor::Describe(Engine::Schema<AttachToFloor>& schema) {
    schema.Field("Socket", &AttachToFloor::m_Socket);
}

Socket* AttachToFloor::GetSocket() {
    return CachedInParent(m_Socket, GetNode());
}

void AttachToFloor::OnEnable() {
    m_AttachSubscription.Subscribe(GetSocket(), &Socket::OnDidAttach, this, &AttachToFloor::OnAttach);
    m_DetachSubscription.Subscribe(GetSocket(), &Socket::OnDidDetach, this, &AttachToFloor::OnDetach);
}

void AttachToFloor::OnDisable() {
    m_AttachSubscription.Unsubscribe();
    m_DetachSubscription.Unsubscribe();
}

void AttachToFloor::OnAttach(Socket&, ISocketable& piece) {
    Flooring::Floorable* floorable = Flooring::FloorableUtil::GetFloorable(&piece);
    if (!floorable)
        return;
    // Already on a floor that has a socket: no landing to wait for.
    if (Socket* floorSocket = SocketUtil::GetSocket(floorable->CurrentFloor())) {
        floorSocket->Attach(&piece);
        return;
    }
    // Drops an earlier wait for the same floorable, so that one landing is not handled twice.
    StopListening(floorable);
    Engine::Connection connection = floorable->OnDidApplyFloor.Subscribe(this, &AttachToFloor::OnDidApplyFloor);
    m_Landings.push_back({floorable, connection});
}

void AttachToFloor::OnDetach(Socket&, ISocketable& piece) {
    StopListening(Flooring::FloorableUtil::GetFloorable(&piece));
}

void AttachToFloor::OnDidApplyFloor(Flooring::Floorable& floorable, const Flooring::FloorPoint& point) {
    auto* piece = floorable.GetNode().GetComponentInParent<ISocketable>(true);
    // A floor without a socket leaves the subscription in place, so a later landing can still move
    // the piece.
    if (Socket* floorSocket = SocketUtil::GetSocket(point.Floor.Get()))
        floorSocket->Attach(piece);
}

void AttachToFloor::StopListening(const Flooring::Floorable* floorable) {
    if (!floorable)
        return;
    std::erase_if(m_Landings, [floorable](Landing& landing) {
        if (landing.Floorable.Get() != floorable)
            return false;
        // The connection is stored only in this entry, so it has to be used before the entry is
        // erased.
        landing.Floorable->OnDidApplyFloor.Unsubscribe(landing.Connection);
        return true;
    });
}

}  // namespace KavoPlayset::Sockets
