/*
 * Keeps the part drivers of one rig sorted by priority and runs them in that order. Part drivers
 * enter and leave through RigMembership, and the rig itself registers with the RigManager while
 * enabled. Each frame the call passes from UpdateRig to the registry, which walks a copy of its
 * set.
 */
#include "playset/rigs/rigs/rig_driver.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/rigs/rigs/rig_manager.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(RigDriver, "KavoPlayset.Rigs.RigDriver");

void RigDriver::Describe(Engine::Schema<RigDriver>&) {}

// The registry

int RigDriver::PartDriverRegistry::Compare(const Engine::Ref<IPartDriver>& x, const Engine::Ref<IPartDriver>& y) {
    // An empty ref counts as priority 0. The operands are reversed to get descending order: x at 5
    // and y at 2 give d = -3, so the result is -1 and x comes first.
    int d = (y ? y->DriverPriority() : 0) - (x ? x->DriverPriority() : 0);
    return (d > 0) - (d < 0);
}

Utils::Collections::SortedSet<Engine::Ref<IPartDriver>>& RigDriver::PartDriverRegistry::Drivers() {
    if (!m_Drivers)
        m_Drivers = std::make_unique<Utils::Collections::SortedSet<Engine::Ref<IPartDriver>>>(Compare);
    return *m_Drivers;
}

void RigDriver::PartDriverRegistry::Add(IPartDriver& driver) {
    Drivers().Add(Engine::Ref<IPartDriver>(&driver));
}

void RigDriver::PartDriverRegistry::Remove(IPartDriver& driver) {
    Drivers().Remove(Engine::Ref<IPartDriver>(&driver));
}

bool RigDriver::PartDriverRegistry::Contains(IPartDriver& driver) {
    return Drivers().Contains(Engine::Ref<IPartDriver>(&driver));
}

void RigDriver::PartDriverRegistry::UpdateDrivers() {
    m_Walk.Walk(Drivers().Contents(), [this](const Engine::Ref<IPartDriver>& driver) {
        IPartDriver* alive = driver.Get();
        // The copy may hold a driver that has since been destroyed or has left, so both are
        // checked just before the call. A driver added during the walk is not in the copy and
        // waits for the next one.
        if (alive && Contains(*alive))
            alive->UpdateDriver();
    });
}

// The rig

RigDriver::PartDriverRegistry& RigDriver::PartDrivers() {
    if (!m_PartDrivers)
        m_PartDrivers = std::make_unique<PartDriverRegistry>();
    return *m_PartDrivers;
}

void RigDriver::Add(IPartDriver& driver) {
    PartDrivers().Add(driver);
}

void RigDriver::Remove(IPartDriver& driver) {
    PartDrivers().Remove(driver);
}

void RigDriver::UpdateRig() {
    PartDrivers().UpdateDrivers();
}

void RigDriver::OnEnable() {
    // Without a manager the rig is registered nowhere, and nothing here tries again until the next
    // enable.
    if (RigManager* manager = RigManager::Instance())
        manager->Add(*this);
}

void RigDriver::OnDisable() {
    if (RigManager* manager = RigManager::Instance())
        manager->Remove(*this);
}

// Membership

void RigMembership::Join(IPartDriver& driver, Engine::Ref<RigDriver>& cache, const Engine::Node& node) {
    // A driver with no rig above it joins nothing.
    if (RigDriver* rig = Engine::CachedInParent(cache, node))
        rig->Add(driver);
}

void RigMembership::Leave(IPartDriver& driver, Engine::Ref<RigDriver>& cache, const Engine::Node& node) {
    if (RigDriver* rig = Engine::CachedInParent(cache, node))
        rig->Remove(driver);
}

}  // namespace KavoPlayset::Rigs
