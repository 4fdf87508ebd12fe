#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/pieces/event_subscription.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Core {
class Rotatable;
class Stretchable;
}  // namespace KavoPlayset::Core
namespace KavoPlayset::Rigs {
class IAnchor;
}
namespace KavoPlayset::Sockets {
class Socketable;
}

namespace KavoPlayset::Pieces {

/// Gives a piece's stack a jolt the way it came when it snaps into a socket, once the socket drivers have run.
class RecoilOnAttach final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RecoilOnAttach>& schema);

    static constexpr float RECOIL_SHARE = 0.2f;  // of the snap's jump, as an acceleration

    void InitPosition(Sockets::Socketable& socketable);
    /// An acceleration event on the stack's root body; its velocity does not change.
    static void ApplyRecoil(Sockets::Socketable& socketable, Engine::Vector2 delta);

    /// Where the piece was just before its last attach.
    Engine::Vector2 Position() const { return m_Position; }
    void SetPosition(Engine::Vector2 position) { m_Position = position; }
    Sockets::Socketable* Socketable();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWillAttach(Sockets::Socket& socket, Sockets::Socketable& socketable);
    void OnDidAttach(Sockets::Socket& socket, Sockets::Socketable& socketable);

    Engine::Ref<Sockets::Socketable> m_Socketable;
    Engine::Vector2 m_Position{0.0f};
    EventSubscription<Sockets::Socketable, Sockets::Socket&, Sockets::Socketable&> m_WillAttach;
    EventSubscription<Sockets::Socketable, Sockets::Socket&, Sockets::Socketable&> m_DidAttach;
};

/// A socket carried by a rig's part: it turns with the part, and the arm grows longer and heavier as pieces
/// stack in it.
class RiggedSocket final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RiggedSocket>& schema);

    void OnAnchor(Rigs::IAnchor& anchor);
    void OnContentChange(Sockets::Socket& socket, Sockets::ISocketable& piece);
    /// Up to twice the base length, approached as 2 - 1/n^3 with n the pieces carried.
    void UpdateRotatableLength(int count);
    void UpdateRotatableMass(int count);
    void UpdateStretchableMass(int count);

    Sockets::Socket* GetSocket();
    void SetSocket(Sockets::Socket* socket) { m_Socket = socket; }
    Core::Rotatable* Rotatable() const { return m_Rotatable.Get(); }
    void SetRotatable(Core::Rotatable* rotatable) { m_Rotatable = rotatable; }
    Core::Stretchable* Stretchable() const { return m_Stretchable.Get(); }
    void SetStretchable(Core::Stretchable* stretchable) { m_Stretchable = stretchable; }
    Rigs::IAnchor* Anchor();
    float RotatableLength();
    float RotatableMass();
    float StretchableMass();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnchorApplied(Rigs::IAnchor& anchor) { OnAnchor(anchor); }

    Engine::Ref<Sockets::Socket> m_Socket;
    Engine::Ref<Core::Rotatable> m_Rotatable;
    Engine::Ref<Core::Stretchable> m_Stretchable;
    Engine::Ref<Rigs::IAnchor> m_Anchor;
    float m_RotatableLength = 0.0f;  // base values, taken on first use
    float m_RotatableMass = 0.0f;
    float m_StretchableMass = 0.0f;

    Sockets::SocketSubscription m_AttachSubscription;
    Sockets::SocketSubscription m_DetachSubscription;
    EventSubscription<Rigs::IAnchor, Rigs::IAnchor&> m_AnchorSubscription;
};

}  // namespace KavoPlayset::Pieces
