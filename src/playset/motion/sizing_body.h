#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "playset/motion/body_interfaces.h"

namespace KavoPlayset::Core {

/// What growing and stretching bodies share: a mass, a size at scale 1 that turns scale into distance, and a
/// scale velocity in scale units per frame. The two bodies differ in how a scale is shown on the node.
class SizingBody : public Engine::Component, public IForceable, public IMass {
public:
    static constexpr float MIN_MASS = 0.1f;

    float Mass() const override { return m_Mass; }
    void SetMass(float mass);
    /// Scale units per frame; not stored.
    float ScaleVelocity() const { return m_ScaleVelocity; }
    void SetScaleVelocity(float velocity) { m_ScaleVelocity = velocity; }
    /// World x, y of the node.
    Engine::Vector2 Position() const;
    Engine::Node& Transform() const { return GetNode(); }

    /// The body's scale along its axis, and its change with the body's event.
    virtual float CurrentScale() const = 0;
    virtual void ApplyScale(float scale) = 0;
    /// The world direction in which the body grows.
    virtual Engine::Vector2 Axis() const = 0;

    /// Distance velocity: size x scale velocity; setting it is ignored for a size of 0.
    float DistanceVelocity() const { return m_Size * m_ScaleVelocity; }
    void SetDistanceVelocity(float velocity);
    /// The force's part along the axis, over the mass, is added to the distance velocity.
    void ApplyForce(Engine::Vector2 force) override;
    /// One frame of growth.
    void ApplyVelocity();

    /// The size along the axis at scale 1, world units.
    float Size() const { return m_Size; }
    void SetSize(float size) { m_Size = size; }

protected:
    void Reset() override;
    void OnLoaded() override;

    float m_Mass = 1.0f;  // 0.1..100
    float m_Size = 1.0f;  // world units along the axis at scale 1, 0..10

private:
    float m_ScaleVelocity = 0;
};

}  // namespace KavoPlayset::Core
