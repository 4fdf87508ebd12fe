#pragma once

#include "foundation/pools/component_pool.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/body_interfaces.h"

namespace KavoPlayset::Core {
class Moveable;
class Stretchable;
class StretchSpring;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Effects::Color {
class MaterialColorer;
}

namespace KavoPlayset::Effects::Rain {

/// One pooled drop of rain, splash or food spray: a small body that moves in units per frame, points its down
/// axis along its motion and carries its own colour.
class Raindrop : public Engine::Component,
                 public KavoUtils::IComponentPoolElement,
                 public Core::IMoveable,
                 public Core::IStretchable {
public:
    static void Describe(Engine::Schema<Raindrop>& schema);

    /// One frame: the acceleration joins the velocity, the drop moves, turns along its motion and springs.
    void UpdateRaindrop(Engine::Vector2 acceleration);
    /// Back to the pool that handed it out.
    void Repool();

    void OnDepool(KavoUtils::IComponentPool* pool) override;
    void OnRepool(KavoUtils::IComponentPool* pool) override;
    Core::Moveable* GetMoveable() const override;
    Core::Stretchable* GetStretchable() const override;
    Core::StretchSpring* GetStretchSpring() const;
    Effects::Color::MaterialColorer* Colorer() const;

    KavoUtils::IComponentPool* Pool() const { return m_Pool.Get(); }
    void SetPool(KavoUtils::IComponentPool* pool);
    /// Frames since hand-out.
    int FrameCount() const { return m_FrameCount; }
    void SetFrameCount(int frames) { m_FrameCount = frames; }
    /// The size: the scale node's uniform scale.
    float Scale() const;
    void SetScale(float scale);
    Engine::Node* ScaleTransform() const { return m_ScaleTransform.Get(); }
    void SetScaleTransform(Engine::Node* node);
    void SetSizeDeviation(float deviation) { m_SizeDeviation = deviation; }
    void SetStretchVelocity(float velocity) { m_StretchVelocity = velocity; }
    /// The world rotation of the body's node.
    Engine::Quaternion Rotation() const;
    void SetRotation(const Engine::Quaternion& rotation);

private:
    Engine::Ref<Engine::Node> m_ScaleTransform;
    float m_SizeDeviation = 0;    // 0..1: the most of its size a drop may lose at hand-out
    float m_StretchVelocity = 0;  // -0.1..0.1 scale per frame given at hand-out
    mutable Engine::Ref<Core::Moveable> m_Moveable;
    mutable Engine::Ref<Core::Stretchable> m_Stretchable;
    mutable Engine::Ref<Core::StretchSpring> m_StretchSpring;
    mutable Engine::Ref<Effects::Color::MaterialColorer> m_Colorer;
    Engine::Ref<KavoUtils::IComponentPool> m_Pool;
    int m_FrameCount = 0;
};

/// The drops waiting to fall, all kept below its own object, which stays inactive so that they are hidden.
class RaindropPool final : public KavoUtils::AbstractComponentPool<Raindrop> {
public:
    static void Describe(Engine::Schema<RaindropPool>& schema);

private:
    void OnStart() override;
};

}  // namespace KavoPlayset::Effects::Rain
