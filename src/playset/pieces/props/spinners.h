#pragma once

#include <string_view>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/pieces/spots/spot_manager.h"

namespace Engine {
class Camera;
class Node;
}  // namespace Engine

namespace KavoTouch {
class TouchArea;
}

namespace KavoPlayset::Core {
class Grabbable;
class Rotatable;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Sockets {
class Socket;
}

namespace KavoPlayset::Spots::Common {

/// A wheel that turns about its own centre: its rotatable, and the touch area and grabbable a finger turns it by.
/// Parts not given are looked up on the wheel's own node at first use.
class SpinnerWheel : public Engine::Component {
public:
    Core::Grabbable* GetGrabbable();
    Core::Rotatable* GetRotatable();
    KavoTouch::TouchArea* GetTouchArea();
    Engine::Node& Transform();
    /// The touch area's camera, or none.
    Engine::Camera* GetCamera();

    void SetParts(Core::Rotatable* rotatable, Core::Grabbable* grabbable, KavoTouch::TouchArea* touchArea);

protected:
    Engine::Ref<Core::Grabbable> m_Grabbable;
    Engine::Ref<Core::Rotatable> m_Rotatable;
    Engine::Ref<KavoTouch::TouchArea> m_TouchArea;
    Engine::Ref<Engine::Node> m_Transform;
};

/// A wheel whose parts all sit on its own node.
class Spinner final : public SpinnerWheel {
public:
    static void Describe(Engine::Schema<Spinner>& schema);
};

/// A wheel whose parts the scene names.
class SpinningRotatable final : public SpinnerWheel {
public:
    static void Describe(Engine::Schema<SpinningRotatable>& schema);
};

/// Turns a wheel by the finger that circles it and by the pieces that fall or are dragged past it, then slows it
/// by friction under a speed limit.
class SpinnerDriverBase : public Engine::Component, public ISpotDriver {
public:
    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;

    virtual SpinnerWheel* Spindle() = 0;
    /// The wheel's arm length; full strength within it, fading out at OuterRadius.
    float InnerRadius();
    float OuterRadius();

    void SetSockets(Sockets::Socket* air, Sockets::Socket* hand) {
        m_AirSocket = air;
        m_HandSocket = hand;
    }
    void SetFriction(float friction) { m_Friction = friction; }
    void SetMaxAngularVelocity(float degreesPerFrame) { m_MaxAngularVelocity = degreesPerFrame; }

    /// The torque of a sweep from p1 to p2 about the wheel's centre, both in the wheel's local space.
    float SweepTorque(Engine::Vector2 from, Engine::Vector2 to);

protected:
    template <class Driver>
    static void DescribeSettings(Engine::Schema<Driver>& schema);
    /// Logs what is missing, with the driver's name in front.
    void CheckWiring(std::string_view name);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ApplySocketTorques(Sockets::Socket* socket);
    void ApplyFingerTorque(SpinnerWheel& wheel);
    void ApplyTorque(Engine::Vector2 from, Engine::Vector2 to);

    Engine::Ref<Sockets::Socket> m_AirSocket;
    Engine::Ref<Sockets::Socket> m_HandSocket;
    float m_Friction = 0.01f;            // fraction of the angular velocity lost per frame
    float m_MaxAngularVelocity = 15.0f;  // degrees per frame
};

/// Drives the first Spinner on its node or below.
class SpinnerDriver final : public SpinnerDriverBase {
public:
    static void Describe(Engine::Schema<SpinnerDriver>& schema);
    SpinnerWheel* Spindle() override;

private:
    void OnWake() override;

    Engine::Ref<Spinner> m_Spindle;
};

/// Drives the SpinningRotatable it names, else the first on its node or below.
class SpinningRotatableDriver final : public SpinnerDriverBase {
public:
    static void Describe(Engine::Schema<SpinningRotatableDriver>& schema);
    SpinnerWheel* Spindle() override;

private:
    void OnWake() override;

    Engine::Ref<SpinningRotatable> m_Spindle;
};

}  // namespace KavoPlayset::Spots::Common
