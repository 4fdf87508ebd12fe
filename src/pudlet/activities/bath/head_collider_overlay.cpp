/*
 * Hands out the collider on the overlay's own node, keeping the found one in a reference so that
 * it can be asked for again and again.
 */
#include "pudlet/activities/bath/head_collider_overlay.h"

#include "platform/physics/collider_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(HeadColliderOverlay, "Pudlet.Bath.HeadColliderOverlay");

void HeadColliderOverlay::Describe(Engine::Schema<HeadColliderOverlay>& schema) {
    schema.Base<BabyPuppet::BodyPartOverlay>();
}

Engine::Collider2D* HeadColliderOverlay::Collider() {
    return Engine::CachedOnNode(m_Collider, GetNode());
}

}  // namespace Pudlet::Bath
