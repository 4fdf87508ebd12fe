/*
 * Switches a puppet between behaviours by turning their nodes on and off, so that one at a time is
 * updated. The lookups by name and by type go through Gather, which fills the list and the map on
 * first use. Init turns everything off and then starts the first behaviour found. The setters and
 * Init all end in the virtual EnableBehaviour, where the body and face registries add a type check
 * before the shared switch.
 */
#include "pudlet/puppet/puppet_behaviour_controller.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_behaviour.h"
#include "pudlet/puppet/face/face_behaviour.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(PuppetBehaviourController, "Pudlet.BabyPuppet.PuppetBehaviourController");
ENGINE_REGISTER(BodyBehaviourController, "Pudlet.BabyPuppet.BodyBehaviourController");
ENGINE_REGISTER(FaceBehaviourController, "Pudlet.BabyPuppet.FaceBehaviourController");

void PuppetBehaviourController::Describe(Engine::Schema<PuppetBehaviourController>& schema) {
    schema.Base<BaseController>();
}

void BodyBehaviourController::Describe(Engine::Schema<BodyBehaviourController>& schema) {
    schema.Base<PuppetBehaviourController>();
}

void FaceBehaviourController::Describe(Engine::Schema<FaceBehaviourController>& schema) {
    schema.Base<PuppetBehaviourController>();
}

void PuppetBehaviourController::Gather() {
    if (m_Gathered)
        return;
    // Set before the search, so an empty result counts as gathered too. Behaviours added below the
    // node later are not picked up.
    m_Gathered = true;
    m_Behaviours = GetNode().GetComponentsInChildren<PuppetBehaviour>();
    for (PuppetBehaviour* behaviour : m_Behaviours) {
        const std::string& name = behaviour->GetNode().Name();
        // On a duplicate name emplace keeps the earlier entry. The later behaviour stays in the
        // list, so it can be found by type but not by name.
        if (!m_BehavioursByName.emplace(name, behaviour).second)
            Engine::Log::Write(Engine::LogType::Warning, this, "{0} already contains PuppetBehaviour with the name {1}",
                               {GetNode().Name(), name});
    }
}

const std::vector<PuppetBehaviour*>& PuppetBehaviourController::Behaviours() {
    Gather();
    return m_Behaviours;
}

const std::map<std::string, PuppetBehaviour*>& PuppetBehaviourController::BehavioursByName() {
    Gather();
    return m_BehavioursByName;
}

void PuppetBehaviourController::ApplyUpdate() {
    if (PuppetBehaviour* active = m_ActiveBehaviour.Get())
        active->ApplyUpdate();
}

void PuppetBehaviourController::Init() {
    // OnDeactivate runs here even for behaviours that were never activated, so overrides must cope
    // with that.
    for (PuppetBehaviour* behaviour : Behaviours())
        DisableBehaviour(*behaviour);
    EnableFirstBehaviour();
}

void PuppetBehaviourController::EnableFirstBehaviour() {
    const auto& behaviours = Behaviours();
    if (!behaviours.empty())
        EnableBehaviour(*behaviours.front());
}

PuppetBehaviour* PuppetBehaviourController::GetBehaviour(const std::string& name) {
    const auto& byName = BehavioursByName();
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

PuppetBehaviour* PuppetBehaviourController::GetBehaviourOfType(const std::type_info& type) {
    // The dereference makes typeid report the dynamic type, which is why the template version can
    // use a plain static_cast on the result.
    for (PuppetBehaviour* behaviour : Behaviours())
        if (typeid(*behaviour) == type)
            return behaviour;
    return nullptr;
}

void PuppetBehaviourController::SetBehaviour(const std::string& name) {
    // An unknown name leaves the current behaviour running.
    if (PuppetBehaviour* behaviour = GetBehaviour(name))
        EnableBehaviour(*behaviour);
}

void PuppetBehaviourController::SetBehaviourOfType(const std::type_info& type) {
    if (PuppetBehaviour* behaviour = GetBehaviourOfType(type))
        EnableBehaviour(*behaviour);
}

void PuppetBehaviourController::DisableBehaviour(PuppetBehaviour& behaviour) {
    behaviour.GetNode().SetActive(false);
    behaviour.OnDeactivate();
}

void PuppetBehaviourController::EnableBehaviour(PuppetBehaviour& behaviour) {
    // If the active behaviour is passed in again, it is turned off here and on again below, which
    // restarts its clock.
    if (PuppetBehaviour* active = m_ActiveBehaviour.Get())
        DisableBehaviour(*active);
    behaviour.GetNode().SetActive(true);
    behaviour.OnActivate();
    // Recorded last: while OnActivate runs, ActiveBehaviour() still returns the previous one.
    m_ActiveBehaviour = &behaviour;
}

void BodyBehaviourController::EnableBehaviour(PuppetBehaviour& behaviour) {
    // Checked before the base switch, so a throw leaves the active behaviour untouched.
    if (!dynamic_cast<BodyBehaviour*>(&behaviour))
        throw Engine::InvalidOperation(Engine::Format("{0} is not a BodyBehaviour", behaviour.GetNode().Name()));
    PuppetBehaviourController::EnableBehaviour(behaviour);
}

void FaceBehaviourController::EnableBehaviour(PuppetBehaviour& behaviour) {
    if (!dynamic_cast<FaceBehaviour*>(&behaviour))
        throw Engine::InvalidOperation(Engine::Format("{0} is not a FaceBehaviour", behaviour.GetNode().Name()));
    PuppetBehaviourController::EnableBehaviour(behaviour);
}

}  // namespace Pudlet::BabyPuppet
