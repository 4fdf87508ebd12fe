#include "devtools/bug_report.h"

#include <algorithm>

#include "devtools/bug_report_records.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/storage/settings.h"
#include "platform/web/web_request.h"

namespace KavoDebug {

namespace {

constexpr const char* EXPORT_PATH = "/api/1.0/support/uploadConsoleLog";
constexpr long HTTP_OK = 200;
constexpr int STATUS_SUCCESS = 1;

Engine::Ref<BugReporter> s_Instance;

}  // namespace

ENGINE_REGISTER(BugReporter, "KavoDebug.BugReporter");

void BugReporter::Describe(Engine::Schema<BugReporter>&) {}

void BugReport::Add(const std::string& key, const Engine::Data& record) {
    std::string json = record.ToJson();
    auto found = std::find_if(m_Sections.begin(), m_Sections.end(), [&](const auto& s) { return s.first == key; });
    if (found != m_Sections.end())
        found->second = std::move(json);
    else
        m_Sections.emplace_back(key, std::move(json));
}

std::string BugReport::ToJsonString() const {
    std::string text = "{\n";
    for (size_t i = 0; i < m_Sections.size(); ++i)
        text += (i ? "," : "") + ("\"" + m_Sections[i].first + "\" : " + m_Sections[i].second + "\n");
    return text + "}\n";
}

BugReporter& BugReporter::Instance() {
    if (!s_Instance) {
        Engine::Node& node = Engine::Node::Create("BugReporter");
        node.MakePersistent();
        s_Instance = &node.AddComponent<BugReporter>();
    }
    return *s_Instance;
}

BugReporter* BugReporter::Existing() {
    return s_Instance.Get();
}

int BugReporter::AddCreateBugReportHandler(CreateHandler handler) {
    std::lock_guard lock(m_HandlersLock);
    m_Handlers.emplace_back(m_NextHandlerId, std::move(handler));
    return m_NextHandlerId++;
}

void BugReporter::RemoveCreateBugReportHandler(int id) {
    std::lock_guard lock(m_HandlersLock);
    std::erase_if(m_Handlers, [id](const auto& entry) { return entry.first == id; });
}

KavoUtils::CoroutineHelper& BugReporter::Helper() {
    if (!m_Helper)
        m_Helper = std::make_unique<KavoUtils::CoroutineHelper>(*this);
    return *m_Helper;
}

bool BugReporter::IsSendingBugReport() const {
    return m_Helper && m_Helper->IsRunningCoroutine(CoKeyExport);
}

BugReport BugReporter::CreateBugReport() {
    std::vector<std::pair<int, CreateHandler>> handlers;
    {
        std::lock_guard lock(m_HandlersLock);
        handlers = m_Handlers;
    }
    BugReport report;
    for (const auto& [id, handler] : handlers)
        handler(report);
    return report;
}

void BugReporter::SendBugReport() {
    if (IsSendingBugReport())
        return;
    std::string text = CreateBugReport().ToJsonString();
    Helper().StartCoroutine(CoKeyExport, ExportAsync(Engine::Ref<BugReporter>(this), std::move(text), GetExportUrl()));
}

std::string BugReporter::GetExportUrl() {
    return Engine::Settings::Host(SUPPORT_HOST_SETTING) + EXPORT_PATH;
}

Engine::Routine BugReporter::ExportAsync(Engine::Ref<BugReporter> self, std::string data, std::string url) {
    const Engine::Object* context = self.Get();
    std::shared_ptr<Engine::WebRequest> request =
        Engine::WebRequest::Post(url, Engine::WebRequest::Bytes(data.begin(), data.end()), "application/json");
    Engine::Log::Write(Engine::LogType::Log, context, "[Export] Starting upload to {0}...", {url});
    request->Send();
    co_await request;
    context = self.Get();
    if (request->GetResult() == Engine::WebRequest::Result::NetworkError) {
        Engine::Log::Write(Engine::LogType::Warning, context, "[Export] Upload failed: status = {0}",
                           {request->Error()});
        co_return;
    }
    const std::string body = request->Text();
    Json::ExportUploadResponse response;
    if (!Json::ExportUploadResponse::TryParse(body, response))
        Engine::Log::Write(Engine::LogType::Log, context, "[Export] Request failed: data = {0}", {body});
    else if (response.Status == STATUS_SUCCESS && request->ResponseCode() == HTTP_OK)
        Engine::Log::Write(Engine::LogType::Log, context, "[Export] Upload complete", {});
    else if (response.ErrorTitle.empty())
        Engine::Log::Write(Engine::LogType::Log, context, "[Export] Request failed: data = {0}", {body});
    else
        Engine::Log::Write(Engine::LogType::Log, context, "[Export] Request failed: error = {0}: {1}",
                           {response.ErrorTitle, response.ErrorDescription});
}

}  // namespace KavoDebug
