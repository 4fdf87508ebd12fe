#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/ref.h"
#include "shell/project/project_navigator_state.h"

namespace Engine {
class Component;
}

namespace KavoApp::Project {

/// Waits for the platform's answer whether a content's on-demand resources are on the device. This platform has
/// no such facility: its stand-in answers "unavailable" one frame after the query is made.
class ResourceQueryYieldInstruction final : public Engine::WaitCondition,
                                            public std::enable_shared_from_this<ResourceQueryYieldInstruction> {
public:
    /// Made only shared, so that the query table and the host's routine can hold it.
    static std::shared_ptr<ResourceQueryYieldInstruction> Create(Engine::Component* host,
                                                                 std::vector<std::string> resourceTags);
    /// The platform's answer for a query id in the table.
    static void ResourceQueryCallback(int queryId, bool available);

    bool KeepWaiting() override { return !m_IsDone; }
    bool IsDone() const { return m_IsDone; }
    bool IsResourceAvailable() const { return m_IsResourceAvailable; }
    int QueryId() const { return m_QueryId; }
    void OnResourceQueryComplete(bool available);
    void Complete();
    void Dispose();

private:
    ResourceQueryYieldInstruction() = default;
    static std::map<int, std::weak_ptr<ResourceQueryYieldInstruction>>& Container();
    static Engine::Routine AnswerUnavailableAsync(int queryId);

    bool m_IsDone = false;
    bool m_IsResourceAvailable = false;
    int m_QueryId = 0;
    Engine::Ref<Engine::Component> m_Host;
};

/// Decides whether the internet may be used now: any network, or only a local-area one while downloads are
/// limited to Wi-Fi. The test runs to its end in its first step.
class InternetReachabilityYieldInstruction final
    : public Engine::WaitCondition,
      public std::enable_shared_from_this<InternetReachabilityYieldInstruction> {
public:
    static std::shared_ptr<InternetReachabilityYieldInstruction> Create(Engine::Component* host);

    bool KeepWaiting() override { return !m_IsDone; }
    ProjectNavigatorError Error() const { return m_Error; }
    bool IsInternetReachable() const { return m_IsInternetReachable; }
    bool IsDone() const { return m_IsDone; }
    void Complete();
    void Dispose();

private:
    InternetReachabilityYieldInstruction() = default;
    static Engine::Routine TestAsync(std::shared_ptr<InternetReachabilityYieldInstruction> self);

    ProjectNavigatorError m_Error = ProjectNavigatorError::None;
    bool m_IsInternetReachable = false;
    bool m_IsDone = false;
    Engine::Ref<Engine::Component> m_Host;
    Engine::RoutineHandle m_Routine;
};

}  // namespace KavoApp::Project
