/*
 * Keeps the scene's spot drivers sorted by priority and runs them on request. Drivers join and
 * leave through static calls that look up the current manager, which passes them on to its
 * registry; the registry and its sorted set are created on first use. Each run walks the set's
 * contents through a snapshot helper.
 */
#include "playset/pieces/spots/spot_manager.h"

#include "platform/scene/world.h"

namespace KavoPlayset::Spots {

ENGINE_REGISTER(SpotManager, "KavoPlayset.Spots.SpotManager");

void SpotManager::Describe(Engine::Schema<SpotManager>&) {}

SpotManager* SpotManager::Instance() {
    if (SpotManager* alive = s_Instance.Get())
        return alive;
    // Covers callers that arrive before any manager has woken. While none is found, each call
    // searches again.
    s_Instance = Engine::World::Get().FindComponent<SpotManager>();
    return s_Instance.Get();
}

void SpotManager::OnWake() {
    s_Instance = this;
}

void SpotManager::OnDestroy() {
    // A manager that woke later has taken over the reference, and destroying an older one must not
    // clear it.
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

void SpotManager::Join(ISpotDriver& driver) {
    if (SpotManager* manager = Instance())
        manager->AddDriver(driver);
}

void SpotManager::Leave(ISpotDriver& driver) {
    if (SpotManager* manager = Instance())
        manager->RemoveDriver(driver);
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

// The registry

int SpotManager::SpotDriverRegistry::Compare(const Engine::Ref<ISpotDriver>& x, const Engine::Ref<ISpotDriver>& y) {
    // Subtracts x from y to get descending order: priorities 5 for x and 0 for y give -5, hence
    // -1, and x sorts first.
    int difference = y->DriverPriority() - x->DriverPriority();
    return difference > 0 ? 1 : (difference < 0 ? -1 : 0);
}

Utils::Collections::SortedSet<Engine::Ref<ISpotDriver>>& SpotManager::SpotDriverRegistry::Drivers() {
    if (!m_Drivers)
        m_Drivers = std::make_unique<Utils::Collections::SortedSet<Engine::Ref<ISpotDriver>>>(&Compare);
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
    m_Walk.Walk(Drivers().Contents(), [this](const Engine::Ref<ISpotDriver>& driver) {
        ISpotDriver* alive = driver.Get();
        // Two separate checks: the reference is null for a driver that no longer exists, while
        // Contains catches one that still exists but was removed earlier in this pass.
        if (alive && Contains(*alive))
            alive->UpdateDriver();
    });
}

}  // namespace KavoPlayset::Spots
