#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/sorted_set.h"
#include "playset/rigs/rigs/part_interfaces.h"
#include "playset/rigs/rigs/registry_snapshot.h"

namespace KavoPlayset::Rigs {

/// The root of one rig: it runs its part drivers once a frame, the highest priority first.
class RigDriver final : public Engine::Component {
public:
    /// Part drivers by descending priority.
    class PartDriverRegistry {
    public:
        /// +1 when y outranks x, -1 when x outranks y, 0 for equal priorities.
        static int Compare(const Engine::Ref<IPartDriver>& x, const Engine::Ref<IPartDriver>& y);

        void Add(IPartDriver& driver);
        void Remove(IPartDriver& driver);
        bool Contains(IPartDriver& driver);
        /// Every driver registered when the walk begins, in order; one that leaves meanwhile is skipped.
        void UpdateDrivers();
        Utils::Collections::SortedSet<Engine::Ref<IPartDriver>>& Drivers();

    private:
        std::unique_ptr<Utils::Collections::SortedSet<Engine::Ref<IPartDriver>>> m_Drivers;  // made on first use
        RegistrySnapshot<Engine::Ref<IPartDriver>> m_Walk;
    };

    static void Describe(Engine::Schema<RigDriver>& schema);

    void Add(IPartDriver& driver);
    void Remove(IPartDriver& driver);
    /// One frame of the whole rig.
    void UpdateRig();

    PartDriverRegistry& PartDrivers();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<PartDriverRegistry> m_PartDrivers;  // made on first use
};

/// Part drivers join the nearest rig driver on their node or above while they are enabled.
class RigMembership {
public:
    static void Join(IPartDriver& driver, Engine::Ref<RigDriver>& cache, const Engine::Node& node);
    static void Leave(IPartDriver& driver, Engine::Ref<RigDriver>& cache, const Engine::Node& node);
};

}  // namespace KavoPlayset::Rigs
