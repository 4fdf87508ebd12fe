#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Node;
}

namespace KavoPlayset::Parallax {

class ParallaxProjector;

/// One node of the parallax tree: a position and depth in parallax space, relative to the nearest parallax node
/// above it, that the projector above turns into a world position.
class ParallaxTransform final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ParallaxTransform>& schema);

    /// World x, y; writing moves the node in world space and keeps its world z.
    Engine::Vector2 Position() const;
    void SetPosition(Engine::Vector2 position);
    /// World z.
    float Depth() const;
    void SetDepth(float depth);
    float LocalDepth() const;
    void SetLocalDepth(float depth);
    Engine::Vector2 LocalPosition() const;
    void SetLocalPosition(Engine::Vector2 position);
    Engine::Node& Transform() const { return GetNode(); }

    Engine::Vector2 LocalParallaxPosition() const { return m_LocalParallaxPosition; }
    void SetLocalParallaxPosition(Engine::Vector2 position) { m_LocalParallaxPosition = position; }
    float LocalParallaxDepth() const { return m_LocalParallaxDepth; }
    void SetLocalParallaxDepth(float depth) { m_LocalParallaxDepth = depth; }

    /// The absolute parallax position, composed from the root on every read. Writing does not move the node.
    Engine::Vector2 ParallaxPosition();
    void SetParallaxPosition(Engine::Vector2 position);
    float ParallaxDepth();
    void SetParallaxDepth(float depth);

    /// Through the node's world rotation and scale (no position), or back.
    Engine::Vector2 TransformVector(Engine::Vector2 vector) const;
    Engine::Vector2 InverseTransformVector(Engine::Vector2 vector) const;
    Engine::Vector2 TransformParallaxPoint(Engine::Vector2 point);
    Engine::Vector2 InverseTransformParallaxPoint(Engine::Vector2 point);
    /// This node's depth plus a child's local depth turned through the node's world rotation and scale.
    float TransformParallaxDepth(float depth);
    float InverseTransformParallaxDepth(float depth);

    /// The nearest projector on this node or above, kept once looked up.
    ParallaxProjector* Projector();
    /// The nearest parallax node on the transform parent or above. Found again when the transform parent
    /// changed, and then re-linked so that the node keeps its place in parallax space.
    ParallaxTransform* ParallaxParent();
    /// The world position differs from the projection.
    bool IsDirty();

    static Engine::Vector2 CalculatePosition(ParallaxTransform& node);
    static Engine::Vector2 CalculateParallaxPosition(ParallaxTransform& node);

    /// Moves a dirty node onto its projection, tells OnDidParallax, then does the same for its children.
    void ApplyParallaxPosition();
    /// Takes a dirty node's world position back into parallax space, then its children's.
    void RefreshParallaxPosition();
    /// Joins the parallax parent's children.
    void RegisterWithParent();

    const std::vector<Engine::Ref<ParallaxTransform>>& ParallaxChildren() const { return m_ParallaxChildren; }

    /// Raised after the node was moved to its projection.
    Engine::Event<ParallaxTransform&> OnDidParallax;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void AddChild(ParallaxTransform& child);
    void RemoveChild(ParallaxTransform& child);

    Engine::Vector2 m_LocalParallaxPosition{0.0f};
    float m_LocalParallaxDepth = 0;  // -100..300, relative to the parent
    Engine::Ref<ParallaxTransform> m_ParallaxParent;
    Engine::Ref<Engine::Node> m_TransformParent;
    Engine::Ref<ParallaxProjector> m_Projector;
    std::vector<Engine::Ref<ParallaxTransform>> m_ParallaxChildren;  // enabled nodes with this one as parent
};

}  // namespace KavoPlayset::Parallax
