#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/routines/routine.h"
#include "platform/scene/ref.h"

namespace KavoEngine {

class MeshAnimationAsset;
class MeshLoader;

enum class MeshLoadOperationState : int32_t { Unknown = 0, Running = 1, Cancelled = 2, Done = 3 };
enum class MeshLoadOperationSortOrder : int32_t { Descending = 0, Ascending = 1 };

/// The load of one older animation asset by GUID, shared by everyone who asked for it. Its owners are the
/// animators that asked, the loader's queue and its own routines; its end of life asks the loader to unload
/// unused assets.
class MeshLoadOperation final : public std::enable_shared_from_this<MeshLoadOperation> {
public:
    static inline MeshLoadOperationSortOrder PrioritySortOrder = MeshLoadOperationSortOrder::Descending;
    static inline MeshLoadOperationSortOrder TimestampSortOrder = MeshLoadOperationSortOrder::Descending;

    MeshLoadOperation(std::string assetGuid, MeshLoader* behaviour, int priority, float timestamp);
    ~MeshLoadOperation();
    MeshLoadOperation(const MeshLoadOperation&) = delete;
    MeshLoadOperation& operator=(const MeshLoadOperation&) = delete;

    const std::shared_ptr<MeshAnimationAsset>& Asset() const { return m_Asset; }
    void SetAsset(std::shared_ptr<MeshAnimationAsset> asset) { m_Asset = std::move(asset); }
    const std::string& AssetGuid() const { return m_AssetGuid; }
    /// The host of its routines: always the loader.
    MeshLoader* Behaviour() const;
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    MeshLoadOperationState State() const { return m_State; }
    void SetState(MeshLoadOperationState state) { m_State = state; }
    /// Real seconds since start-up of the latest request.
    float Timestamp() const { return m_Timestamp; }
    void SetTimestamp(float seconds) { m_Timestamp = seconds; }

    /// Starts the load when nothing has happened yet and gives the wait for its end; an empty handle otherwise.
    Engine::RoutineHandle Run();
    /// A routine that ends once the operation is cancelled or done, checking at once and then every frame.
    Engine::RoutineHandle Wait();
    /// Cancelled unless done.
    void Cancel();
    /// Below 0 when this one loads first: higher priority first, then the newer request.
    int CompareTo(const MeshLoadOperation& other) const;

private:
    static Engine::Routine LoadAsync(std::shared_ptr<MeshLoadOperation> self);
    static Engine::Routine WaitAsync(std::shared_ptr<MeshLoadOperation> self);

    std::shared_ptr<MeshAnimationAsset> m_Asset;
    std::string m_AssetGuid;
    Engine::Ref<MeshLoader> m_Behaviour;
    int m_Priority = 0;
    MeshLoadOperationState m_State = MeshLoadOperationState::Unknown;
    float m_Timestamp = 0;  // seconds
};

}  // namespace KavoEngine
