/*
 * Registers the pool with the engine and describes it through DescribeFields alone.
 */
#include "pudlet/activities/dance/dance_bubble_pool.h"

#include "platform/scene/schema.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(DanceBubblePool, "Pudlet.Dance.DanceBubblePool");

void DanceBubblePool::Describe(Engine::Schema<DanceBubblePool>& schema) {
    DescribeFields(schema);
}

}  // namespace Pudlet::Dance
