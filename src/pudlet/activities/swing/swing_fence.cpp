/*
 * Registers the fence as its own component type, with its box and fields coming from SwingGraphic.
 */
#include "pudlet/activities/swing/swing_fence.h"

#include "platform/scene/schema.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingFence, "Pudlet.Swing.SwingFence");

void SwingFence::Describe(Engine::Schema<SwingFence>& schema) {
    schema.Base<SwingGraphic>();
}

}  // namespace Pudlet::Swing
