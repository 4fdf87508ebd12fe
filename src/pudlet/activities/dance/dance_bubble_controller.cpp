/*
 * Serves note bubbles from a pool found below the node and cached. OnStart switches the pool's
 * node off; CreateBubble takes a bubble out and sets its start and velocity.
 */
#include "pudlet/activities/dance/dance_bubble_controller.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dance/dance_bubble.h"
#include "pudlet/activities/dance/dance_bubble_pool.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(DanceBubbleController, "Pudlet.Dance.DanceBubbleController");

void DanceBubbleController::Describe(Engine::Schema<DanceBubbleController>& schema) {
    schema.Base<Engine::Component>();
}

DanceBubblePool* DanceBubbleController::Pool() {
    return Engine::CachedInChildren(m_Pool, GetNode(), true);
}

void DanceBubbleController::OnStart() {
    // Bubbles waiting in the pool stay inert.
    if (DanceBubblePool* pool = Pool())
        pool->GetNode().SetActive(false);
}

DanceBubble* DanceBubbleController::CreateBubble(Engine::Vector2 position, Engine::Vector2 velocity) {
    DanceBubblePool* pool = Pool();
    DanceBubble* bubble = pool ? pool->Depool() : nullptr;
    // Covers both a missing pool and a pool with nothing to give, so callers must be ready for
    // null.
    if (!bubble)
        return nullptr;
    bubble->SetPosition(position);
    bubble->Velocity = velocity;
    return bubble;
}

}  // namespace Pudlet::Dance
