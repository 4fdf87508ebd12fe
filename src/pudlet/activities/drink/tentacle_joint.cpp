/*
 * Registers a component that adds no schema fields of its own to the base component's.
 */
#include "pudlet/activities/drink/tentacle_joint.h"

#include "platform/scene/schema.h"

namespace Pudlet::Drink {

ENGINE_REGISTER(TentacleJoint, "Pudlet.Drink.TentacleJoint");

void TentacleJoint::Describe(Engine::Schema<TentacleJoint>& schema) {
    schema.Base<Engine::Component>();
}

}  // namespace Pudlet::Drink
