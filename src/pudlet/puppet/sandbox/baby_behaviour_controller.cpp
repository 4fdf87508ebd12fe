#include "pudlet/puppet/sandbox/baby_behaviour_controller.h"

#include "platform/scene/node.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::PuppetWorld {

ENGINE_REGISTER(BabyBehaviourController, "Pudlet.PuppetWorld.BabyBehaviourController");

void BabyBehaviourController::Describe(Engine::Schema<BabyBehaviourController>&) {}

BabyPuppet::Puppet* BabyBehaviourController::GetPuppet() {
    if (!m_Puppet)
        m_Puppet = GetNode().GetComponentInChildren<BabyPuppet::Puppet>();
    return m_Puppet.Get();
}

void BabyBehaviourController::OnGrab() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour("Grab");
}

void BabyBehaviourController::OnAttach() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour("Attach");
}

void BabyBehaviourController::OnLand() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour("Land");
}

}  // namespace Pudlet::PuppetWorld
