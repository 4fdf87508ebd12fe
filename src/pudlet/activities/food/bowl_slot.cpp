/*
 * Registers the slot type under a fixed name and maps its two node references to named schema
 * fields.
 */
#include "pudlet/activities/food/bowl_slot.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Food {

ENGINE_REGISTER(BowlSlot, "Pudlet.Food.BowlSlot");

void BowlSlot::Describe(Engine::Schema<BowlSlot>& schema) {
    schema.Field("SpawnPosition", &BowlSlot::SpawnPosition);
    schema.Field("TablePosition", &BowlSlot::TablePosition);
}

}  // namespace Pudlet::Food
