/*
 * Registers the floor component with the engine, adding no fields beyond its base's.
 */
#include "pudlet/activities/drink/floor.h"

#include "platform/scene/schema.h"

namespace Pudlet::Drink {

ENGINE_REGISTER(Floor, "Pudlet.Drink.Floor");

void Floor::Describe(Engine::Schema<Floor>& schema) {
    schema.Base<Engine::Component>();
}

}  // namespace Pudlet::Drink
