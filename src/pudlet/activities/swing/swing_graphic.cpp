/*
 * Supplies a box for a piece of scenery, either as set or measured from its renderers on first
 * use.
 */
#include "pudlet/activities/swing/swing_graphic.h"

#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingGraphic, "Pudlet.Swing.SwingGraphic");

void SwingGraphic::Describe(Engine::Schema<SwingGraphic>& schema) {
    schema.Field("Bounds", &SwingGraphic::m_Bounds);
}

const Engine::Bounds& SwingGraphic::Bounds() {
    // A zero size means unset. Without renderers the box stays zero, and the search runs again on
    // the next call.
    if (m_Bounds.Size() == Engine::Vector3(0.0f)) {
        // Growing starts from the node's own position, so the box includes that point as well;
        // once kept, it does not follow the node.
        Engine::Bounds bounds{GetNode().Position(), Engine::Vector3(0.0f)};
        for (Engine::Renderer* renderer : GetNode().GetComponentsInChildren<Engine::Renderer>(true))
            bounds.Encapsulate(renderer->WorldBounds());
        m_Bounds = bounds;
    }
    return m_Bounds;
}

}  // namespace Pudlet::Swing
