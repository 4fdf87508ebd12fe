#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Parallax {

/// A node's place in parallax depth: its own depth, carried through the nearest parallax node above it.
class ParallaxTransform final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ParallaxTransform>& schema);

    float LocalParallaxDepth() const { return m_LocalParallaxDepth; }
    void SetLocalParallaxDepth(float depth) { m_LocalParallaxDepth = depth; }
    /// The local depth without a parallax parent; otherwise carried through the parent's depth.
    float ParallaxDepth();
    /// This node's depth plus a child's local depth turned through the node's world rotation and scale.
    float TransformParallaxDepth(float depth);
    /// The nearest parallax node on the parent node or above.
    ParallaxTransform* ParallaxParent() const;

private:
    float m_LocalParallaxDepth = 0;  // -100..300, relative to the parent
};

}  // namespace KavoPlayset::Parallax
