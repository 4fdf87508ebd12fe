/*
 * Runs mesh loads one at a time from a single endless routine. Load reuses the live operation of a
 * GUID or makes a new one and puts it in the active queue; each pass of the routine prunes and
 * sorts that queue, waits on its front entry and then, if the static flag is set, unloads unused
 * assets before the next load. The queue holds strong references and the cache weak ones, so a
 * finished operation lives on only while a caller keeps it.
 */
#include "animation/mesh_sets/mesh_loader.h"

#include <algorithm>

#include "animation/mesh_sets/mesh_load_operation.h"
#include "platform/assets/async_operation.h"
#include "platform/assets/resources.h"
#include "platform/core/time.h"
#include "platform/scene/schema.h"

namespace KavoEngine {

ENGINE_REGISTER(MeshLoader, "KavoEngine.MeshLoader");

void MeshLoader::Describe(Engine::Schema<MeshLoader>&) {}

void MeshLoader::OnWake() {
    m_ActiveOperations.clear();
    m_CachedOperations.clear();
}

void MeshLoader::OnStart() {
    StartRoutine(LoaderAsync());
}

std::shared_ptr<MeshLoadOperation> MeshLoader::Find(const std::string& guid) {
    auto entry = m_CachedOperations.find(guid);
    if (entry == m_CachedOperations.end())
        return nullptr;
    std::shared_ptr<MeshLoadOperation> operation = entry->second.lock();
    // An expired pointer counts as a miss, and its entry goes at once so that dead GUIDs don't
    // pile up between unload passes.
    if (!operation)
        m_CachedOperations.erase(entry);
    return operation;
}

std::shared_ptr<MeshLoadOperation> MeshLoader::Load(const std::string& guid, int priority) {
    auto now = static_cast<float>(Engine::Time::RealTimeSinceStartup());
    std::shared_ptr<MeshLoadOperation> operation = Find(guid);
    if (operation) {
        // A repeated request can raise the priority but not lower it: 5 asked again with 2 stays
        // 5, with 8 it becomes 8. The newer timestamp counts in either case.
        operation->SetPriority(std::max(operation->Priority(), priority));
        operation->SetTimestamp(now);
    } else {
        operation = std::make_shared<MeshLoadOperation>(guid, this, priority, now);
        m_CachedOperations[guid] = operation;
    }
    if (operation->Asset()) {
        operation->SetState(MeshLoadOperationState::Done);
        return operation;
    }
    // A cancelled operation that is wanted again must leave that state, or the next cleanup would
    // drop it from the queue before it ran.
    if (operation->State() == MeshLoadOperationState::Cancelled)
        operation->SetState(MeshLoadOperationState::Unknown);
    else if (operation->State() == MeshLoadOperationState::Done)
        return operation;  // failed for good while it lives
    // Keeps an operation in the queue at most once; for one already waiting, a new request changes
    // only its priority and timestamp.
    if (std::find(m_ActiveOperations.begin(), m_ActiveOperations.end(), operation) == m_ActiveOperations.end())
        m_ActiveOperations.push_back(operation);
    return operation;
}

void MeshLoader::CancelAllLoadOperations() {
    // Only the states change here. The entries stay queued until the next cleanup, so a Load
    // before then revives them in place.
    for (const auto& operation : m_ActiveOperations)
        if (operation->State() != MeshLoadOperationState::Done)
            operation->SetState(MeshLoadOperationState::Cancelled);
}

void MeshLoader::CleanupActiveOperations() {
    // Walking backwards means an erase shifts only entries already visited. The test comes before
    // the decrement takes effect, so the unsigned index ends at 0 without a wrap in the body.
    for (size_t i = m_ActiveOperations.size(); i-- > 0;) {
        MeshLoadOperation& operation = *m_ActiveOperations[i];
        // An asset that has arrived wins over a cancellation: the state becomes Done.
        if (operation.Asset())
            operation.SetState(MeshLoadOperationState::Done);
        MeshLoadOperationState state = operation.State();
        if (state == MeshLoadOperationState::Done || state == MeshLoadOperationState::Cancelled)
            m_ActiveOperations.erase(m_ActiveOperations.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void MeshLoader::SortActiveOperations() {
    std::sort(m_ActiveOperations.begin(), m_ActiveOperations.end(),
              [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

Engine::Routine MeshLoader::LoaderAsync() {
    while (true) {
        if (m_ActiveOperations.empty()) {
            co_await Engine::NextFrame();
        } else {
            CleanupActiveOperations();
            SortActiveOperations();
            // Asked again because the cleanup may have emptied a queue that held only finished or
            // cancelled operations.
            if (m_ActiveOperations.empty()) {
                co_await Engine::NextFrame();
            } else {
                // Held only for the call: the wait routine keeps the operation while it runs.
                Engine::RoutineHandle wait = m_ActiveOperations.front()->Run();
                co_await wait;
            }
        }
        CleanupActiveOperations();
        // The cleanup just above has released the queue's references, so operations that nobody
        // else holds are already expired when the cache is swept.
        if (UnloadUnusedAssetsFlag) {
            std::erase_if(m_CachedOperations, [](const auto& entry) { return entry.second.expired(); });
            std::shared_ptr<Engine::WaitCondition> unload;
            if (m_OnUnloadUnusedAssets)
                unload = m_OnUnloadUnusedAssets();
            else
                unload = Engine::Resources::UnloadUnusedAssets();
            // No load starts during the unload, since this same routine runs both.
            co_await unload;
            UnloadUnusedAssetsFlag = false;
        }
    }
}

}  // namespace KavoEngine
