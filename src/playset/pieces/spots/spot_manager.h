#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/sorted_set.h"
#include "playset/rigs/rigs/registry_snapshot.h"

namespace KavoPlayset::Spots {

/// One frame's work of a spot: a spawner, a slide, a ride.
class ISpotDriver {
public:
    virtual ~ISpotDriver() = default;
    /// Higher runs earlier in the frame.
    virtual int DriverPriority() const = 0;
    virtual void UpdateDriver() = 0;
};

/// The scene's runner of spot drivers: the playset's frame asks it once to run every registered driver, highest
/// priority first.
class SpotManager final : public Engine::Component {
public:
    /// The drivers, each held once, in descending priority.
    class SpotDriverRegistry {
    public:
        static int Compare(const Engine::Ref<ISpotDriver>& x, const Engine::Ref<ISpotDriver>& y);

        void Add(ISpotDriver& driver);
        void Remove(ISpotDriver& driver);
        bool Contains(ISpotDriver& driver);
        /// One pass over the drivers registered when it begins; one that leaves meanwhile is skipped.
        void UpdateDrivers();
        Utils::Collections::SortedSet<Engine::Ref<ISpotDriver>>& Drivers();

    private:
        std::unique_ptr<Utils::Collections::SortedSet<Engine::Ref<ISpotDriver>>> m_Drivers;  // made on first use
        Rigs::RegistrySnapshot<Engine::Ref<ISpotDriver>> m_Walk;
    };

    static void Describe(Engine::Schema<SpotManager>& schema);

    /// The manager that woke last, else the first found in the loaded scenes.
    static SpotManager* Instance();

    void AddDriver(ISpotDriver& driver);
    void RemoveDriver(ISpotDriver& driver);
    void UpdateDrivers();
    SpotDriverRegistry& DriverRegistry();

    /// Registers a driver with the scene's manager, if there is one; for the drivers' enable hooks.
    static void Join(ISpotDriver& driver);
    static void Leave(ISpotDriver& driver);

private:
    void OnWake() override;
    void OnDestroy() override;

    static inline Engine::Ref<SpotManager> s_Instance;

    std::unique_ptr<SpotDriverRegistry> m_DriverRegistry;
};

}  // namespace KavoPlayset::Spots
