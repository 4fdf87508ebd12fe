/*
 * Slides the pieces of one floor socket along it, once a frame while the component is enabled.
 * UpdateDriver works out the limits once for the floor's depth, then slows, confines and moves
 * each piece in turn. It needs a confiner and a socket; without either, the pieces stay unmoved by
 * it for that frame.
 */
#include "playset/sockets/floored_piece_driver.h"

#include "platform/scene/cached_lookup.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/panning/confiner.h"
#include "playset/rigs/parallax/parallax_transform.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_manager.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(FlooredPieceDriver, "KavoPlayset.Sockets.FlooredPieceDriver");

void FlooredPieceDriver::Describe(Engine::Schema<FlooredPieceDriver>& schema) {
    schema.Field("Socket", &FlooredPieceDriver::m_Socket);
    schema.Field("Confiner", &FlooredPieceDriver::m_Confiner);
    schema.Field("ParallaxTransform", &FlooredPieceDriver::m_ParallaxTransform);
    schema.Field("Friction", &FlooredPieceDriver::m_Friction);
    schema.Field("BoundaryBounciness", &FlooredPieceDriver::m_BoundaryBounciness);
}

void FlooredPieceDriver::OnEnable() {
    SocketManagerMembership::Join(*this);
}

void FlooredPieceDriver::OnDisable() {
    SocketManagerMembership::Leave(*this);
}

Socket* FlooredPieceDriver::GetSocket() {
    return CachedInParent(m_Socket, GetNode());
}

Parallax::ParallaxTransform* FlooredPieceDriver::GetParallaxTransform() {
    return CachedInParent(m_ParallaxTransform, GetNode());
}

void FlooredPieceDriver::UpdateDriver() {
    Panning::Confiner* confiner = m_Confiner.Get();
    Socket* socket = GetSocket();
    if (!confiner || !socket)
        return;
    Parallax::ParallaxTransform* parallax = GetParallaxTransform();
    // A floor with no parallax transform on its node or above uses depth 0, the depth the air and
    // hand drivers use.
    Engine::Vector2 limits = confiner->CalculateBoundary(parallax ? parallax->ParallaxDepth() : 0.0f);
    for (ISocketable* piece : socket->GetContents()) {
        Core::Moveable* body = piece->GetMoveable();
        if (!body)
            continue;
        // With friction 0.1 a velocity of 1 becomes 0.9, then 0.81 in the next frame. Friction and
        // confiner both come before ApplyVelocity, so that this frame's step already respects
        // them.
        body->SetVelocity(body->Velocity() * (1.0f - m_Friction));
        confiner->ApplyConfiner(piece, limits, m_BoundaryBounciness);
        // The move raises OnDidMove, on which the piece's floorable puts its foot back on the floor.
        body->ApplyVelocity();
    }
}

}  // namespace KavoPlayset::Sockets
