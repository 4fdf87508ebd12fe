#include "business/native/native.h"

#include "business/native/desktop_plugins.h"
#include "platform/core/data.h"
#include "platform/device/system_info.h"
#include "platform/scene/schema.h"

namespace KavoBiz {
namespace {

template <class T>
T As(const Engine::BridgeValue& value, const char* method) {
    return Engine::BridgeAs<T>(value, method);
}

std::string WholeText(const Engine::BridgeValue& value, const char* method) {
    if (const int64_t* number = std::get_if<int64_t>(&value))
        return std::to_string(*number);
    return As<std::string>(value, method);
}

std::string FlagText(bool flag) {
    return flag ? "true" : "false";
}

}  // namespace

ENGINE_REGISTER(Native, "KavoBiz.Native");

void Native::Describe(Engine::Schema<Native>&) {}

const char* OrientationName(Engine::ScreenOrientation orientation) {
    switch (orientation) {
        case Engine::ScreenOrientation::Portrait:
            return "Portrait";
        case Engine::ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case Engine::ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case Engine::ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
        case Engine::ScreenOrientation::AutoRotation:
            return "AutoRotation";
        case Engine::ScreenOrientation::Unknown:
            break;
    }
    return "Unknown";
}

std::shared_ptr<Engine::BridgeObject> Native::CurrentActivity() {
    DesktopPlugins::EnsureRegistered();
    Engine::BridgeValue activity = Engine::Bridge::Get().GetStatic(Engine::Bridge::PLAYER_CLASS, "currentActivity");
    return As<std::shared_ptr<Engine::BridgeObject>>(activity, "currentActivity");
}

Engine::BridgeValue Native::Call(const char* className, const char* method, std::vector<Engine::BridgeValue> args) {
    DesktopPlugins::EnsureRegistered();
    return Engine::Bridge::Get().CallStatic(className, method, args);
}

Engine::BridgeValue Native::CallWithActivity(const char* className, const char* method,
                                             std::vector<Engine::BridgeValue> args) {
    if (!m_AndroidActivity)
        m_AndroidActivity = CurrentActivity();
    args.insert(args.begin(), m_AndroidActivity);
    return Call(className, method, std::move(args));
}

std::string Native::Text(const char* method, bool withActivity) {
    Engine::BridgeValue value =
        withActivity ? CallWithActivity(DEVICE_INFO_CLASS, method) : Call(DEVICE_INFO_CLASS, method, {});
    return As<std::string>(value, method);
}

std::string Native::BundleId() {
    return Text("getAppBundleId", true);
}

std::string Native::AppStoreName() {
    std::string installer = Text("getAppStoreName", true);
    if (installer == "com.amazon.venezia")
        return "Amazon";
    if (installer == "com.android.vending")
        return "GooglePlay";
    return installer;
}

std::string Native::BundleVersion() {
    return Text("getAppVersionName", true);
}

std::string Native::BundleVersionCode() {
    return WholeText(CallWithActivity(DEVICE_INFO_CLASS, "getAppVersionCode"), "getAppVersionCode");
}

std::string Native::DisplayName() {
    return Text("getAppDisplayName", true);
}

std::string Native::AndroidDeviceArchitecture() {
    return Text("getArchitecture", false);
}

std::string Native::Manufacturer() {
    return Text("getManufacturer", false);
}

std::string Native::Board() {
    return Text("getBoard", false);
}

std::string Native::Hardware() {
    return Text("getHardware", false);
}

std::string Native::Brand() {
    return Text("getBrand", false);
}

int64_t Native::TotalMemory() {
    return As<int64_t>(CallWithActivity(DEVICE_INFO_CLASS, "totalMemory"), "totalMemory");
}

int64_t Native::AvailableMemory() {
    return As<int64_t>(CallWithActivity(DEVICE_INFO_CLASS, "availableMemory"), "availableMemory");
}

std::string Native::LowMemory() {
    return FlagText(As<bool>(CallWithActivity(DEVICE_INFO_CLASS, "isLowMemory"), "isLowMemory"));
}

std::string Native::Language() {
    return Text("getLanguage", false);
}

std::string Native::Region() {
    return Text("getCountry", false);
}

std::string Native::OperatingSystemVersion() {
    return WholeText(Call(DEVICE_INFO_CLASS, "getOSVersion", {}), "getOSVersion");
}

std::string Native::TimeZone() {
    return Text("getTimeZone", false);
}

std::string Native::VendorId() {
    return Text("getAndroidID", true);
}

bool Native::HasCamera() {
    return As<bool>(CallWithActivity(DEVICE_INFO_CLASS, "hasCamera"), "hasCamera");
}

bool Native::HasFrontCamera() {
    return As<bool>(CallWithActivity(DEVICE_INFO_CLASS, "hasFrontCamera"), "hasFrontCamera");
}

bool Native::HasRearCamera() {
    return As<bool>(CallWithActivity(DEVICE_INFO_CLASS, "hasRearCamera"), "hasRearCamera");
}

std::vector<std::string> Native::GetInstalledAppsWithPackageNamePrefix(const std::string& prefix) {
    Engine::BridgeValue answer =
        CallWithActivity(DEVICE_INFO_CLASS, "getInstalledAppsWithPackageNamePrefix", {std::string(prefix)});
    std::vector<std::string> names;
    if (std::holds_alternative<std::monostate>(answer))
        return names;
    const std::string& list = As<std::string>(answer, "getInstalledAppsWithPackageNamePrefix");
    if (list.empty())
        return names;
    size_t start = 0;
    while (true) {
        size_t comma = list.find(',', start);
        names.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return names;
        start = comma + 1;
    }
}

std::vector<App> Native::CheckAppsAvailability(const std::vector<App>& apps) {
    Engine::BridgeValue answer =
        CallWithActivity(DEVICE_INFO_CLASS, "getInstalledAppsWithPackageNames", {ServiceRecords::WriteApps(apps)});
    const std::string& json = As<std::string>(answer, "getInstalledAppsWithPackageNames");
    std::string error;
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json, &error);
    if (!data)
        throw Engine::BridgeError("getInstalledAppsWithPackageNames: " + error);
    try {
        return ServiceRecords::ReadApps(*data);
    } catch (const std::exception& failure) {
        throw Engine::BridgeError(std::string("getInstalledAppsWithPackageNames: ") + failure.what());
    }
}

std::string Native::DeviceModel() {
    return Engine::SystemInfo::Get().DeviceModel;
}

std::string Native::DeviceName() {
    return Engine::SystemInfo::Get().DeviceName;
}

std::string Native::Locale() {
    return Language() + "-" + Region();
}

std::string Native::InternetConnectionType() {
    switch (Engine::Device::Reachability()) {
        case Engine::NetworkReachability::ViaLocalAreaNetwork:
            return "WIFI";
        case Engine::NetworkReachability::ViaCarrierDataNetwork:
            return "DATA";
        case Engine::NetworkReachability::NotReachable:
            break;
    }
    return "NONE";
}

EventInfo Native::PlatformFeatures() {
    const Engine::SystemInfo& info = Engine::SystemInfo::Get();
    EventInfo features;
    features.Set("Accelerometer", FlagText(info.SupportsAccelerometer));
    features.Set("Gyroscope", FlagText(info.SupportsGyroscope));
    features.Set("Location Service", FlagText(info.SupportsLocationService));
    features.Set("Vibration", FlagText(info.SupportsVibration));
    features.Set("Has Camera", FlagText(HasCamera()));
    return features;
}

float Native::ScreenDensity() {
    return Engine::Device::Dpi();
}

Engine::ScreenOrientation Native::ScreenOrientation() {
    return Engine::Device::Orientation();
}

int Native::ScreenHeight() {
    return Engine::Device::ScreenSize().y;
}

int Native::ScreenWidth() {
    return Engine::Device::ScreenSize().x;
}

void Native::InitializeWebView() {
    Call(WEB_VIEW_CLASS, "initializeWebView", {CurrentActivity()});
}

const std::shared_ptr<Engine::BridgeObject>& Native::PromoWebView() {
    if (!m_AndroidPromoWebView) {
        DesktopPlugins::EnsureRegistered();
        std::vector<Engine::BridgeValue> args{CurrentActivity()};
        m_AndroidPromoWebView = Engine::Bridge::Get().New(WEB_VIEW_CLASS, args);
    }
    return m_AndroidPromoWebView;
}

void Native::OpenWebView(const std::string& url) {
    std::vector<Engine::BridgeValue> args{url};
    PromoWebView()->Call("display", args);
}

void Native::EnableDebugMode() {
    Call(DEBUG_CLASS, "enableDebugging", {});
}

void Native::DisableDebugMode() {
    Call(DEBUG_CLASS, "disableDebugging", {});
}

bool Native::IsDebuggingEnabled() {
    return As<bool>(Call(DEBUG_CLASS, "isDebuggingEnabled", {}), "isDebuggingEnabled");
}

void Native::SetMixpanelToken(const std::string& token) {
    CallWithActivity(MIXPANEL_CLASS, "initializeMixPanelWithToken", {token});
}

std::string Native::MixpanelId() {
    return As<std::string>(Call(MIXPANEL_CLASS, "getDistinctID", {}), "getDistinctID");
}

void Native::SetMixpanelId(const std::string& id) {
    Call(MIXPANEL_CLASS, "setDistinctID", {id});
}

void Native::SetMixpanelProperties(const EventInfo& properties) {
    Call(MIXPANEL_CLASS, "registerSuperProperties", {ToJson(properties)});
}

void Native::MixpanelEvent(const std::string& name, const EventInfo* properties) {
    if (properties && !properties->Empty())
        Call(MIXPANEL_CLASS, "trackEventWithProperties", {name, ToJson(*properties)});
    else
        Call(MIXPANEL_CLASS, "trackEvent", {name});
}

void Native::MixpanelTimeEvent(const std::string& name) {
    Call(MIXPANEL_CLASS, "timeEvent", {name});
}

void Native::MixpanelArchiveEvents() {
    Call(MIXPANEL_CLASS, "archiveEvents", {});
}

}  // namespace KavoBiz
