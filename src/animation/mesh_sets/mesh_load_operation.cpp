/*
 * Runs one asset load as a routine on the loader and lets others wait for its end. The state links
 * the two: Run moves it from Unknown to Running, LoadAsync or Cancel ends it, and WaitAsync polls
 * it each frame. Both routines hold a shared pointer to the operation, so it must itself be owned
 * by a shared_ptr and lives at least as long as they do.
 */
#include "animation/mesh_sets/mesh_load_operation.h"

#include "animation/mesh_sets/mesh_animation_asset.h"
#include "animation/mesh_sets/mesh_loader.h"
#include "content/resources/resource_reference.h"
#include "content/resources/resource_reference_loader.h"

namespace KavoEngine {

namespace {

bool HasEnded(MeshLoadOperationState state) {
    return state == MeshLoadOperationState::Cancelled || state == MeshLoadOperationState::Done;
}

}  // namespace

MeshLoadOperation::MeshLoadOperation(std::string assetGuid, MeshLoader* behaviour, int priority, float timestamp)
    : m_AssetGuid(std::move(assetGuid)), m_Behaviour(behaviour), m_Priority(priority), m_Timestamp(timestamp) {}

MeshLoadOperation::~MeshLoadOperation() {
    MeshLoader::UnloadUnusedAssets();
}

MeshLoader* MeshLoadOperation::Behaviour() const {
    return m_Behaviour.Get();
}

Engine::RoutineHandle MeshLoadOperation::Run() {
    // An asset supplied through SetAsset finishes the operation without a load.
    if (m_Asset) {
        m_State = MeshLoadOperationState::Done;
        return {};
    }
    MeshLoader* loader = Behaviour();
    if (m_State != MeshLoadOperationState::Unknown || !loader)
        return {};
    // Set before the routine starts, so a second Run finds the state changed and starts nothing.
    m_State = MeshLoadOperationState::Running;
    loader->StartRoutine(LoadAsync(shared_from_this()));
    return Wait();
}

Engine::RoutineHandle MeshLoadOperation::Wait() {
    MeshLoader* loader = Behaviour();
    if (!loader)
        return {};
    return loader->StartRoutine(WaitAsync(shared_from_this()));
}

void MeshLoadOperation::Cancel() {
    // Only marks the state: the request under way is not stopped, and LoadAsync checks the mark
    // when it returns.
    if (m_State != MeshLoadOperationState::Done)
        m_State = MeshLoadOperationState::Cancelled;
}

int MeshLoadOperation::CompareTo(const MeshLoadOperation& other) const {
    // In descending order, priority 5 against 1 gives -1 and goes first. Timestamps count only
    // between equal priorities.
    if (m_Priority != other.m_Priority) {
        bool first = PrioritySortOrder == MeshLoadOperationSortOrder::Ascending ? m_Priority < other.m_Priority
                                                                                : m_Priority > other.m_Priority;
        return first ? -1 : 1;
    }
    if (m_Timestamp != other.m_Timestamp) {
        bool first = TimestampSortOrder == MeshLoadOperationSortOrder::Ascending ? m_Timestamp < other.m_Timestamp
                                                                                 : m_Timestamp > other.m_Timestamp;
        return first ? -1 : 1;
    }
    return 0;
}

Engine::Routine MeshLoadOperation::LoadAsync(std::shared_ptr<MeshLoadOperation> self) {
    if (self->m_Asset) {
        self->m_State = MeshLoadOperationState::Done;
        co_return;
    }
    self->m_State = MeshLoadOperationState::Running;
    // Lives in the routine's frame, so the address passed below stays valid across the await.
    KavoCore::Resources::ResourceReference reference{self->m_AssetGuid};
    auto request = KavoCore::Resources::ResourceReferenceLoader::LoadAsync<MeshAnimationAsset>(&reference);
    co_await request;
    // A cancelled load drops what arrives.
    if (self->m_State == MeshLoadOperationState::Cancelled)
        co_return;
    // Stored before the state turns to Done, because waiters read the asset as soon as they see
    // that state.
    self->m_Asset = request->As<MeshAnimationAsset>();
    self->m_State = MeshLoadOperationState::Done;
}

Engine::Routine MeshLoadOperation::WaitAsync(std::shared_ptr<MeshLoadOperation> self) {
    // An operation that has not been run yet keeps its waiters here as well.
    while (!HasEnded(self->m_State))
        co_await Engine::NextFrame();
}

}  // namespace KavoEngine
