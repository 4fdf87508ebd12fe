#include "pudlet/activities/playtime/arm_overlay.h"

#include "platform/scene/node.h"
#include "pudlet/activities/playtime/hand_overlay.h"
#include "pudlet/puppet/body_part.h"

namespace Pudlet::Play {

ENGINE_REGISTER(ArmOverlay, "Pudlet.Play.ArmOverlay");

void ArmOverlay::Describe(Engine::Schema<ArmOverlay>& schema) {
    schema.Base<BabyPuppet::BodyPartOverlay>();
}

HandOverlay* ArmOverlay::Hand() {
    if (!m_Hand)
        m_Hand = GetNode().GetComponentInChildren<HandOverlay>(true);
    return m_Hand.Get();
}

}  // namespace Pudlet::Play
