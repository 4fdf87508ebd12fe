#include "pudlet/activities/bath/head_collider_overlay.h"

#include "platform/physics/collider_2d.h"
#include "platform/scene/node.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(HeadColliderOverlay, "Pudlet.Bath.HeadColliderOverlay");

void HeadColliderOverlay::Describe(Engine::Schema<HeadColliderOverlay>& schema) {
    schema.Base<BabyPuppet::BodyPartOverlay>();
}

Engine::Collider2D* HeadColliderOverlay::Collider() {
    if (!m_Collider)
        m_Collider = GetNode().GetComponent<Engine::Collider2D>();
    return m_Collider.Get();
}

}  // namespace Pudlet::Bath
