#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/grabbable_util.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Sockets {

/// Watches the pieces of one socket and decides when a finger takes one out: while a piece is held there the
/// behaviour's grab or release callbacks sit on its grabbable, and a piece it lets go of is re-homed.
class DetachBehaviour : public Engine::Component {
public:
    using Action = Core::GrabbableUtil::Action;
    using TouchPointer = Core::Grabbable::TouchPointer;

    /// The set socket, else the first on this node or above.
    Socket* GetSocket();
    void SetSocket(Socket* socket) { m_Socket = socket; }
    /// Re-homes the piece: out of the socket and into the first socket an acceptor offers.
    virtual void Detach(Socket& socket, ISocketable* piece);

protected:
    template <class T>
    static void DescribeSocket(Engine::Schema<T>& schema) {
        schema.Field("Socket", &DetachBehaviour::m_Socket);
    }
    /// Adds the behaviour's callbacks to a piece that arrived.
    virtual void OnAttach(Socket& socket, ISocketable& piece) = 0;
    /// Takes them off a piece that left.
    void OnDetach(Socket& socket, ISocketable& piece);
    void AddGrabAction(ISocketable& piece, Action action);
    void AddReleaseAction(ISocketable& piece, Action action);
    /// The piece of a grab: the first socketable on the grabbable's node or above.
    static ISocketable* PieceOf(const Core::Grabbable& grabbable);
    /// Where the finger is now from the point where it took hold, in world units.
    static Engine::Vector2 Pull(Core::Grabbable& grabbable);

private:
    struct PieceActions {
        Engine::Ref<Core::Grabbable> Grabbable;
        std::vector<Engine::Connection> Grabs;
        std::vector<Engine::Connection> Releases;
    };

    void OnEnable() override;
    void OnDisable() override;
    PieceActions& ActionsFor(Core::Grabbable& grabbable);

    Engine::Ref<Socket> m_Socket;
    SocketSubscription m_AttachSubscription;
    SocketSubscription m_DetachSubscription;
    std::vector<PieceActions> m_PieceActions;
};

/// A piece leaves when it is grabbed: at once, or only once the grab has stopped being a tap, so that a quick
/// tap leaves it where it is.
class DetachOnGrab final : public DetachBehaviour {
public:
    enum class DetachMode { Immediate = 0, TapDeferred = 1 };

    static void Describe(Engine::Schema<DetachOnGrab>& schema);

    DetachMode Mode() const { return m_Mode; }
    void SetMode(DetachMode mode) { m_Mode = mode; }

private:
    void OnAttach(Socket& socket, ISocketable& piece) override;
    void OnGrab(Core::Grabbable& grabbable, const TouchPointer& touch);
    Engine::Routine DetachAfterTapExpires(Engine::Ref<Socket> socket, Engine::Ref<ISocketable> piece,
                                          Engine::Ref<Core::Grabbable> grabbable, TouchPointer touch);
    static bool IsTap(Core::Grabbable* grabbable, const TouchPointer& touch);

    DetachMode m_Mode = DetachMode::TapDeferred;
};

/// A piece leaves only once the finger has pulled far enough from where it took hold, optionally along one
/// direction only.
class DetachOnPluck final : public DetachBehaviour {
public:
    static void Describe(Engine::Schema<DetachOnPluck>& schema);

    Engine::Event<Core::Grabbable&, const TouchPointer&> OnGrab;
    Engine::Event<Core::Grabbable&, const TouchPointer&> OnRelease;
    /// After a pluck has detached and re-homed a piece.
    Engine::Event<Socket&, ISocketable&> OnDetach;

    void Detach(Socket& socket, ISocketable* piece) override;

    Engine::Node* CoordinateSpace() const { return m_CoordinateSpace.Get(); }
    void SetDirection(bool isDirectional, float degrees);
    void SetDistance(float distance) { m_Distance = distance; }

private:
    void OnAttach(Socket& socket, ISocketable& piece) override;
    void OnGrabPiece(Core::Grabbable& grabbable, const TouchPointer& touch);
    void OnReleasePiece(Core::Grabbable& grabbable, const TouchPointer& touch);
    Engine::Routine DetectPluckAsync(Engine::Ref<Socket> socket, Engine::Ref<ISocketable> piece,
                                     Engine::Ref<Core::Grabbable> grabbable, TouchPointer touch);
    /// The pull that counts: all of it, or its part along the pluck direction.
    Engine::Vector2 CountedPull(Core::Grabbable& grabbable) const;

    Engine::Ref<Engine::Node> m_CoordinateSpace;  // its x axis is the reference direction
    bool m_IsDirectional = false;
    float m_Direction = 0;  // degrees, -180..180, from the reference direction towards y
    float m_Distance = 0;   // world units, 0..10
};

/// A piece leaves when the finger lets go; the hand socket re-homes released pieces so.
class DetachOnRelease final : public DetachBehaviour {
public:
    static void Describe(Engine::Schema<DetachOnRelease>& schema);

private:
    void OnAttach(Socket& socket, ISocketable& piece) override;
    void OnRelease(Core::Grabbable& grabbable, const TouchPointer& touch);
};

}  // namespace KavoPlayset::Sockets

ENGINE_ENUM(KavoPlayset::Sockets::DetachOnGrab::DetachMode,
            {{"Immediate", KavoPlayset::Sockets::DetachOnGrab::DetachMode::Immediate},
             {"TapDeferred", KavoPlayset::Sockets::DetachOnGrab::DetachMode::TapDeferred}});
