/*
 * Corrects a piece once, right after its socket has attached it, by moving the body so that its
 * foot meets the floor. Floor, body and foot must all be present, otherwise the piece stays as it
 * was attached.
 */
#include "playset/sockets/start_above_floor.h"

#include "platform/scene/cached_lookup.h"
#include "playset/flooring/floorable.h"
#include "playset/flooring/floorer.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/moveable.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(StartAboveFloor, "KavoPlayset.Sockets.StartAboveFloor");

void StartAboveFloor::Describe(Engine::Schema<StartAboveFloor>& schema) {
    schema.Field("Socket", &StartAboveFloor::m_Socket);
    schema.Field("Floorer", &StartAboveFloor::m_Floorer);
}

Socket* StartAboveFloor::GetSocket() {
    return CachedInParent(m_Socket, GetNode());
}

void StartAboveFloor::OnEnable() {
    m_AttachSubscription.Subscribe(GetSocket(), &Socket::OnDidAttach, this, &StartAboveFloor::OnAttach);
}

void StartAboveFloor::OnDisable() {
    m_AttachSubscription.Unsubscribe();
}

void StartAboveFloor::OnAttach(Socket&, ISocketable& piece) {
    Flooring::Floorable* floorable = Flooring::FloorableUtil::GetFloorable(&piece);
    Flooring::Floorer* floorer = m_Floorer.Get();
    Flooring::IFloor* floor = floorer ? floorer->GetFloor() : nullptr;
    Core::Moveable* body = floorable ? floorable->GetMoveable() : nullptr;
    Core::FootAnchor* foot = floorable ? floorable->FootAnchor() : nullptr;
    if (!floor || !body || !foot)
        return;
    // The floor is sampled below the body's origin, not below the foot, which may stand at another
    // x.
    Flooring::FloorPoint point = floor->GetFloorAt(body->Position().x);
    if (!point.Floor)
        return;
    // Also the x part: the foot ends exactly on the floor point below the body's origin.
    Engine::Vector2 lift = point.Position - foot->Position();
    // With the foot at (1.2, -0.5) and the floor point at (1, 0), the lift is (-0.2, 0.5) and the
    // body moves by both parts. A foot on or above the floor gives no positive y, so the piece is
    // not shifted sideways either.
    if (lift.y > 0.0f)
        body->SetPosition(body->Position() + lift);
}

}  // namespace KavoPlayset::Sockets
