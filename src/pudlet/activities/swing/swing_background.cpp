/*
 * Registers the background component, whose schema adds no fields to those of its SwingGraphic
 * base.
 */
#include "pudlet/activities/swing/swing_background.h"

#include "platform/scene/schema.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingBackground, "Pudlet.Swing.SwingBackground");

void SwingBackground::Describe(Engine::Schema<SwingBackground>& schema) {
    schema.Base<SwingGraphic>();
}

}  // namespace Pudlet::Swing
