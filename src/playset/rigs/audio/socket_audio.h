#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Node;
}

namespace KavoPlayset::Sockets {
class Socket;
class ISocketable;
}  // namespace KavoPlayset::Sockets

namespace KavoPlayset::Audio {

/// Sounds when its socket takes or gives up a piece, quieter the farther the socket is from the origin's x.
class SocketAudio final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SocketAudio>& schema);

    /// Closed from scene load until the playset's first unpaused frame, and again while it is paused.
    static bool IsEnabled() { return s_IsEnabled; }
    static void SetIsEnabled(bool enabled) { s_IsEnabled = enabled; }

    /// The socket set in the scene, else the first on this node or above, kept once found.
    Sockets::Socket* GetSocket();
    Engine::Node* AttachAudio() const { return m_AttachAudio.Get(); }
    void SetAttachAudio(Engine::Node* audio) { m_AttachAudio = audio; }
    Engine::Node* DetachAudio() const { return m_DetachAudio.Get(); }
    void SetDetachAudio(Engine::Node* audio) { m_DetachAudio = audio; }
    void SetRolloffDistance(float distance) { m_RolloffDistance = distance; }
    void SetRolloffOrigin(Engine::Vector2 origin) { m_RolloffOrigin = origin; }

    void PlayAudio(Engine::Node* audio);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAttach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnDetach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void Unsubscribe();

    static inline bool s_IsEnabled = false;

    Engine::Ref<Sockets::Socket> m_Socket;
    Engine::Ref<Engine::Node> m_AttachAudio;
    Engine::Ref<Engine::Node> m_DetachAudio;
    float m_RolloffDistance = 5.0f;         // units from the origin's x heard at full volume
    Engine::Vector2 m_RolloffOrigin{0.0f};  // only x counts
    Engine::Ref<Sockets::Socket> m_ListenedSocket;
    Engine::Connection m_AttachConnection;
    Engine::Connection m_DetachConnection;
};

}  // namespace KavoPlayset::Audio
