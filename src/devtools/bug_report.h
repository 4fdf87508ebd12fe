#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "foundation/routines/coroutine_helper.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace Engine {
class Data;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoDebug {

/// A bug report being built: named JSON sections, in the order their keys were first added.
class BugReport {
public:
    /// Stores the record's JSON text under the key; an existing key keeps its place.
    void Add(const std::string& key, const Engine::Data& record);
    /// "{", one "\"key\" : json" line a section with a comma leading every line after the first, then "}".
    std::string ToJsonString() const;
    const std::vector<std::pair<std::string, std::string>>& Sections() const { return m_Sections; }

private:
    std::vector<std::pair<std::string, std::string>> m_Sections;
};

/// Asks its subscribers for the sections of a bug report and posts the report to the support service, one
/// upload at a time.
class BugReporter final : public Engine::Component {
public:
    using CreateHandler = std::function<void(BugReport&)>;

    static void Describe(Engine::Schema<BugReporter>& schema);

    static constexpr const char* CoKeyExport = "Export";
    /// The setting that holds the support service's base address (scheme and host, no trailing slash).
    static constexpr const char* SUPPORT_HOST_SETTING = "support";

    /// The live reporter, created on first use and kept across scene loads.
    static BugReporter& Instance();
    /// The reporter if there is one; never creates it.
    static BugReporter* Existing();

    /// Safe from any thread. The id removes the handler again.
    int AddCreateBugReportHandler(CreateHandler handler);
    void RemoveCreateBugReportHandler(int id);

    bool IsSendingBugReport() const;
    /// A new report that every subscriber has added its sections to.
    BugReport CreateBugReport();
    /// Builds the report and uploads it; nothing while an upload runs.
    void SendBugReport();
    static std::string GetExportUrl();

private:
    static Engine::Routine ExportAsync(Engine::Ref<BugReporter> self, std::string data, std::string url);
    KavoUtils::CoroutineHelper& Helper();

    mutable std::mutex m_HandlersLock;
    std::vector<std::pair<int, CreateHandler>> m_Handlers;
    int m_NextHandlerId = 1;
    std::unique_ptr<KavoUtils::CoroutineHelper> m_Helper;
};

}  // namespace KavoDebug
