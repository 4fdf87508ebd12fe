/*
 * Keeps the registered spot drivers in a set ordered by priority and runs them in passes. Join and
 * Leave find the current manager and hand the driver on to its registry; the registry and its set
 * are both created at first use, so drivers may join before the manager has woken.
 */
#include "playset/pieces/props/spot_driver.h"

#include <vector>

#include "platform/scene/world.h"

namespace KavoPlayset::Spots {

ENGINE_REGISTER(SpotManager, "KavoPlayset.Spots.SpotManager");

void SpotManager::Describe(Engine::Schema<SpotManager>&) {}

SpotManager* SpotManager::Instance() {
    if (SpotManager* alive = s_Instance.Get())
        return alive;
    s_Instance = Engine::World::Get().FindComponent<SpotManager>();
    return s_Instance.Get();
}

void SpotManager::OnWake() {
    s_Instance = this;
}

void SpotManager::OnDestroy() {
    // Cleared only if it still points here: when a newer manager has woken meanwhile, the end of
    // the old one must not drop the new one.
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

int SpotManager::SpotDriverRegistry::Compare(const Engine::Ref<ISpotDriver>& x, const Engine::Ref<ISpotDriver>& y) {
    // Taken as y less x, so the higher priority sorts first: 5 against 2 gives -3, hence -1. An
    // empty reference counts as priority 0.
    int difference = (y ? y->DriverPriority() : 0) - (x ? x->DriverPriority() : 0);
    return difference > 0 ? 1 : (difference < 0 ? -1 : 0);
}

Utils::Collections::SortedSet<Engine::Ref<ISpotDriver>>& SpotManager::SpotDriverRegistry::Drivers() {
    if (!m_Drivers)
        m_Drivers = std::make_unique<Utils::Collections::SortedSet<Engine::Ref<ISpotDriver>>>(Compare);
    return *m_Drivers;
}

void SpotManager::SpotDriverRegistry::Add(ISpotDriver& driver) {
    Drivers().Add(Engine::Ref<ISpotDriver>(&driver));
}

void SpotManager::SpotDriverRegistry::Remove(ISpotDriver& driver) {
    Drivers().Remove(Engine::Ref<ISpotDriver>(&driver));
}

bool SpotManager::SpotDriverRegistry::Contains(ISpotDriver& driver) {
    return Drivers().Contains(Engine::Ref<ISpotDriver>(&driver));
}

void SpotManager::SpotDriverRegistry::UpdateDrivers() {
    // A copy: a driver may enable or disable another; one removed since the pass began reads as none or as gone.
    std::vector<Engine::Ref<ISpotDriver>> drivers = Drivers().Contents();
    // The live set is asked just before each run. If the first of A, B and C removes B and adds D,
    // this pass runs A and C.
    for (const Engine::Ref<ISpotDriver>& driver : drivers)
        if (driver && Drivers().Contains(driver))
            driver->UpdateDriver();
}

SpotManager::SpotDriverRegistry& SpotManager::DriverRegistry() {
    if (!m_DriverRegistry)
        m_DriverRegistry = std::make_unique<SpotDriverRegistry>();
    return *m_DriverRegistry;
}

void SpotManager::AddDriver(ISpotDriver& driver) {
    DriverRegistry().Add(driver);
}

void SpotManager::RemoveDriver(ISpotDriver& driver) {
    DriverRegistry().Remove(driver);
}

void SpotManager::UpdateDrivers() {
    DriverRegistry().UpdateDrivers();
}

void SpotManagerMembership::Join(ISpotDriver& driver) {
    if (SpotManager* manager = SpotManager::Instance())
        manager->AddDriver(driver);
}

void SpotManagerMembership::Leave(ISpotDriver& driver) {
    if (SpotManager* manager = SpotManager::Instance())
        manager->RemoveDriver(driver);
}

}  // namespace KavoPlayset::Spots
