/*
 * Passes the baby's grab, attach and landing on to its puppet as named face behaviours, and does
 * nothing when no puppet is found below the node.
 */
#include "pudlet/puppet/sandbox/baby_behaviour_controller.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::PuppetWorld {

ENGINE_REGISTER(BabyBehaviourController, "Pudlet.PuppetWorld.BabyBehaviourController");

void BabyBehaviourController::Describe(Engine::Schema<BabyBehaviourController>&) {}

BabyPuppet::Puppet* BabyBehaviourController::GetPuppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode());
}

void BabyBehaviourController::OnGrab() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour("Grab");
}

// Baby::Release has no call here, so letting go requests no new face; attaching or landing brings
// the next one.
void BabyBehaviourController::OnAttach() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour("Attach");
}

void BabyBehaviourController::OnLand() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour("Land");
}

}  // namespace Pudlet::PuppetWorld
