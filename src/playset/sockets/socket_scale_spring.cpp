/*
 * Animates a socket's scale towards 1 as a damped spring. Each UpdateSpring call is one step, with
 * Velocity carried over between calls; without a socket, nothing changes.
 */
#include "playset/sockets/socket_scale_spring.h"

#include "platform/scene/cached_lookup.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(SocketScaleSpring, "KavoPlayset.Sockets.SocketScaleSpring");

void SocketScaleSpring::Describe(Engine::Schema<SocketScaleSpring>& schema) {
    schema.Field("Socket", &SocketScaleSpring::m_Socket);
    schema.Field("Stiffness", &SocketScaleSpring::m_Stiffness);
    schema.Field("Damping", &SocketScaleSpring::m_Damping);
}

Socket* SocketScaleSpring::GetSocket() {
    return CachedOnNode(m_Socket, GetNode());
}

float SocketScaleSpring::Scale() {
    Socket* socket = GetSocket();
    return socket ? socket->Scale() : 0.0f;
}

void SocketScaleSpring::SetScale(float scale) {
    if (Socket* socket = GetSocket())
        socket->SetScale(scale);
}

void SocketScaleSpring::UpdateSpring() {
    Socket* socket = GetSocket();
    if (!socket)
        return;
    // With stiffness 0.2, damping 0.3, scale 0.5 and velocity 0, the velocity becomes 0.1 and the
    // scale 0.6; the next step gives 0.07 + 0.08 = 0.15 and 0.75.
    Velocity = Velocity * (1.0f - m_Damping) + m_Stiffness * (1.0f - socket->Scale());
    socket->SetScale(socket->Scale() + Velocity);
}

}  // namespace KavoPlayset::Sockets
