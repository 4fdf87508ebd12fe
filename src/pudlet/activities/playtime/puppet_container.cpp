/*
 * Reaches the baby's hands through its arms and picks the nearest one, free or not, to a given
 * point. A hand is looked up through its arm on each call and not stored here, so a changed arm
 * takes effect at once. Both slots stay in the returned arrays even when empty, so callers must
 * test each entry for null. The searches compare flat distances, leaving out depth.
 */
#include "pudlet/activities/playtime/puppet_container.h"

#include <limits>

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/arm_overlay.h"
#include "pudlet/activities/playtime/hand_overlay.h"
#include "pudlet/activities/playtime/toy.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Play {

ENGINE_REGISTER(PuppetContainer, "Pudlet.Play.PuppetContainer");

namespace {

float DistanceTo(HandOverlay& hand, Engine::Vector2 point) {
    Engine::Vector3 at = hand.GetNode().Position();
    return glm::length(Engine::Vector2(at.x, at.y) - point);
}

}  // namespace

void PuppetContainer::Describe(Engine::Schema<PuppetContainer>& schema) {
    schema.Field("LeftArm", &PuppetContainer::m_LeftArm);
    schema.Field("RightArm", &PuppetContainer::m_RightArm);
}

ArmOverlay* PuppetContainer::LeftArm() const {
    return m_LeftArm.Get();
}

void PuppetContainer::SetLeftArm(ArmOverlay* arm) {
    m_LeftArm = arm;
}

ArmOverlay* PuppetContainer::RightArm() const {
    return m_RightArm.Get();
}

void PuppetContainer::SetRightArm(ArmOverlay* arm) {
    m_RightArm = arm;
}

std::array<ArmOverlay*, 2> PuppetContainer::Arms() {
    return {LeftArm(), RightArm()};
}

HandOverlay* PuppetContainer::LeftHand() {
    ArmOverlay* arm = LeftArm();
    return arm ? arm->Hand() : nullptr;
}

HandOverlay* PuppetContainer::RightHand() {
    ArmOverlay* arm = RightArm();
    return arm ? arm->Hand() : nullptr;
}

std::array<HandOverlay*, 2> PuppetContainer::Hands() {
    return {LeftHand(), RightHand()};
}

BabyPuppet::Puppet* PuppetContainer::Puppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode(), true);
}

bool PuppetContainer::HandsFull() {
    // A missing hand counts as not full, so a baby with one arm never has its hands full.
    for (HandOverlay* hand : Hands())
        if (!hand || !hand->GetToy())
            return false;
    return true;
}

HandOverlay* PuppetContainer::NearestEmptyHand(Engine::Vector2 otherPosition) {
    HandOverlay* best = nullptr;
    // Starting from infinity lets the first empty hand win at any finite distance, and the strict
    // comparison below keeps the left one on a tie: at 2 and 2 the right does not replace it, at 2
    // and 1.5 it does.
    float nearest = std::numeric_limits<float>::infinity();
    for (HandOverlay* hand : Hands()) {
        if (!hand || hand->GetToy())
            continue;
        float distance = DistanceTo(*hand, otherPosition);
        if (distance < nearest) {
            best = hand;
            nearest = distance;
        }
    }
    return best;
}

// Unlike NearestEmptyHand, this also returns a hand that holds a toy.
HandOverlay* PuppetContainer::NearestHand(Engine::Vector2 otherPosition) {
    HandOverlay* best = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (HandOverlay* hand : Hands()) {
        if (!hand)
            continue;
        float distance = DistanceTo(*hand, otherPosition);
        if (distance < nearest) {
            best = hand;
            nearest = distance;
        }
    }
    return best;
}

}  // namespace Pudlet::Play
