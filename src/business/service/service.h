#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "business/analytics/event_info.h"
#include "business/facade.h"
#include "business/service/service_data.h"
#include "business/service/service_options.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace Engine {
template <class T>
class Schema;
class WebRequest;
}  // namespace Engine

namespace KavoBiz {

enum class ServiceState : int32_t { Unknown = 0, Loading = 1, Complete = 2, Error = 3 };

/// The client of the cross-promotion web service: the host app's data, then the configuration (the maker's
/// apps), then the promotion to show on the title screen.
class Service final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Service>& schema);

    Engine::Event<Service&> OnComplete;
    Engine::Event<Service&> OnError;

    const EventValue& AppData() const { return m_AppData; }
    const std::optional<ServiceConfigData>& ConfigData() const { return m_ConfigData; }
    void SetConfigApps(std::vector<App> apps);
    const std::optional<ServicePromoData>& PromoData() const { return m_PromoData; }
    const std::optional<std::string>& Error() const { return m_Error; }
    ServiceState State() const { return m_State; }
    /// Real seconds since start at the last successful load; 0 while loading and after a failure.
    float Timestamp() const { return m_Timestamp; }
    bool IsLoaded() const { return m_State == ServiceState::Complete || m_State == ServiceState::Error; }

    ServiceMode Mode() const;
    std::string ConfigUrl() const;
    std::string PromoUrl() const;
    static std::string StreamingAssetsPath();

    void Load();
    void Clear();

    Engine::Routine LoadAsync();
    Engine::Routine LoadConfigDataAsync();
    Engine::Routine LoadPromoDataAsync();

    /// A GET for a URL that names a file, else a POST of the form; nothing in the app calls it.
    static std::shared_ptr<Engine::WebRequest> CreateWebRequest(const std::string& url, const std::string& form);

    static const Facade::FetchAppData& FetchAppDataDelegate() { return s_FetchAppDataDelegate; }
    /// Refused, with an error in the log, when a hook is already set; none clears it.
    static void SetFetchAppDataDelegate(Facade::FetchAppData hook);

    static constexpr const char* CompanyNameKavoKavo = "Kavo Kavo";
    /// Set by nothing in this app; none is sent as JSON null.
    static inline std::optional<std::string> CompanyName;

    static constexpr const char* STAGING_HOST = "promotionStaging";
    static constexpr const char* PRODUCTION_HOST = "promotion";
    static constexpr const char* CONFIG_PATH = "/api/appList";
    static constexpr const char* PROMO_PATH = "/api/titleTile";
    static constexpr const char* STREAMING_ASSETS_TOKEN = "%streamingAssetsPath%";

    /// The error text of a failed request: its headers, error and body.
    static std::string DescribeFailure(const char* format, const Engine::WebRequest& request);
    /// Replaces the streaming-assets token by the app's folder as a file address; throws std::runtime_error when
    /// the result would leave that folder.
    static std::string ResolveStreamingAssets(const std::string& url);

private:
    EventInfo PromoRequestBody();
    static Engine::Routine FetchAppDataAsync(Engine::Ref<Service> self);

    static inline Facade::FetchAppData s_FetchAppDataDelegate;

    EventValue m_AppData;
    std::optional<ServiceConfigData> m_ConfigData;
    std::optional<ServicePromoData> m_PromoData;
    std::optional<std::string> m_Error;
    ServiceState m_State = ServiceState::Unknown;
    float m_Timestamp = 0;
    uint64_t m_LoadId = 0;  // tells a stale app-data answer from the current load's
};

/// The web view's client preferences: a Base64 JSON object of texts written by the web-view side.
class BizUtil {
public:
    /// In the stored order; empty when the preference is missing or does not read.
    static EventInfo WebClientPreferences();
    static constexpr const char* PREF_WEB_CLIENT_PREFERENCES = "kavoBizWebClientPreferences";
};

}  // namespace KavoBiz
