/*
 * Joins the boxes of the renderers on and below a node and flattens the result onto that node's z
 * plane.
 */
#include "playset/pieces/props/utils/renderer_bounds_console.h"

#include "playset/pieces/props/utils/utility_extensions.h"

namespace KavoPlayset::Utils::Renderer {

ENGINE_REGISTER(RendererBoundsConsole, "KavoPlayset.Utils.Renderer.RendererBoundsConsole");

void RendererBoundsConsole::Describe(Engine::Schema<RendererBoundsConsole>& schema) {
    schema.Field("m_Center", &RendererBoundsConsole::m_Center);
    schema.Field("m_Extents", &RendererBoundsConsole::m_Extents);
}

Engine::Bounds RendererBoundsConsole::CalculateBounds() const {
    Engine::Bounds all = UtilityExtensions::CalculateRendererBounds(GetNode());
    Engine::Vector3 size = all.Size();
    // Extents are half sizes: a union 4 wide and 2 high gives extents (2, 1, 0).
    return {{all.Center.x, all.Center.y, GetNode().Position().z}, {size.x * 0.5f, size.y * 0.5f, 0.0f}};
}

}  // namespace KavoPlayset::Utils::Renderer
