#pragma once

#include <memory>
#include <unordered_set>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/rigs/registry_snapshot.h"

namespace KavoPlayset::Rigs {

class RigDriver;

/// The scene's one runner of rigs: the playset's frame asks it once to move every registered rig.
class RigManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RigManager>& schema);

    /// The manager that woke last, else the first found in the loaded scenes.
    static RigManager* Instance();

    void Add(RigDriver& rig);
    void Remove(RigDriver& rig);
    bool Contains(RigDriver& rig) const;
    /// One frame of every rig registered when the walk begins; one that leaves meanwhile is skipped.
    void UpdateRigs();

    std::unordered_set<Engine::Ref<RigDriver>>& RigDrivers();

private:
    void OnWake() override;
    void OnDestroy() override;

    static inline Engine::Ref<RigManager> s_Instance;

    std::unique_ptr<std::unordered_set<Engine::Ref<RigDriver>>> m_RigDrivers;  // made on first use
    RegistrySnapshot<Engine::Ref<RigDriver>> m_Walk;
};

}  // namespace KavoPlayset::Rigs
