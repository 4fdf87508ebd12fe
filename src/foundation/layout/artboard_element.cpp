/*
 * Measures a scene element in world and local space and finds the artboard it belongs to.
 * ElementBounds takes the world bounds from either the renderers or the Center and Extents
 * rectangle. GetBounds passes them on and can be overridden, and LocalBounds converts whatever
 * GetBounds returns. The artboard is looked up when first needed and then kept in m_Artboard.
 */
#include "foundation/layout/artboard_element.h"

#include "foundation/data/renderer_extensions.h"
#include "foundation/layout/artboard.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace KavoLayout {

ENGINE_REGISTER(ArtboardElement, "KavoLayout.ArtboardElement");

void ArtboardElement::Describe(Engine::Schema<ArtboardElement>& schema) {
    schema.Base<LayoutComponent>();
    schema.Field("Center", &ArtboardElement::Center);
    schema.Field("Extents", &ArtboardElement::Extents);
    schema.Field("UseRendererBounds", &ArtboardElement::UseRendererBounds);
}

void ArtboardElement::Reset() {
    LayoutComponent::Reset();
    UseRendererBounds = true;
}

Artboard& ArtboardElement::GetArtboard() {
    // The search starts at the parent, so an Artboard on this same node does not count.
    if (!m_Artboard)
        if (Engine::Node* parent = GetNode().Parent())
            m_Artboard = parent->GetComponentInParent<Artboard>(true);
    if (!m_Artboard)
        throw Engine::InvalidOperation(GetNode().Name() + " must be a child of Artboard component");
    return *m_Artboard;
}

Engine::Bounds ArtboardElement::ElementBounds() const {
    const Engine::Node& node = GetNode();
    if (!UseRendererBounds) {
        Engine::Vector3 center = node.TransformPoint({Center, 0.0f});
        // Center and Extents are local, so a transformed corner gives the half size: Extents of
        // (1, 2) on an unrotated node scaled by 3 yield (3, 6).
        Engine::Vector3 size = 2.0f * (node.TransformPoint({Center + Extents, 0.0f}) - center);
        return {center, size * 0.5f};
    }
    Engine::Vector3 position = node.Position();
    Engine::Vector2 min(position), max(position);
    KavoUtils::RendererExtensions::RendererRangeXY(node, min, max);
    // The box is flat and lies at the node's own depth.
    return {{(min + max) * 0.5f, position.z}, {(max - min) * 0.5f, 0.0f}};
}

Engine::Bounds ArtboardElement::GetBounds() {
    return ElementBounds();
}

Engine::Bounds ArtboardElement::LocalBounds() {
    const Engine::Node& node = GetNode();
    Engine::Bounds world = GetBounds();
    Engine::Vector3 center = node.InverseTransformPoint(world.Center);
    Engine::Vector3 size = 2.0f * (node.InverseTransformPoint(world.Max()) - center);
    return {center, size * 0.5f};
}

float ArtboardElement::ArtboardHeight() {
    return GetArtboard().CalculateBounds(true).Size().y;
}

}  // namespace KavoLayout
