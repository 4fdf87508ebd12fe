#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/persistent_loader.h"
#include "platform/routines/routine.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace KavoEngine {

class MeshLoadOperation;

/// The persistent loader of older animation assets: one load at a time, the highest priority first and, among
/// equals, the newest request first. Requests for one GUID share one operation through a weak cache; once an
/// operation has been let go, the next pass unloads unused assets.
class MeshLoader final : public KavoCore::PersistentLoader<MeshLoader> {
public:
    static constexpr const char* NODE_NAME = "MeshLoader";
    using UnloadDelegate = std::function<std::shared_ptr<Engine::WaitCondition>()>;

    static void Describe(Engine::Schema<MeshLoader>& schema);

    /// Set whenever an operation ends its life; cleared by the unload pass.
    static inline bool UnloadUnusedAssetsFlag = false;
    static void UnloadUnusedAssets() { UnloadUnusedAssetsFlag = true; }

    std::shared_ptr<MeshLoadOperation> Load(const std::string& guid) { return Load(guid, 0); }
    /// Registers a request and gives the shared operation; never none.
    std::shared_ptr<MeshLoadOperation> Load(const std::string& guid, int priority);
    /// The cached operation while it lives.
    std::shared_ptr<MeshLoadOperation> Find(const std::string& guid);
    /// Every queued operation not yet done is cancelled; a load in flight drops its result when it arrives.
    void CancelAllLoadOperations();

    /// When set, the unload pass waits on what it gives rather than on the engine's unload of unused assets.
    const UnloadDelegate& OnUnloadUnusedAssets() const { return m_OnUnloadUnusedAssets; }
    void SetOnUnloadUnusedAssets(UnloadDelegate unload) { m_OnUnloadUnusedAssets = std::move(unload); }

    const std::vector<std::shared_ptr<MeshLoadOperation>>& ActiveOperations() const { return m_ActiveOperations; }
    const std::map<std::string, std::weak_ptr<MeshLoadOperation>>& CachedOperations() const {
        return m_CachedOperations;
    }

    /// Drops finished and cancelled operations from the queue, last to first.
    void CleanupActiveOperations();

private:
    void OnWake() override;
    void OnStart() override;
    Engine::Routine LoaderAsync();
    void SortActiveOperations();

    std::vector<std::shared_ptr<MeshLoadOperation>> m_ActiveOperations;
    std::map<std::string, std::weak_ptr<MeshLoadOperation>> m_CachedOperations;
    UnloadDelegate m_OnUnloadUnusedAssets;
};

}  // namespace KavoEngine
