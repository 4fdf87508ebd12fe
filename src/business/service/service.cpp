#include "business/service/service.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "business/controller.h"
#include "business/core/version.h"
#include "business/native/native.h"
#include "content/localization/composite_format.h"
#include "foundation/data/json_convert.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/crypto/crypto.h"
#include "platform/device/device.h"
#include "platform/scene/schema.h"
#include "platform/storage/paths.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/web/web_request.h"

namespace KavoBiz {
namespace {

namespace fs = std::filesystem;

constexpr const char* CONFIG_FAILURE =
    "Could not download config data.\n-> Response Header: {0}\n->Actual Error: {1}\nResponse Text: {2}";
constexpr const char* PROMO_FAILURE =
    "Could not download promo data.\n-> Response Header: {0}\n-> Actual Error: {1}\nResponse Text: {2}";

std::shared_ptr<Engine::WebRequest> PostJson(const std::string& url, const std::string& json) {
    auto request = Engine::WebRequest::PostJson(url, json);
    request->SetHeader("content-type", "application/json");
    request->Send();
    return request;
}

bool Failed(const Engine::WebRequest& request) {
    return request.GetResult() == Engine::WebRequest::Result::NetworkError ||
           request.GetResult() == Engine::WebRequest::Result::HttpError;
}

}  // namespace

ENGINE_REGISTER(Service, "KavoBiz.Service");

void Service::Describe(Engine::Schema<Service>&) {}

ServiceMode Service::Mode() const {
    Controller* controller = Controller::Existing();
    ServiceOptions* options = controller ? controller->GetServiceOptions() : nullptr;
    return options ? options->Mode() : ServiceMode::Disabled;
}

std::string Service::ConfigUrl() const {
    switch (Mode()) {
        case ServiceMode::Development:
            return ServiceDebug::ConfigUrl();
        case ServiceMode::Staging:
        case ServiceMode::Production: {
            std::string host = Engine::Settings::Host(Mode() == ServiceMode::Staging ? STAGING_HOST : PRODUCTION_HOST);
            return host.empty() ? std::string() : host + CONFIG_PATH;
        }
        case ServiceMode::Disabled:
            break;
    }
    return {};
}

std::string Service::PromoUrl() const {
    switch (Mode()) {
        case ServiceMode::Development:
            return ServiceDebug::PromoUrl();
        case ServiceMode::Staging:
        case ServiceMode::Production: {
            std::string host = Engine::Settings::Host(Mode() == ServiceMode::Staging ? STAGING_HOST : PRODUCTION_HOST);
            return host.empty() ? std::string() : host + PROMO_PATH;
        }
        case ServiceMode::Disabled:
            break;
    }
    return {};
}

std::string Service::StreamingAssetsPath() {
    return Engine::Paths::Resources();
}

void Service::SetConfigApps(std::vector<App> apps) {
    if (m_ConfigData)
        m_ConfigData->Apps = std::move(apps);
}

void Service::Load() {
    if (m_State == ServiceState::Unknown)
        StartRoutine(LoadAsync());
}

void Service::Clear() {
    StopAllRoutines();
    m_AppData = {};
    m_ConfigData.reset();
    m_PromoData.reset();
    m_Error.reset();
    m_State = ServiceState::Unknown;
    m_Timestamp = 0;
    ++m_LoadId;
}

void Service::SetFetchAppDataDelegate(Facade::FetchAppData hook) {
    if (hook && s_FetchAppDataDelegate) {
        Engine::Log::Error(
            "[Facade.FetchAppDataDelegate] FetchAppDataDelegate has already been assigned with a delegate and you "
            "are trying to assign another one!");
        return;
    }
    s_FetchAppDataDelegate = std::move(hook);
}

Engine::Routine Service::FetchAppDataAsync(Engine::Ref<Service> self) {
    auto done = std::make_shared<bool>(false);
    uint64_t load = self->m_LoadId;
    Facade::AppDataCallback completion = [self, done, load](EventValue data) {
        // An answer after a reset belongs to no load.
        if (!self || self->m_LoadId != load || *done)
            return;
        self->m_AppData = std::move(data);
        *done = true;
    };
    s_FetchAppDataDelegate(completion);
    while (!*done)
        co_await Engine::NextFrame();
}

Engine::Routine Service::LoadAsync() {
    m_State = ServiceState::Loading;
    m_Timestamp = 0;
    if (s_FetchAppDataDelegate)
        co_await FetchAppDataAsync(Engine::Ref<Service>(this));
    if (m_State != ServiceState::Error)
        co_await LoadConfigDataAsync();
    if (m_State != ServiceState::Error)
        co_await LoadPromoDataAsync();
    if (m_State == ServiceState::Error) {
        m_Timestamp = 0;
        OnError(*this);
    } else {
        m_State = ServiceState::Complete;
        m_Timestamp = static_cast<float>(Engine::Time::RealTimeSinceStartup());
        OnComplete(*this);
    }
}

std::string Service::DescribeFailure(const char* format, const Engine::WebRequest& request) {
    std::string headers;
    if (!request.ResponseHeaders().empty()) {
        headers = "{\n";
        for (const auto& [name, value] : request.ResponseHeaders())
            headers += "\t" + name + " = " + value + "\n";
        headers += "}\n";
    }
    std::string text = request.Text();
    return KavoLocalization::CompositeFormat(
        format, {headers, request.Error(), text.empty() ? std::string("no response text") : text});
}

Engine::Routine Service::LoadConfigDataAsync() {
    std::string url = ConfigUrl();
    if (url.empty()) {
        m_Error = "Url is null -> Disabling the service.";
        m_State = ServiceState::Error;
        co_return;
    }
    EventInfo body{{"platform", std::string("GooglePlay")}, {"kavobiz_sdk_version", int64_t{Version::Current}}};
    std::shared_ptr<Engine::WebRequest> request = PostJson(url, ToJson(body, FloatForm::Shortest, true));
    co_await request;
    if (Failed(*request)) {
        m_Error = DescribeFailure(CONFIG_FAILURE, *request);
        m_State = ServiceState::Error;
        co_return;
    }
    try {
        std::optional<Engine::Data> data = KavoUtils::JsonConvert::Parse(request->Text());
        if (!data || data->IsNull())
            throw std::runtime_error("the answer holds no configuration");
        m_ConfigData = ServiceRecords::ReadConfig(*data);
    } catch (const std::exception& error) {
        m_ConfigData.reset();
        m_Error = std::string("Could not parse config data: ") + error.what();
        m_State = ServiceState::Error;
    }
}

EventInfo Service::PromoRequestBody() {
    Controller* controller = Controller::Existing();
    Native* native = controller ? controller->GetNative() : nullptr;
    if (!native)
        throw std::runtime_error("the device bridge is missing");
    if (m_ConfigData)
        m_ConfigData->Apps = native->CheckAppsAvailability(m_ConfigData->Apps);
    std::string apps = ServiceRecords::WriteApps(m_ConfigData ? m_ConfigData->Apps : std::vector<App>{});
    EventInfo body;
    body.Set("TotalMemory", native->TotalMemory());
    body.Set("BundleId", native->BundleId());
    body.Set("BundleVersion", native->BundleVersion());
    body.Set("BundleVersionCode", native->BundleVersionCode());
    body.Set("apps", apps);
    body.Set("Preferences", MakeMap(BizUtil::WebClientPreferences()));
    body.Set("InternetConnectionType", native->InternetConnectionType());
    body.Set("Language", native->Language());
    body.Set("Locale", native->Locale());
    body.Set("OperatingSystem", native->OperatingSystem());
    body.Set("OperatingSystemVersion", native->OperatingSystemVersion());
    body.Set("Platform", std::string("GooglePlay"));
    body.Set("PlatformFeatures", MakeMap(native->PlatformFeatures()));
    body.Set("Region", native->Region());
    body.Set("ScreenDensity", native->ScreenDensity());
    body.Set("ScreenOrientation", std::string(OrientationName(native->ScreenOrientation())));
    body.Set("ScreenHeight", int64_t{native->ScreenHeight()});
    body.Set("ScreenWidth", int64_t{native->ScreenWidth()});
    body.Set("ScreenAdjustedHeight", int64_t{native->ScreenAdjustedHeight()});
    body.Set("ScreenAdjustedWidth", int64_t{native->ScreenAdjustedWidth()});
    body.Set("TimeZone", native->TimeZone());
    body.Set("UrlScheme", native->UrlScheme());
    body.Set("VendorId", native->VendorId());
    // Nothing sets the company name, so none goes out as null; only an empty text stands for the maker.
    if (CompanyName && CompanyName->empty())
        body.Set("CompanyName", std::string(CompanyNameKavoKavo));
    else
        body.Set("CompanyName", CompanyName ? EventValue(*CompanyName) : EventValue());
    body.Set("KavobizSdkVersion", int64_t{Version::Current});
    body.Set("AppData", std::holds_alternative<std::monostate>(m_AppData) ? EventValue(std::string()) : m_AppData);
    body.Set("AndroidDeviceArchitecture", native->AndroidDeviceArchitecture());
    return body;
}

Engine::Routine Service::LoadPromoDataAsync() {
    std::string url = PromoUrl();
    if (url.empty()) {
        m_Error = "Url is null -> Disabling the service.";
        m_State = ServiceState::Error;
        co_return;
    }
    std::string json;
    try {
        json = ToJson(PromoRequestBody(), FloatForm::Shortest, true);
    } catch (const std::exception& error) {
        m_Error = std::string("Could not download promo data: ") + error.what();
        m_State = ServiceState::Error;
        co_return;
    }
    std::shared_ptr<Engine::WebRequest> request = PostJson(url, json);
    co_await request;
    if (Failed(*request)) {
        m_Error = DescribeFailure(PROMO_FAILURE, *request);
        m_State = ServiceState::Error;
        co_return;
    }
    try {
        std::optional<Engine::Data> data = KavoUtils::JsonConvert::Parse(request->Text());
        if (!data)
            throw std::runtime_error("the answer is empty");
        ServicePromoData promo = ServiceRecords::ReadPromo(*data);
        promo.ImageUrl = ResolveStreamingAssets(promo.ImageUrl);
        promo.PageUrl = ResolveStreamingAssets(promo.PageUrl);
        m_PromoData = std::move(promo);
    } catch (const std::exception& error) {
        m_PromoData.reset();
        m_Error = std::string("Could not parse promo data: ") + error.what();
        m_State = ServiceState::Error;
    }
}

std::string Service::ResolveStreamingAssets(const std::string& url) {
    size_t at = url.find(STREAMING_ASSETS_TOKEN);
    if (at == std::string::npos)
        return url;
    // The service may point into the app's own folder, but never out of it.
    if (at != 0)
        throw std::runtime_error("the streaming-assets folder may only begin an address");
    std::string rest = url.substr(std::string_view(STREAMING_ASSETS_TOKEN).size());
    if (rest.find(STREAMING_ASSETS_TOKEN) != std::string::npos)
        throw std::runtime_error("the streaming-assets folder is named twice");
    fs::path folder = fs::weakly_canonical(fs::path(StreamingAssetsPath()));
    fs::path target = fs::weakly_canonical(folder / fs::path(rest).relative_path());
    auto [folderEnd, targetAt] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    if (folderEnd != folder.end() || target == folder)
        throw std::runtime_error("the address leaves the streaming-assets folder");
    return "file://" + target.string();
}

std::shared_ptr<Engine::WebRequest> Service::CreateWebRequest(const std::string& url, const std::string& form) {
    if (url.find("file:") != std::string::npos)
        return Engine::WebRequest::Get(url);
    return Engine::WebRequest::Post(url, Engine::Crypto::ToBytes(form), "application/x-www-form-urlencoded");
}

EventInfo BizUtil::WebClientPreferences() {
    EventInfo preferences;
    if (!Engine::Preferences::Has(PREF_WEB_CLIENT_PREFERENCES))
        return preferences;
    std::optional<Engine::Crypto::Bytes> bytes =
        Engine::Crypto::Base64Decode(Engine::Preferences::GetString(PREF_WEB_CLIENT_PREFERENCES));
    if (!bytes)
        return {};
    std::optional<Engine::Data> data = Engine::Data::ParseJson(std::string(bytes->begin(), bytes->end()));
    if (!data || !data->IsObject())
        return {};
    for (const Engine::Data::Member& member : data->GetMembers()) {
        if (!member.Value.IsString())
            return {};
        preferences.Set(member.Key, member.Value.AsString());
    }
    return preferences;
}

}  // namespace KavoBiz
