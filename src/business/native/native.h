#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "business/analytics/event_info.h"
#include "business/service/service_data.h"
#include "platform/bridge/bridge.h"
#include "platform/device/device.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

/// The business module's way to the phone: device and app facts, the native web view and the native analytics
/// plug-in, reached by class and method name through the engine's bridge. It catches nothing: a failed native
/// call reaches the caller.
class Native final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Native>& schema);

    enum class ConnectivityType : int32_t { WIFI = 0, DATA = 1, NONE = 2 };

    static constexpr const char* DEVICE_INFO_CLASS = "com.kavokavo.kavobiz.DeviceInfo";
    static constexpr const char* WEB_VIEW_CLASS = "com.kavokavo.kavobiz.PromoWebView";
    static constexpr const char* WEB_VIEW_ASYNC_CLASS = "com.kavokavo.kavobiz.PromoWebViewAsync";
    static constexpr const char* DEBUG_CLASS = "com.kavokavo.kavobiz.KavoBizDebug";
    static constexpr const char* MIXPANEL_CLASS = "com.kavokavo.kavomixpanel.Mixpanel";

    // Facts from the plug-in.
    std::string BundleId();
    std::string UrlScheme() { return BundleId(); }
    std::string AppStoreName();
    std::string BundleVersion();
    std::string BundleVersionCode();
    std::string DisplayName();
    std::string AndroidDeviceArchitecture();
    std::string Manufacturer();
    std::string Board();
    std::string Hardware();
    std::string Brand();
    int64_t TotalMemory();
    int64_t AvailableMemory();
    std::string LowMemory();
    std::string Language();
    std::string Region();
    std::string OperatingSystemVersion();
    std::string TimeZone();
    std::string VendorId();
    bool HasCamera();
    bool HasFrontCamera();
    bool HasRearCamera();
    std::vector<std::string> GetInstalledAppsWithPackageNamePrefix(const std::string& prefix);
    std::vector<App> CheckAppsAvailability(const std::vector<App>& apps);

    // Facts from the engine.
    std::string DeviceModel();
    std::string DeviceName();
    std::string Locale();
    static constexpr const char* PlatformName = "GooglePlay";
    static constexpr const char* OperatingSystem() { return "Android"; }
    std::string InternetConnectionType();
    /// "Accelerometer", "Gyroscope", "Location Service", "Vibration", "Has Camera": "true" or "false".
    EventInfo PlatformFeatures();
    float ScreenDensity();
    Engine::ScreenOrientation ScreenOrientation();
    int ScreenHeight();
    int ScreenWidth();
    int ScreenAdjustedHeight() { return ScreenHeight(); }
    int ScreenAdjustedWidth() { return ScreenWidth(); }

    // The web view.
    void InitializeWebView();
    void OpenWebView(const std::string& url);
    bool PromoWebViewSupported() const { return true; }
    void PreLoadPromoWebView() { m_PromoWebViewReady = true; }
    void OnPromoWebViewReadyToShow() { m_PromoWebViewReady = true; }
    void InitializeAppleSearchAd() {}
    bool PromoWebViewReady() const { return m_PromoWebViewReady; }
    const std::string& PromoWebViewError() const { return m_PromoWebViewError; }
    bool isWebViewVisible = false;

    // Debug switches of the plug-in.
    void EnableDebugMode();
    void DisableDebugMode();
    bool IsDebuggingEnabled();

    // The analytics plug-in.
    bool HasMixpanel() const { return true; }
    void SetMixpanelToken(const std::string& token);
    std::string MixpanelId();
    void SetMixpanelId(const std::string& id);
    void SetMixpanelProperties(const EventInfo& properties);
    void MixpanelEvent(const std::string& name, const EventInfo* properties);
    void MixpanelTimeEvent(const std::string& name);
    void MixpanelArchiveEvents();
    void SaveEventInfo(const std::string&, const EventInfo*) {}

    /// The running activity, from the engine's player class.
    static std::shared_ptr<Engine::BridgeObject> CurrentActivity();

private:
    Engine::BridgeValue Call(const char* className, const char* method, std::vector<Engine::BridgeValue> args);
    Engine::BridgeValue CallWithActivity(const char* className, const char* method,
                                         std::vector<Engine::BridgeValue> args = {});
    std::string Text(const char* method, bool withActivity);
    const std::shared_ptr<Engine::BridgeObject>& PromoWebView();

    std::shared_ptr<Engine::BridgeObject> m_AndroidActivity;
    std::shared_ptr<Engine::BridgeObject> m_AndroidPromoWebView;
    std::shared_ptr<Engine::BridgeObject> m_AndroidPromoWebViewAsync;
    bool m_PromoWebViewReady = false;
    std::string m_PromoWebViewError;
};

/// The name of an orientation as the services spell it.
const char* OrientationName(Engine::ScreenOrientation orientation);

}  // namespace KavoBiz
