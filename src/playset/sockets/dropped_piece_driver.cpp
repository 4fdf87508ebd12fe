/*
 * Moves loose pieces through the air once a frame while the component is enabled and so joined to
 * the socket manager. UpdateDriver takes the world's limits from the confiner once, then
 * UpdateContent passes each piece of the socket through confiner, dropper, off-screen handling and
 * floorer, in that order. The steps pass results on through the piece's own velocity. The
 * confiner, dropper and floorer must be set and a socket found, or the frame is skipped.
 */
#include "playset/sockets/dropped_piece_driver.h"

#include "platform/scene/cached_lookup.h"
#include "playset/flooring/floorer.h"
#include "playset/motion/dropper.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/panning/confiner.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_manager.h"
#include "playset/sockets/tossed_piece_discarder.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(DroppedPieceDriver, "KavoPlayset.Sockets.DroppedPieceDriver");

void DroppedPieceDriver::Describe(Engine::Schema<DroppedPieceDriver>& schema) {
    schema.Field("Confiner", &DroppedPieceDriver::m_Confiner);
    schema.Field("Dropper", &DroppedPieceDriver::m_Dropper);
    schema.Field("Floorer", &DroppedPieceDriver::m_Floorer);
    schema.Field("Socket", &DroppedPieceDriver::m_Socket);
    schema.Field("BoundaryBounciness", &DroppedPieceDriver::m_BoundaryBounciness);
    schema.Field("OffscreenFriction", &DroppedPieceDriver::m_OffscreenFriction);
    schema.Field("OffscreenGravityScale", &DroppedPieceDriver::m_OffscreenGravityScale);
    schema.Field("Discarder", &DroppedPieceDriver::m_Discarder);
}

void DroppedPieceDriver::OnEnable() {
    SocketManagerMembership::Join(*this);
}

void DroppedPieceDriver::OnDisable() {
    SocketManagerMembership::Leave(*this);
}

Socket* DroppedPieceDriver::GetSocket() {
    return CachedInParent(m_Socket, GetNode());
}

// Looked for on this node only, whereas the socket may sit on a parent. Without a discarder the
// off-screen handling is skipped and pieces still drop and land.
TossedPieceDiscarder* DroppedPieceDriver::Discarder() {
    return CachedOnNode(m_Discarder, GetNode());
}

void DroppedPieceDriver::Set(Panning::Confiner* confiner, Core::Dropper* dropper, Flooring::Floorer* floorer) {
    m_Confiner = confiner;
    m_Dropper = dropper;
    m_Floorer = floorer;
}

void DroppedPieceDriver::UpdateDriver() {
    Socket* socket = GetSocket();
    if (!m_Confiner || !m_Dropper || !m_Floorer || !socket)
        return;
    Engine::Vector2 boundary = m_Confiner->CalculateBoundary(0.0f);
    for (ISocketable* piece : socket->GetContents())
        UpdateContent(piece, boundary);
}

void DroppedPieceDriver::UpdateContent(ISocketable* piece, Engine::Vector2 boundary) {
    m_Confiner->ApplyConfiner(piece, boundary, m_BoundaryBounciness);
    m_Dropper->ApplyDropper(piece);
    UpdateOffscreenContent(piece);
    // A piece that reaches a floor lands; a floor attacher on the air socket then moves it to the floor.
    m_Floorer->ApplyFloorer(Core::AsCapability<Flooring::IFloorable>(piece));
}

void DroppedPieceDriver::UpdateOffscreenContent(ISocketable* piece) {
    // These changes of velocity take effect at the next frame's step.
    TossedPieceDiscarder* discarder = Discarder();
    Core::Moveable* body = piece->GetMoveable();
    if (!discarder || !body)
        return;
    Engine::Vector2 velocity = body->Velocity();
    if (discarder->IsOffscreenSide(piece)) {
        // With friction 0.25 a sideways speed of 4 becomes 3, then 2.25 a frame later. This write
        // must come before ApplyDropForce: it stores a velocity built from the value read above
        // and would overwrite a force already added.
        body->SetVelocity({velocity.x * (1.0f - m_OffscreenFriction), velocity.y});
        Core::Dropper::ApplyDropForce(piece, m_OffscreenGravityScale * m_Dropper->Gravity());
    } else if (discarder->IsOffscreenTop(piece) && velocity.y > 0.0f) {
        // Reached only when the piece is not off a side. A piece already falling is left alone, so
        // friction does not delay its return.
        body->SetVelocity({velocity.x, velocity.y * (1.0f - m_OffscreenFriction)});
    }
}

}  // namespace KavoPlayset::Sockets
