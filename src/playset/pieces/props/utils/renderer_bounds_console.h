#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Utils::Renderer {

/// Measures the renderers of an object, for authors who need its size.
class RendererBoundsConsole final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RendererBoundsConsole>& schema);

    /// The x-y union of the renderers on this node and below, centred on it, at this node's z with no depth.
    Engine::Bounds CalculateBounds() const;

    Engine::Vector2 Center() const { return m_Center; }
    Engine::Vector2 Extents() const { return m_Extents; }

private:
    Engine::Vector2 m_Center{0.0f};
    Engine::Vector2 m_Extents{0.0f};
};

}  // namespace KavoPlayset::Utils::Renderer
