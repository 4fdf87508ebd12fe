/*
 * Measures the world space that renderers cover, with a substitute centre for empty boxes so that
 * they still count at their node's position.
 */
#include "foundation/data/renderer_extensions.h"

#include "platform/render/renderer.h"
#include "platform/scene/node.h"

namespace KavoUtils::RendererExtensions {

Engine::Bounds GetBounds(const Engine::Renderer& renderer) {
    Engine::Bounds bounds = renderer.WorldBounds();
    if (bounds.Extents == Engine::Vector3(0.0f))
        bounds.Center = renderer.GetNode().Position();
    return bounds;
}

bool RendererRangeXY(const Engine::Node& node, Engine::Vector2& min, Engine::Vector2& max) {
    bool any = false;
    for (const Engine::Renderer* renderer : node.GetComponentsInChildren<Engine::Renderer>()) {
        Engine::Bounds bounds = GetBounds(*renderer);
        Engine::Vector2 lo(bounds.Min()), hi(bounds.Max());
        // The first renderer sets the range outright, so whatever the caller left in min and max
        // never widens it.
        min = any ? glm::min(min, lo) : lo;
        max = any ? glm::max(max, hi) : hi;
        any = true;
    }
    return any;
}

}  // namespace KavoUtils::RendererExtensions
