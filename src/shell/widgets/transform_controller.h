#pragma once

#include <set>

#include "platform/math/types.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoApp {

/// An offset of position and a factor of scale that a transform controller combines with its base values.
class ITransformEffect {
public:
    virtual ~ITransformEffect() = default;
    virtual Engine::Vector3 LocalPositionOffset() const = 0;
    virtual Engine::Vector3 LocalScaleFactor() const = 0;
};

/// Sets its node from base values and every effect on it.
class TransformController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TransformController>& schema);
    const std::set<ITransformEffect*>& Effects();
    void RefreshEffects();
    const Engine::Vector3& LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Engine::Vector3& position);
    const Engine::Vector3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Engine::Vector3& scale);
    Engine::Node& Transform() const { return GetNode(); }

private:
    void ApplyEffects();
    std::set<ITransformEffect*> m_Effects;
    bool m_EffectsCollected = false;
    Engine::Vector3 m_LocalPosition{0.0f};
    Engine::Vector3 m_LocalScale{1.0f};
};

}  // namespace KavoApp
