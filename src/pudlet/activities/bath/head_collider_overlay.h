#pragma once

#include "platform/scene/ref.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/body_part_overlay.h"

namespace Engine {
class Collider2D;
}

namespace Pudlet::Bath {

/// The head's collider, riding the head: where the hose's stream lands on the baby.
class HeadColliderOverlay final : public BabyPuppet::BodyPartOverlay {
public:
    static void Describe(Engine::Schema<HeadColliderOverlay>& schema);

    Engine::Collider2D* Collider();

private:
    Engine::Ref<Engine::Collider2D> m_Collider;
};

}  // namespace Pudlet::Bath
