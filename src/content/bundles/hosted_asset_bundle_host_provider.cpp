/*
 * Looks up the bundle host with one web request and a timeout that run as two routines on the same
 * runner. They meet in m_State: whichever ends the lookup first moves it out of Running, and the
 * other sees that and stops or drops its result. Leaving Running also releases the loads that wait
 * on the provider. The expiry time then tells how long the ended lookup may still be shared.
 */
#include "content/bundles/hosted_asset_bundle_host_provider.h"

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/web/web_request.h"

namespace KavoCore::AssetBundles {

namespace {

constexpr int64_t MILLISECONDS_PER_SECOND = 1000;
constexpr long HTTP_OK = 200;

int64_t NowMilliseconds() {
    return Engine::Dates::UtcNow().ToUnixMilliseconds();
}

Engine::DateTime SecondsFromNow(float seconds) {
    // Seconds become whole milliseconds: 15.0 adds 15000 to the current Unix time.
    return Engine::DateTime::FromUnixMilliseconds(NowMilliseconds() +
                                                  static_cast<int64_t>(seconds * MILLISECONDS_PER_SECOND));
}

std::string ValueOf(const HostedAssetBundleHostProvider::AppInfo& info, const char* key) {
    auto found = info.find(key);
    return found == info.end() ? std::string() : found->second;
}

std::string WithoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

// The host named in the answer; none when the body is not JSON. An answer without one names the empty host.
std::optional<std::string> ParseHost(const std::string& body) {
    std::optional<Engine::Data> answer = Engine::Data::ParseJson(body);
    if (!answer || !answer->IsObject())
        return std::nullopt;
    const Engine::Data* hab = answer->Find("hab");
    const Engine::Data* host = hab && hab->IsObject() ? hab->Find("host") : nullptr;
    // An empty result still completes the lookup; the hosted adaptor treats it as no answer and
    // takes its default host.
    return host && host->IsString() ? host->AsString() : std::string();
}

}  // namespace

std::function<void(HostedAssetBundleHostProvider::AppInfo&)> HostedAssetBundleHostProvider::CollectAppInfo;

std::shared_ptr<HostedAssetBundleHostProvider> HostedAssetBundleHostProvider::Create(Engine::Component& runner,
                                                                                     std::optional<std::string> url) {
    auto provider = std::make_shared<HostedAssetBundleHostProvider>();
    // Running must be set before the routines start: the timeout loop ends as soon as it sees
    // another state, and the request drops its answer in one.
    provider->m_State = HostProviderState::Running;
    provider->m_ExpiresAt = GetExpiresAt(HostProviderState::Running);
    runner.StartRoutine(RequestAsync(provider, std::move(url)));
    // The limit is passed by value because End overwrites m_ExpiresAt. If the request has already
    // ended in its first step, the timeout finds the state changed and stops at once.
    runner.StartRoutine(TimeoutAsync(provider, provider->m_ExpiresAt));
    return provider;
}

// With no facts collected, "host/" becomes
// "host/config/hab?appVersion=&locale=&platform=&bundleId=". These four keys are sent even when
// empty, while productLine is added only when it has a value.
std::optional<std::string> HostedAssetBundleHostProvider::GetRequestUrl(const std::string& serverUrl) {
    if (serverUrl.empty())
        return std::nullopt;
    AppInfo info;
    if (CollectAppInfo)
        CollectAppInfo(info);
    std::string productLine = ValueOf(info, AppProductLineKey);
    std::string query =
        "/config/hab?appVersion=" + ValueOf(info, AppInfoAppVersionKey) + "&locale=" + ValueOf(info, AppInfoLocaleKey) +
        "&platform=" + ValueOf(info, AppInfoPlatformKey) + "&bundleId=" + ValueOf(info, AppInfoBundleIdKey);
    if (!productLine.empty())
        query += "&productLine=" + productLine;
    return WithoutTrailingSlashes(serverUrl) + query;
}

Engine::DateTime HostedAssetBundleHostProvider::GetExpiresAt(HostProviderState state) {
    switch (state) {
        case HostProviderState::Running:
            return SecondsFromNow(RUNNING_SECONDS);
        case HostProviderState::Complete:
        case HostProviderState::Error:
            return SecondsFromNow(REUSE_SECONDS);
        case HostProviderState::Unknown:
            break;
    }
    // The zero date stands for no expiry, and HasExpiredData tests for it.
    return ZERO_DATE;
}

// The comparison is strict. A lookup that ended at 100000 ms expires at 115000: it is still shared
// at 115000 and replaced from 115001 on. A running lookup is left to the timeout routine.
bool HostedAssetBundleHostProvider::HasExpiredData() const {
    bool ended = m_State == HostProviderState::Complete || m_State == HostProviderState::Error;
    return ended && !(m_ExpiresAt == ZERO_DATE) && m_ExpiresAt.ToUnixMilliseconds() < NowMilliseconds();
}

void HostedAssetBundleHostProvider::Cancel() {
    if (m_State != HostProviderState::Running)
        return;
    Engine::Log::Warning("[HostedAssetBundleHostProvider] Cancelled state set");
    // m_ExpiresAt keeps the running limit. On a timeout that moment has already passed, so the
    // next hosted load starts a new lookup instead of sharing this one.
    m_State = HostProviderState::Error;
}

void HostedAssetBundleHostProvider::End(HostProviderState state) {
    // The sharing time counts from the end of the lookup, not from its start.
    m_ExpiresAt = GetExpiresAt(state);
    m_State = state;
}

Engine::Routine HostedAssetBundleHostProvider::RequestAsync(std::shared_ptr<HostedAssetBundleHostProvider> self,
                                                            std::optional<std::string> url) {
    if (!url || url->empty()) {
        self->End(HostProviderState::Error);
        Engine::Log::Warning("[HostedAssetBundleHostProvider] Url is empty.");
        co_return;
    }
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(*url);
    Engine::Log::Info("[HostedAssetBundleHostProvider] Sending request: url = {}", *url);
    request->Send();
    co_await request;
    // The timeout may have cancelled the lookup during the wait. A late answer is then ignored,
    // because the waiting loads have been released and may have gone on with the default host.
    if (self->m_State != HostProviderState::Running) {
        Engine::Log::Warning("[HostedAssetBundleHostProvider] Operation was cancelled. Ignoring web request return.");
    } else if (request->IsSuccess() && request->ResponseCode() == HTTP_OK) {
        std::string body = request->Text();
        if (std::optional<std::string> host = ParseHost(body)) {
            // The name is stored before End, so a provider in the Complete state has its host name
            // in place.
            self->m_HostName = *host;
            Engine::Log::Info("[HostedAssetBundleHostProvider] Request complete: hostname = {} (rawdata = {})", *host,
                              body);
            self->End(HostProviderState::Complete);
        } else {
            self->End(HostProviderState::Error);
            Engine::Log::Warning("[HostedAssetBundleHostProvider] Request response parsing failed: data = {}", body);
        }
    } else {
        self->End(HostProviderState::Error);
        Engine::Log::Warning("[HostedAssetBundleHostProvider] Request failed: status = {}, error='{}'",
                             request->ResponseCode(), request->Error());
    }
}

Engine::Routine HostedAssetBundleHostProvider::TimeoutAsync(std::shared_ptr<HostedAssetBundleHostProvider> self,
                                                            Engine::DateTime expiresAt) {
    // Checks once a frame, so the cut-off comes on the first frame after the limit. When the
    // request ends first, the loop stops on its next check.
    while (self->m_State == HostProviderState::Running) {
        if (NowMilliseconds() > expiresAt.ToUnixMilliseconds()) {
            Engine::Log::Warning("[HostedAssetBundleHostProvider] Cancelling due to timeout...");
            self->Cancel();
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace KavoCore::AssetBundles
