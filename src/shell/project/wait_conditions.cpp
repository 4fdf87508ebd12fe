/*
 * Provides two conditions a routine can wait on: whether on-demand resources are present, and
 * whether the internet may be used. Create makes the condition shared and starts a routine on the
 * host, and the waiter is held until m_IsDone is set. A resource query is answered through a table
 * keyed by query id, while the reachability test writes straight into its own object. With a null
 * host both come back already done with a negative answer, so the waiter does not hang.
 */
#include "shell/project/wait_conditions.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/component.h"
#include "shell/debug_context.h"
#include "shell/project/project_navigator.h"

namespace KavoApp::Project {
namespace {}  // namespace

// Resource query

std::map<int, std::weak_ptr<ResourceQueryYieldInstruction>>& ResourceQueryYieldInstruction::Container() {
    // Weak pointers, so a pending entry does not keep a query alive that its waiter has dropped.
    static std::map<int, std::weak_ptr<ResourceQueryYieldInstruction>> table;
    return table;
}

std::shared_ptr<ResourceQueryYieldInstruction> ResourceQueryYieldInstruction::Create(
    Engine::Component* host, std::vector<std::string> /*resourceTags: not used on this platform*/) {
    // Incremented before use, so the first query gets id 1 and 0 stays with queries made without a
    // host.
    static int s_NextQueryId = 0;
    std::shared_ptr<ResourceQueryYieldInstruction> query(new ResourceQueryYieldInstruction());
    if (!host) {
        query->m_IsDone = true;
        DebugContext::Log(Engine::LogType::Error,
                          "ResourcesQueryYieldInstruction-> The host reference passed is null.");
        return query;
    }
    query->m_Host = host;
    query->m_QueryId = ++s_NextQueryId;
    // Entered before the routine starts, so that the answer finds it. The routine gets the id
    // alone and holds no reference to the query.
    Container()[query->m_QueryId] = query;
    host->StartRoutine(AnswerUnavailableAsync(query->m_QueryId));
    return query;
}

Engine::Routine ResourceQueryYieldInstruction::AnswerUnavailableAsync(int queryId) {
    co_await Engine::NextFrame();
    ResourceQueryCallback(queryId, false);
}

void ResourceQueryYieldInstruction::ResourceQueryCallback(int queryId, bool available) {
    auto found = Container().find(queryId);
    if (found == Container().end())
        return;
    // The lock fails when the query has been dropped. The entry is erased either way, so a second
    // answer for the same id is ignored.
    if (auto query = found->second.lock())
        query->OnResourceQueryComplete(available);
    Container().erase(queryId);
}

void ResourceQueryYieldInstruction::OnResourceQueryComplete(bool available) {
    m_IsResourceAvailable = available;
    m_IsDone = true;
    m_Host = nullptr;
}

void ResourceQueryYieldInstruction::Complete() {
    m_IsDone = true;
    m_Host = nullptr;
}

void ResourceQueryYieldInstruction::Dispose() {
    DebugContext::Log(Engine::LogType::Log, "ResourceQueryYieldInstruction-> Dispose");
    if (m_Host)
        Complete();
}

// Internet reachability

std::shared_ptr<InternetReachabilityYieldInstruction> InternetReachabilityYieldInstruction::Create(
    Engine::Component* host) {
    std::shared_ptr<InternetReachabilityYieldInstruction> test(new InternetReachabilityYieldInstruction());
    if (!host) {
        test->m_IsDone = true;
        DebugContext::Log(Engine::LogType::Error,
                          "InternetReachabilityYieldInstruction-> The host reference passed is null.");
        return test;
    }
    test->m_Host = host;
    Engine::RoutineHandle routine = host->StartRoutine(TestAsync(test));
    // A test that ended inside StartRoutine has already cleared m_Routine in Complete; storing the
    // handle then would bring back that of a finished routine.
    if (!test->m_IsDone)
        test->m_Routine = routine;
    return test;
}

Engine::Routine InternetReachabilityYieldInstruction::TestAsync(
    std::shared_ptr<InternetReachabilityYieldInstruction> self) {
    ProjectNavigator* navigator = ProjectNavigator::ExistingInstance();
    // Without a navigator the stricter rule holds: on carrier data the result is OdrErrorNoWiFi.
    // ExistingInstance avoids making a navigator just to read the setting.
    bool wifiOnly = navigator ? navigator->DownloadViaWiFiOnly() : true;
    Engine::NetworkReachability reachability = Engine::Device::Reachability();
    if (reachability == Engine::NetworkReachability::NotReachable) {
        DebugContext::Log(Engine::LogType::Log, "ProjectNavigator-> Internet not reachable");
        self->m_Error = ProjectNavigatorError::OdrErrorNoInternet;
        self->m_IsInternetReachable = false;
    } else if (reachability == Engine::NetworkReachability::ViaCarrierDataNetwork && wifiOnly) {
        DebugContext::Log(Engine::LogType::Log, "ProjectNavigator-> There is no access to Wifi");
        self->m_Error = ProjectNavigatorError::OdrErrorNoWiFi;
        self->m_IsInternetReachable = false;
    } else {
        self->m_IsInternetReachable = true;
    }
    self->Complete();
    co_return;
}

void InternetReachabilityYieldInstruction::Complete() {
    m_IsDone = true;
    m_Host = nullptr;
    m_Routine = {};
}

void InternetReachabilityYieldInstruction::Dispose() {
    // A finished test has neither host nor routine, so a late call cannot replace its result with
    // OdrLoadingCancelled.
    if (!m_Host || !m_Routine)
        return;
    m_Error = ProjectNavigatorError::OdrLoadingCancelled;
    // Stopped before Complete, which clears both the host and the handle needed here.
    if (Engine::Component* host = m_Host.Get())
        host->StopRoutine(m_Routine);
    Complete();
}

}  // namespace KavoApp::Project
