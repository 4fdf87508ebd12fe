#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/sorted_set.h"

namespace KavoPlayset::Spots {

/// One frame of a spot's own motion (a panel, a wheel, a pond); higher priorities run first.
class ISpotDriver {
public:
    virtual ~ISpotDriver() = default;
    virtual int DriverPriority() const = 0;
    virtual void UpdateDriver() = 0;
};

/// The scene's keeper of spot drivers: runs each registered driver once a frame, by descending priority.
class SpotManager final : public Engine::Component {
public:
    /// Drivers by descending priority, each held once.
    class SpotDriverRegistry {
    public:
        static int Compare(const Engine::Ref<ISpotDriver>& x, const Engine::Ref<ISpotDriver>& y);
        void Add(ISpotDriver& driver);
        void Remove(ISpotDriver& driver);
        bool Contains(ISpotDriver& driver);
        void UpdateDrivers();
        Utils::Collections::SortedSet<Engine::Ref<ISpotDriver>>& Drivers();

    private:
        std::unique_ptr<Utils::Collections::SortedSet<Engine::Ref<ISpotDriver>>> m_Drivers;
    };

    static void Describe(Engine::Schema<SpotManager>& schema);

    /// The manager that woke last, else the first found in the loaded scenes.
    static SpotManager* Instance();

    void AddDriver(ISpotDriver& driver);
    void RemoveDriver(ISpotDriver& driver);
    /// One pass of every driver; one added meanwhile first runs in the next pass.
    void UpdateDrivers();
    SpotDriverRegistry& DriverRegistry();

private:
    void OnWake() override;
    void OnDestroy() override;

    static inline Engine::Ref<SpotManager> s_Instance;

    std::unique_ptr<SpotDriverRegistry> m_DriverRegistry;
};

/// Spot drivers join the scene's manager when enabled and leave it when disabled; without a manager, nothing.
class SpotManagerMembership {
public:
    static void Join(ISpotDriver& driver);
    static void Leave(ISpotDriver& driver);
};

}  // namespace KavoPlayset::Spots
