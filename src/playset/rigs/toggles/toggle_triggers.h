#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Core {
class PassiveTouchSensor;
class Rotatable;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Toggles {

class Toggle;

/// Steps a toggle each time its socket receives a piece, and also each time it loses one where the trigger says
/// so. The two socket triggers below are this with one setting apart.
class SocketToggleTrigger : public Engine::Component {
public:
    Toggle* GetToggle() const { return m_Toggle.Get(); }
    void SetToggle(Toggle* toggle) { m_Toggle = toggle; }
    Sockets::Socket* GetSocket() const { return m_Socket.Get(); }
    void SetSocket(Sockets::Socket* socket) { m_Socket = socket; }

protected:
    explicit SocketToggleTrigger(bool onDetach) : m_OnDetach(onDetach) {}

    template <class T>
    static void DescribeFields(Engine::Schema<T>& schema) {
        schema.Field("m_Toggle", &SocketToggleTrigger::m_Toggle);
        schema.Field("m_Socket", &SocketToggleTrigger::m_Socket);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChange(Sockets::Socket& socket, Sockets::ISocketable& piece);

    Engine::Ref<Toggle> m_Toggle;
    Engine::Ref<Sockets::Socket> m_Socket;
    Sockets::SocketSubscription m_Attach;
    Sockets::SocketSubscription m_Detach;
    bool m_OnDetach = false;  // fixed by the trigger's type, not stored
};

/// Steps a toggle each time its socket receives a piece.
class ToggleOnAttach final : public SocketToggleTrigger {
public:
    ToggleOnAttach() : SocketToggleTrigger(false) {}
    static void Describe(Engine::Schema<ToggleOnAttach>& schema);
};

/// Steps a toggle each time its socket receives or loses a piece.
class ToggleOnAttachAndDetach final : public SocketToggleTrigger {
public:
    ToggleOnAttachAndDetach() : SocketToggleTrigger(true) {}
    static void Describe(Engine::Schema<ToggleOnAttachAndDetach>& schema);
};

/// Steps a toggle each time a touch begins on a passive sensor; the touch goes on to whatever lies below.
class ToggleOnPassiveTouch final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ToggleOnPassiveTouch>& schema);

    /// The set toggle, else the one on this node.
    Toggle* GetToggle();
    /// The set sensor, else the one on this node.
    Core::PassiveTouchSensor* Sensor();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnTouch();

    Engine::Ref<Toggle> m_Toggle;
    Engine::Ref<Core::PassiveTouchSensor> m_Sensor;
    Engine::Ref<Core::PassiveTouchSensor> m_ListenedSensor;
    Engine::Connection m_Connection;
};

/// Steps a toggle on every frame in which a rotatable's angle sits within a degree past a multiple of an interval.
class ToggleWithRotation final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ToggleWithRotation>& schema);

    Toggle* GetToggle() const { return m_Toggle.Get(); }
    void SetToggle(Toggle* toggle) { m_Toggle = toggle; }
    Core::Rotatable* GetRotatable() const { return m_Rotatable.Get(); }
    void SetRotatable(Core::Rotatable* rotatable) { m_Rotatable = rotatable; }
    float RotationInterval() const { return m_RotationInterval; }
    void SetRotationInterval(float degrees) { m_RotationInterval = degrees; }

private:
    void Reset() override;
    void OnUpdate() override;

    Engine::Ref<Toggle> m_Toggle;
    Engine::Ref<Core::Rotatable> m_Rotatable;
    float m_RotationInterval = 0.0f;  // degrees, 0 to 180
};

}  // namespace KavoPlayset::Toggles
