#include "playset/rigs/parallax/parallax_transform.h"

#include "platform/scene/node.h"

namespace KavoPlayset::Parallax {

ENGINE_REGISTER(ParallaxTransform, "KavoPlayset.Parallax.ParallaxTransform");

void ParallaxTransform::Describe(Engine::Schema<ParallaxTransform>& schema) {
    schema.Field("LocalParallaxDepth", &ParallaxTransform::m_LocalParallaxDepth);
}

ParallaxTransform* ParallaxTransform::ParallaxParent() const {
    Engine::Node* parent = GetNode().Parent();
    return parent ? parent->GetComponentInParent<ParallaxTransform>(true) : nullptr;
}

float ParallaxTransform::ParallaxDepth() {
    ParallaxTransform* parent = ParallaxParent();
    return parent ? parent->TransformParallaxDepth(m_LocalParallaxDepth) : m_LocalParallaxDepth;
}

float ParallaxTransform::TransformParallaxDepth(float depth) {
    return ParallaxDepth() + GetNode().TransformVector({0.0f, 0.0f, depth}).z;
}

}  // namespace KavoPlayset::Parallax
