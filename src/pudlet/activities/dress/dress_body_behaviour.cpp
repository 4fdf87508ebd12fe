/*
 * Registers the dress-up's body behaviour with the scene system; its schema adds nothing to the
 * idle base's.
 */
#include "pudlet/activities/dress/dress_body_behaviour.h"

#include "platform/scene/schema.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(DressBodyBehaviour, "Pudlet.Dress.DressBodyBehaviour");

void DressBodyBehaviour::Describe(Engine::Schema<DressBodyBehaviour>& schema) {
    schema.Base<BabyPuppet::IdleBodyBehaviour>();
}

}  // namespace Pudlet::Dress
