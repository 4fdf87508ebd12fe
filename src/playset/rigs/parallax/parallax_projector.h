#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Parallax {

class ParallaxTransform;

/// The perspective of a parallax tree: the viewer stands the focal length in front of depth 0, so deeper layers
/// shrink toward the focal point and move less. Sits on the tree's root node.
class ParallaxProjector final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ParallaxProjector>& schema);

    static constexpr float MIN_DISTANCE = 0.001f;  // keeps the ratio finite at and in front of the viewer

    float FocalLength() const { return m_FocalLength; }
    void SetFocalLength(float length) { m_FocalLength = length; }
    Engine::Vector2 FocalPoint() const { return m_FocalPoint; }
    void SetFocalPoint(Engine::Vector2 point) { m_FocalPoint = point; }

    float CalculateDistance(float parallaxDepth) const;
    float CalculateParallaxRatio(float parallaxDepth) const;
    float CalculateInverseParallaxRatio(float parallaxDepth) const;
    Engine::Vector2 ProjectPoint(Engine::Vector2 parallaxPoint, float parallaxDepth) const;
    Engine::Vector2 ProjectVector(Engine::Vector2 parallaxVector, float parallaxDepth) const;
    Engine::Vector2 InverseProjectPoint(Engine::Vector2 projectedPoint, float parallaxDepth) const;
    Engine::Vector2 InverseProjectVector(Engine::Vector2 projectedVector, float parallaxDepth) const;

    /// The tree's root node, on this object.
    Parallax::ParallaxTransform* GetParallaxTransform();
    /// The camera's place in parallax space: the mirror of the root's. Writing moves the whole tree at once.
    Engine::Vector2 ParallaxPosition();
    void SetParallaxPosition(Engine::Vector2 position);

private:
    float m_FocalLength = 1.0f;
    Engine::Vector2 m_FocalPoint{0.0f};
    Engine::Ref<Parallax::ParallaxTransform> m_ParallaxTransform;
};

}  // namespace KavoPlayset::Parallax
