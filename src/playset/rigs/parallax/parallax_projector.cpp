/*
 * Converts between parallax space and drawn positions by scaling about the focal point with focal
 * length / distance. With focal length 10, depth 10 and focal point (1, 0), the ratio is 0.5 and
 * (4, 2) is drawn at (3, 1). The vector methods leave the focal point out, as they convert
 * differences.
 */
#include "playset/rigs/parallax/parallax_projector.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "playset/rigs/parallax/parallax_transform.h"

namespace KavoPlayset::Parallax {

ENGINE_REGISTER(ParallaxProjector, "KavoPlayset.Parallax.ParallaxProjector");

void ParallaxProjector::Describe(Engine::Schema<ParallaxProjector>& schema) {
    schema.Field("m_FocalLength", &ParallaxProjector::m_FocalLength);
    schema.Field("m_FocalPoint", &ParallaxProjector::m_FocalPoint);
}

// At focal length 10, a depth of -10 or less gives MIN_DISTANCE. Both ratios use this clamped
// distance, so projecting and inverting still cancel out.
float ParallaxProjector::CalculateDistance(float parallaxDepth) const {
    return std::max(MIN_DISTANCE, m_FocalLength + parallaxDepth);
}

float ParallaxProjector::CalculateParallaxRatio(float parallaxDepth) const {
    return m_FocalLength / CalculateDistance(parallaxDepth);
}

// Needs a focal length other than 0.
float ParallaxProjector::CalculateInverseParallaxRatio(float parallaxDepth) const {
    return CalculateDistance(parallaxDepth) / m_FocalLength;
}

Engine::Vector2 ParallaxProjector::ProjectPoint(Engine::Vector2 parallaxPoint, float parallaxDepth) const {
    return m_FocalPoint + ProjectVector(parallaxPoint, parallaxDepth);
}

Engine::Vector2 ParallaxProjector::ProjectVector(Engine::Vector2 parallaxVector, float parallaxDepth) const {
    return parallaxVector * CalculateParallaxRatio(parallaxDepth);
}

Engine::Vector2 ParallaxProjector::InverseProjectPoint(Engine::Vector2 projectedPoint, float parallaxDepth) const {
    return InverseProjectVector(projectedPoint - m_FocalPoint, parallaxDepth);
}

Engine::Vector2 ParallaxProjector::InverseProjectVector(Engine::Vector2 projectedVector, float parallaxDepth) const {
    return projectedVector * CalculateInverseParallaxRatio(parallaxDepth);
}

ParallaxTransform* ParallaxProjector::GetParallaxTransform() {
    if (!m_ParallaxTransform)
        m_ParallaxTransform = GetNode().GetComponent<ParallaxTransform>();
    return m_ParallaxTransform.Get();
}

Engine::Vector2 ParallaxProjector::ParallaxPosition() {
    return -GetParallaxTransform()->ParallaxPosition();
}

// Needs a ParallaxTransform on this node. Writing (3, 0) puts the root at (-3, 0); the apply call
// then redraws the tree, where a layer with ratio 0.5 shifts by -1.5.
void ParallaxProjector::SetParallaxPosition(Engine::Vector2 position) {
    ParallaxTransform& root = *GetParallaxTransform();
    root.SetParallaxPosition(-position);
    root.ApplyParallaxPosition();
}

}  // namespace KavoPlayset::Parallax
