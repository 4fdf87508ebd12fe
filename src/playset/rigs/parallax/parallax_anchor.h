#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/body_interfaces.h"

namespace KavoPlayset::Parallax {
class ParallaxTransform;
}

namespace KavoPlayset::Core::Parallax {

/// Keeps a free body fixed to a parallax node while the node is re-projected, handing it a share of each jump
/// as velocity for whatever reacts to motion.
class ParallaxAnchor final : public Engine::Component, public IMoveable {
public:
    static void Describe(Engine::Schema<ParallaxAnchor>& schema);

    KavoPlayset::Parallax::ParallaxTransform* Dock() const { return m_Dock.Get(); }
    void SetDock(KavoPlayset::Parallax::ParallaxTransform* dock) { m_Dock = dock; }
    float MotionScale() const { return m_MotionScale; }
    void SetMotionScale(float scale) { m_MotionScale = scale; }
    /// The body on this object, kept once found.
    Moveable* GetMoveable() const override;
    /// The body's position in the dock's node space, captured when enabled.
    Engine::Vector2 AnchorPoint() const { return m_AnchorPoint; }
    void SetAnchorPoint(Engine::Vector2 point) { m_AnchorPoint = point; }

    void ApplyAnchor();
    void RefreshAnchorPoint();

    Engine::Event<ParallaxAnchor&> OnDidApplyAnchor;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDidParallax(KavoPlayset::Parallax::ParallaxTransform& dock);

    Engine::Ref<KavoPlayset::Parallax::ParallaxTransform> m_Dock;
    float m_MotionScale = 1.0f;  // 0..1, share of the jump kept as velocity
    mutable Engine::Ref<Moveable> m_Moveable;
    Engine::Vector2 m_AnchorPoint{0.0f};
    Engine::Ref<KavoPlayset::Parallax::ParallaxTransform> m_Listened;
    Engine::Connection m_Connection;
};

}  // namespace KavoPlayset::Core::Parallax
