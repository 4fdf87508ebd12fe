#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Sockets {

class Socket;

/// Grows a socket, and the pieces it holds, back to full size with a damped overshoot, one step a frame.
class SocketScaleSpring final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SocketScaleSpring>& schema);

    /// Scale change per step.
    float Velocity = 0;

    /// One step: damping, the pull towards 1, then the scale changes by the velocity.
    void UpdateSpring();

    /// The set socket, else the one on this node.
    Socket* GetSocket();
    /// The socket's uniform scale, never below its minimum; 0 without a socket.
    float Scale();
    void SetScale(float scale);
    void SetStiffness(float stiffness) { m_Stiffness = stiffness; }
    void SetDamping(float damping) { m_Damping = damping; }

private:
    Engine::Ref<Socket> m_Socket;
    float m_Stiffness = 0;  // 0..1, pull towards scale 1 per step
    float m_Damping = 0;    // 0..1, share of the velocity lost per step
};

}  // namespace KavoPlayset::Sockets
