#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::BabyPuppet {

class BodyPart;

/// A circle on a body part that a finger can grab.
class BodyPartHandle final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BodyPartHandle>& schema);

    Engine::Vector3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Engine::Vector3 position) { m_LocalPosition = position; }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }
    bool IsGrabbed() const { return m_IsGrabbed; }
    void SetIsGrabbed(bool grabbed) { m_IsGrabbed = grabbed; }
    Engine::Vector2 LocalGrabPoint() const { return m_LocalGrabPoint; }

    /// The body part on the handle's own node.
    BodyPart* GetBodyPart();
    Engine::Node& Transform() const { return GetNode(); }
    /// The circle's centre in world space.
    Engine::Vector3 Position() const;
    /// Kept in the handle's own space, so that it moves with the part.
    Engine::Vector2 GrabPoint() const;
    void SetGrabPoint(Engine::Vector2 worldPoint);
    void Grab(Engine::Vector2 worldPoint);
    void Release() { m_IsGrabbed = false; }
    /// Within the radius in x and y; z is ignored.
    bool HitTest(Engine::Vector2 worldPoint) const;

private:
    Engine::Vector3 m_LocalPosition{0.0f};
    float m_Radius = 0;
    bool m_IsGrabbed = false;
    Engine::Vector2 m_LocalGrabPoint{0.0f};
    Engine::Ref<BodyPart> m_BodyPart;
};

}  // namespace Pudlet::BabyPuppet
