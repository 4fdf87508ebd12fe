#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {
class Rotatable;
}

namespace KavoPlayset::Walking {

/// A two-bone leg that reaches for an end point in its node's space. Bone lengths are world lengths and the thigh's
/// angle is measured from the world x axis, so the foot lands exactly only while the leg's node is unturned and
/// unscaled in the world.
class IKLeg final : public Engine::Component {
public:
    static void Describe(Engine::Schema<IKLeg>& schema);

    Engine::Vector2 LocalEndPoint() const { return m_LocalEndPoint; }
    /// Solves the leg for the point; without both bones only stores it.
    void SetLocalEndPoint(Engine::Vector2 point);
    Engine::Vector2 EndPoint() const;
    void SetEndPoint(Engine::Vector2 world);
    /// Thigh length plus shin length.
    float Length() const;
    Engine::Vector2 Position() const;
    Core::Rotatable* Thigh() const { return m_Thigh.Get(); }
    Core::Rotatable* Shin() const { return m_Shin.Get(); }
    void SetBones(Core::Rotatable* thigh, Core::Rotatable* shin);
    void SetKneeInverted(bool inverted) { m_IsKneeInverted = inverted; }

    /// Turns the bone so that its tip points along the world axis turned by the angle (radians).
    static void SetBoneAngle(Core::Rotatable& bone, float radians, Engine::Vector2 axis);
    /// Moves the bone's node so that its pivot lies on the world point, keeping its depth.
    static void Anchor(Core::Rotatable& bone, Engine::Vector2 point);

private:
    Engine::Ref<Core::Rotatable> m_Thigh;
    Engine::Ref<Core::Rotatable> m_Shin;
    bool m_IsKneeInverted = false;
    Engine::Vector2 m_LocalEndPoint{0.0f, -1.0f};
    Engine::Color m_GizmoColor{1.0f};  // editor aid
    float m_GizmoSize = 0.2f;          // editor aid, 0..1
};

}  // namespace KavoPlayset::Walking
