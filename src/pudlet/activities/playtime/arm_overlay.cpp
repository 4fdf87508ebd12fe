/*
 * Looks up the hand overlay among the arm node's children and keeps it in m_Hand, so callers reach
 * the hand through the arm without searching for it themselves.
 */
#include "pudlet/activities/playtime/arm_overlay.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/activities/playtime/hand_overlay.h"
#include "pudlet/puppet/body_part.h"

namespace Pudlet::Play {

ENGINE_REGISTER(ArmOverlay, "Pudlet.Play.ArmOverlay");

void ArmOverlay::Describe(Engine::Schema<ArmOverlay>& schema) {
    schema.Base<BabyPuppet::BodyPartOverlay>();
}

HandOverlay* ArmOverlay::Hand() {
    return Engine::CachedInChildren(m_Hand, GetNode(), true);
}

}  // namespace Pudlet::Play
