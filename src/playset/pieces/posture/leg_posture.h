#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/flooring/floor_point.h"
#include "playset/pieces/event_subscription.h"
#include "playset/sockets/socket_subscription.h"

namespace Engine {
class MeshRenderer;
}
namespace KavoPlayset::Core {
class RotationSpring;
}
namespace KavoPlayset::Flooring {
class Floorable;
}
namespace KavoPlayset::Rigs {
class PartDriver;
class RotatingMotionReactor;
}  // namespace KavoPlayset::Rigs
namespace KavoPlayset::Sockets {
class Socketable;
}

namespace KavoPlayset::Pieces {

/// Follows the attach and detach events of the socketable of the piece a component sits in, and tells whether
/// the socket it went into seats pieces on their feet or on their bottom.
class PieceSocketWatch {
public:
    using Handler = std::function<void(Sockets::Socket&)>;

    void Subscribe(const Engine::Object* owner, Sockets::Socketable* socketable, Handler onAttach, Handler onDetach);
    void Unsubscribe();

    static bool SeatsOnFeet(const Sockets::Socket& socket);
    static bool SeatsOnBottom(const Sockets::Socket& socket);

private:
    Engine::Ref<Sockets::Socketable> m_Socketable;
    Engine::Connection m_Attach;
    Engine::Connection m_Detach;
};

/// Freezes a creature's legs in their rest pose while it stands on a floor or on its feet in a socket.
class LockStandingLegs final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LockStandingLegs>& schema);

    static LockStandingLegs* FindInstance(const Sockets::ISocketable* piece);

    void Lock();
    void Unlock();

    Sockets::ISocketable* Piece();
    Flooring::Floorable* Floorable();
    Sockets::Socketable* Socketable();
    const std::vector<Engine::Ref<Rigs::RotatingMotionReactor>>& MotionReactors();
    const std::vector<Engine::Ref<Rigs::PartDriver>>& PartDrivers();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplyFloor(Flooring::Floorable& floorable, const Flooring::FloorPoint& point);
    void OnLeaveFloor(Flooring::Floorable& floorable, const Flooring::FloorPoint& point);

    Engine::Ref<Sockets::ISocketable> m_Piece;
    std::vector<Engine::Ref<Rigs::RotatingMotionReactor>> m_MotionReactors;
    bool m_MotionReactorsFound = false;
    std::vector<Engine::Ref<Rigs::PartDriver>> m_PartDrivers;
    bool m_PartDriversFound = false;

    PieceSocketWatch m_Watch;
    EventSubscription<Flooring::Floorable, Flooring::Floorable&, const Flooring::FloorPoint&> m_ApplyFloor;
    EventSubscription<Flooring::Floorable, Flooring::Floorable&, const Flooring::FloorPoint&> m_LeaveFloor;
};

/// Splays a creature's legs outwards while it sits on its bottom; a seat may also lock or hide them.
class TiltSittingLegs final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TiltSittingLegs>& schema);

    static TiltSittingLegs* FindInstance(const Sockets::ISocketable* piece);

    /// Each leg turns away from the body's centre line by the tilt angle; one on the line turns to +x.
    void Tilt();
    void Untilt();
    void Lock();
    void Unlock();
    void Hide();
    void Show();

    float TiltAngle() const { return m_TiltAngle; }
    void SetTiltAngle(float degrees) { m_TiltAngle = degrees; }
    Sockets::ISocketable* Piece();
    Sockets::Socketable* Socketable();
    const std::vector<Engine::Ref<Core::RotationSpring>>& Springs();
    const std::vector<Engine::Ref<Rigs::RotatingMotionReactor>>& MotionReactors();
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& Renderers();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetReactorsEnabled(bool enabled);

    float m_TiltAngle = 0.0f;  // degrees, 0..90
    Engine::Ref<Sockets::ISocketable> m_Piece;
    std::vector<Engine::Ref<Core::RotationSpring>> m_Springs;
    bool m_SpringsFound = false;
    std::vector<Engine::Ref<Rigs::RotatingMotionReactor>> m_MotionReactors;
    bool m_MotionReactorsFound = false;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_Renderers;
    bool m_RenderersFound = false;
    PieceSocketWatch m_Watch;
};

/// A seat that locks the splayed legs of a creature sitting in it, and may hide them.
class LockAttachedLegs final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LockAttachedLegs>& schema);

    Sockets::Socket* GetSocket();
    void SetSocket(Sockets::Socket* socket) { m_Socket = socket; }
    bool HideLegsToo() const { return m_HideLegsToo; }
    void SetHideLegsToo(bool hide) { m_HideLegsToo = hide; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAttach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnDetach(Sockets::Socket& socket, Sockets::ISocketable& piece);

    Engine::Ref<Sockets::Socket> m_Socket;
    bool m_HideLegsToo = false;
    Sockets::SocketSubscription m_AttachSubscription;
    Sockets::SocketSubscription m_DetachSubscription;
};

/// Lifts a creature's tail while it sits on its bottom, and narrows its swing.
class RaiseSittingTail final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RaiseSittingTail>& schema);

    void Raise();
    void Lower();

    bool IsRaised() const { return m_IsRaised; }
    void SetIsRaised(bool raised) { m_IsRaised = raised; }
    void SetRaise(float degrees, float rangeScale);
    Sockets::ISocketable* Piece();
    Core::RotationSpring* RotationSpring();

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_RaiseAngle = 0.0f;  // degrees, -180..180, added to the tail's rest angle
    float m_RangeScale = 0.0f;  // 0..1, on the tail's rotation limit; content keeps it above 0
    Engine::Ref<Sockets::ISocketable> m_Piece;
    Engine::Ref<Core::RotationSpring> m_RotationSpring;
    bool m_IsRaised = false;
    std::optional<float> m_LoweredRotationLimit;  // the tail's limit before Raise()
    PieceSocketWatch m_Watch;
};

}  // namespace KavoPlayset::Pieces
