/*
 * Registers the toy as a bath item with no fields of its own.
 */
#include "pudlet/activities/bath/bath_toy.h"

#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BathToy, "Pudlet.Bath.BathToy");

void BathToy::Describe(Engine::Schema<BathToy>& schema) {
    schema.Base<BathItem>();
}

}  // namespace Pudlet::Bath
