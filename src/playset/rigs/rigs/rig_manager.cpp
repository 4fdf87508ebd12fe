/*
 * Holds the set of enabled rigs and runs each once per UpdateRigs call. Rigs find the manager
 * through Instance and add or remove themselves.
 */
#include "playset/rigs/rigs/rig_manager.h"

#include "platform/scene/world.h"
#include "playset/rigs/rigs/rig_driver.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(RigManager, "KavoPlayset.Rigs.RigManager");

void RigManager::Describe(Engine::Schema<RigManager>&) {}

RigManager* RigManager::Instance() {
    if (RigManager* alive = s_Instance.Get())
        return alive;
    // A failed search is not remembered, so each call searches again until a manager exists.
    s_Instance = Engine::World::Get().FindComponent<RigManager>();
    return s_Instance.Get();
}

void RigManager::OnWake() {
    s_Instance = this;
}

void RigManager::OnDestroy() {
    // Only the current instance clears the ref; otherwise an older manager's end would unseat one
    // that woke later.
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

std::unordered_set<Engine::Ref<RigDriver>>& RigManager::RigDrivers() {
    if (!m_RigDrivers)
        m_RigDrivers = std::make_unique<std::unordered_set<Engine::Ref<RigDriver>>>();
    return *m_RigDrivers;
}

void RigManager::Add(RigDriver& rig) {
    RigDrivers().insert(Engine::Ref<RigDriver>(&rig));
}

void RigManager::Remove(RigDriver& rig) {
    if (m_RigDrivers)
        m_RigDrivers->erase(Engine::Ref<RigDriver>(&rig));
}

bool RigManager::Contains(RigDriver& rig) const {
    return m_RigDrivers && m_RigDrivers->count(Engine::Ref<RigDriver>(&rig)) > 0;
}

// The set is unordered, so no rig may rely on running before another.
void RigManager::UpdateRigs() {
    // A rig that leaves the set while others run is skipped; one that joins meanwhile first runs next frame.
    m_Walk.Walk(RigDrivers(), [this](const Engine::Ref<RigDriver>& rig) {
        RigDriver* alive = rig.Get();
        if (alive && Contains(*alive))
            alive->UpdateRig();
    });
}

}  // namespace KavoPlayset::Rigs
