/*
 * Fills the bridge with classes that answer the business module's plug-in calls on a desktop.
 * Register adds a table of callbacks for each class, and those callbacks run later, when a method
 * is called by name. Callbacks that read arguments throw BridgeError when one is missing. Debug
 * and analytics state lives in function-level statics, so it lasts for the whole process.
 * Analytics events are merged from several sources in Track and sent at once, which it allows only
 * on the thread that called Register.
 */
#include "business/native/desktop_plugins.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

#include "business/analytics/crash_reporter.h"
#include "business/analytics/event_info.h"
#include "business/analytics/mixpanel.h"
#include "business/native/native.h"
#include "business/native/web_view_panel.h"
#include "business/service/service_data.h"
#include "content/settings/platform_settings.h"
#include "content/settings/product_info.h"
#include "platform/bridge/bridge.h"
#include "platform/core/data.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/locale.h"
#include "platform/device/system_info.h"

namespace KavoBiz {
namespace {

using Engine::BridgeArgs;
using Engine::BridgeValue;

constexpr int64_t BYTES_PER_MB = 1024 * 1024;
constexpr int64_t LOW_MEMORY_SHARE = 10;  // below a tenth of the memory free counts as low

// Set by Register and compared in AnalyticsStandIn::Track, so Register has to be called on the
// thread that will send events.
std::thread::id s_MainThread;

// Throws for an index past the end instead of reading there; what goes into the message, so a
// failure names the method and the argument.
std::string Argument(BridgeArgs args, size_t index, const char* what) {
    if (index >= args.size())
        throw Engine::BridgeError(std::string("Bridge: ") + what + " is missing");
    return Engine::BridgeAs<std::string>(args[index], what);
}

KavoPlatform::ProductInfo* Product() {
    return KavoPlatform::PlatformUtil::GetSettings<KavoPlatform::ProductInfo>();
}

/// The locale identifier's language and region ("de-DE" gives "de" and "DE").
std::pair<std::string, std::string> LocaleParts() {
    std::string identifier = Engine::SystemLocale::Identifier();
    size_t dash = identifier.find('-');
    // An identifier without a dash is all language: "de" gives "de" and an empty region.
    if (dash == std::string::npos)
        return {identifier, ""};
    return {identifier.substr(0, dash), identifier.substr(dash + 1)};
}

std::string TimeZoneName() {
    // An unset or empty TZ falls through to the file. POSIX allows a leading colon, so
    // ":Europe/Berlin" gives "Europe/Berlin".
    if (const char* zone = std::getenv("TZ"); zone && *zone)
        return *zone == ':' ? zone + 1 : zone;
    std::ifstream file("/etc/timezone");
    std::string name;
    if (std::getline(file, name) && !name.empty())
        return name;
    return "UTC";
}

int64_t AvailableMemoryBytes() {
    long pages = sysconf(_SC_AVPHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 when it cannot tell, and the answer is then 0 bytes. The cast comes
    // before the product so that it is computed in 64 bits: 1000000 pages of 4096 bytes are
    // 4096000000 bytes, more than a 32-bit int holds.
    return pages > 0 && pageSize > 0 ? static_cast<int64_t>(pages) * pageSize : 0;
}

int64_t TotalMemoryBytes() {
    return static_cast<int64_t>(Engine::SystemInfo::Get().SystemMemorySize) * BYTES_PER_MB;
}

// Each callback reads its fact when called, not at registration, so a change in free memory, for
// example, shows in the next call.
void DefineDeviceInfo(Engine::Bridge& bridge) {
    auto& methods = bridge.DefineClass(Native::DEVICE_INFO_CLASS).StaticMethods;
    methods["getAppBundleId"] = [](BridgeArgs) -> BridgeValue {
        auto* product = Product();
        return product && !product->Identifier().empty() ? product->Identifier() : std::string("pudlet");
    };
    // A desktop app was installed by no store.
    methods["getAppStoreName"] = [](BridgeArgs) -> BridgeValue { return std::string(); };
    methods["getAppVersionName"] = [](BridgeArgs) -> BridgeValue {
        auto* product = Product();
        return product && !product->Version().empty() ? product->Version() : std::string("1.0");
    };
    methods["getAppVersionCode"] = [](BridgeArgs) -> BridgeValue {
        auto* product = Product();
        return int64_t{product ? product->Build() : 0};
    };
    methods["getAppDisplayName"] = [](BridgeArgs) -> BridgeValue {
        auto* product = Product();
        return product && !product->DisplayName().empty() ? product->DisplayName() : std::string("Pudlet");
    };
    methods["getArchitecture"] = [](BridgeArgs) -> BridgeValue {
        utsname names{};
        return uname(&names) == 0 ? std::string(names.machine) : std::string();
    };
    methods["getManufacturer"] = [](BridgeArgs) -> BridgeValue { return Engine::SystemInfo::Get().DeviceName; };
    methods["getBoard"] = [](BridgeArgs) -> BridgeValue { return Engine::SystemInfo::Get().DeviceModel; };
    methods["getHardware"] = [](BridgeArgs) -> BridgeValue { return Engine::SystemInfo::Get().ProcessorType; };
    methods["getBrand"] = [](BridgeArgs) -> BridgeValue { return Engine::SystemInfo::Get().DeviceName; };
    methods["totalMemory"] = [](BridgeArgs) -> BridgeValue { return TotalMemoryBytes(); };
    methods["availableMemory"] = [](BridgeArgs) -> BridgeValue { return AvailableMemoryBytes(); };
    methods["isLowMemory"] = [](BridgeArgs) -> BridgeValue {
        // Multiplying the free side avoids the rounding of a division: with 8000 MB in total, 799
        // free gives 7990 and counts as low, while 800 gives 8000 and does not. Free memory that
        // cannot be read is 0 and so counts as low.
        return AvailableMemoryBytes() * LOW_MEMORY_SHARE < TotalMemoryBytes();
    };
    methods["getLanguage"] = [](BridgeArgs) -> BridgeValue { return LocaleParts().first; };
    methods["getCountry"] = [](BridgeArgs) -> BridgeValue { return LocaleParts().second; };
    methods["getOSVersion"] = [](BridgeArgs) -> BridgeValue { return int64_t{Engine::Device::OsVersion()}; };
    methods["getTimeZone"] = [](BridgeArgs) -> BridgeValue { return TimeZoneName(); };
    methods["getAndroidID"] = [](BridgeArgs) -> BridgeValue {
        return Engine::SystemInfo::Get().DeviceUniqueIdentifier;
    };
    for (const char* camera : {"hasCamera", "hasFrontCamera", "hasRearCamera"})
        methods[camera] = [](BridgeArgs) -> BridgeValue { return false; };
    // None of the maker's other apps is installed on a desktop.
    methods["getInstalledAppsWithPackageNamePrefix"] = [](BridgeArgs) -> BridgeValue { return std::string(); };
    methods["getInstalledAppsWithPackageNames"] = [](BridgeArgs args) -> BridgeValue {
        // The list is the second argument; the first is not read here.
        std::string json = Argument(args, 1, "getInstalledAppsWithPackageNames' list");
        std::optional<Engine::Data> data = Engine::Data::ParseJson(json);
        if (!data)
            throw Engine::BridgeError("getInstalledAppsWithPackageNames: the list is not JSON");
        std::vector<App> apps;
        // Whatever standard exception ReadApps throws is passed on as a BridgeError, the type the
        // other argument failures use.
        try {
            apps = ServiceRecords::ReadApps(*data);
        } catch (const std::exception& error) {
            throw Engine::BridgeError(std::string("getInstalledAppsWithPackageNames: ") + error.what());
        }
        // The given list comes back whole, with each app marked as not installed, whatever flag it
        // arrived with.
        for (App& app : apps)
            app.Installed = false;
        return ServiceRecords::WriteApps(apps);
    };
}

void DefineWebView(Engine::Bridge& bridge) {
    Engine::BridgeClass& webView = bridge.DefineClass(Native::WEB_VIEW_CLASS);
    webView.StaticMethods["initializeWebView"] = [](BridgeArgs) -> BridgeValue { return {}; };
    webView.Construct = [](BridgeArgs) {
        auto object = std::make_shared<Engine::BridgeObject>(Native::WEB_VIEW_CLASS);
        // Each constructed object shows its address in the one shared panel, so a second object's
        // display call goes to the same panel.
        object->DefineMethod("display", [](BridgeArgs args) -> BridgeValue {
            WebViewPanel::Instance().Show(Argument(args, 0, "display's address"));
            return {};
        });
        return object;
    };
    // Constructing this class works, but its object gets no methods here.
    bridge.DefineClass(Native::WEB_VIEW_ASYNC_CLASS).Construct = [](BridgeArgs) {
        return std::make_shared<Engine::BridgeObject>(Native::WEB_VIEW_ASYNC_CLASS);
    };
}

void DefineDebug(Engine::Bridge& bridge) {
    // Static storage lets the lambdas use the flag without capturing it, and registering again
    // does not reset it.
    static bool s_Debugging = false;
    auto& methods = bridge.DefineClass(Native::DEBUG_CLASS).StaticMethods;
    methods["enableDebugging"] = [](BridgeArgs) -> BridgeValue {
        s_Debugging = true;
        return {};
    };
    methods["disableDebugging"] = [](BridgeArgs) -> BridgeValue {
        s_Debugging = false;
        return {};
    };
    methods["isDebuggingEnabled"] = [](BridgeArgs) -> BridgeValue { return s_Debugging; };
}

void DefineImmersive(Engine::Bridge& bridge) {
    // A window has no system bars to hide: full screen is the app's own option.
    bridge.DefineClass(DesktopPlugins::IMMERSIVE_CLASS).StaticMethods["activateImmersiveMode"] =
        [](BridgeArgs) -> BridgeValue { return {}; };
}

/// A JSON value as an event value: whole numbers stay whole, other numbers are doubles.
EventValue FromData(const Engine::Data& data) {
    switch (data.GetKind()) {
        case Engine::Data::Kind::Null:
            return {};
        case Engine::Data::Kind::Bool:
            return data.AsBool();
        case Engine::Data::Kind::Number: {
            double number = data.AsNumber();
            if (number == static_cast<double>(static_cast<int64_t>(number)))
                return static_cast<int64_t>(number);
            return number;
        }
        case Engine::Data::Kind::String:
            return data.AsString();
        case Engine::Data::Kind::Array: {
            // The list holds text only, so elements that are not strings become their JSON: ["a",
            // 2] gives "a" and "2".
            StringList texts;
            for (const Engine::Data& element : data.Elements())
                texts.push_back(element.IsString() ? element.AsString() : element.ToJson());
            return texts;
        }
        case Engine::Data::Kind::Object: {
            EventInfo map;
            for (const Engine::Data::Member& member : data.GetMembers())
                map.Set(member.Key, FromData(member.Value));
            return MakeMap(std::move(map));
        }
    }
    return {};
}

// Valid JSON of another kind, such as an array, is refused as well, since properties need names.
EventInfo MapFromJson(const std::string& json, const char* what) {
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json);
    if (!data || !data->IsObject())
        throw Engine::BridgeError(std::string(what) + ": expected a JSON object");
    EventInfo map;
    for (const Engine::Data::Member& member : data->GetMembers())
        map.Set(member.Key, FromData(member.Value));
    return map;
}

/// The analytics plug-in's state on the desktop.
struct AnalyticsStandIn {
    // Empty until initializeMixPanelWithToken is called; Track drops events until then.
    std::string Token;
    std::string DistinctId;
    // Added to every event that is sent; registering again adds to it, and nothing here removes a
    // key.
    EventInfo SuperProperties;
    std::map<std::string, double> Timed;  // event name -> real time its timing began

    void Track(const std::string& name, const EventInfo& properties) {
        // This comes before the token check, so a call from another thread throws even when the
        // event would have been dropped.
        if (std::this_thread::get_id() != s_MainThread || MixpanelCrashReporter::IsTerminating())
            throw Engine::BridgeError("Mixpanel: an event cannot be sent from here");
        // The plug-in keeps no events without a token.
        if (Token.empty())
            return;
        // The order settles a key given twice: the event's own property is set last and takes
        // precedence over a super property, which in turn takes precedence over this base pair.
        EventInfo merged{{"distinct_id", DistinctId}, {"token", Token}};
        for (const auto& [key, value] : SuperProperties)
            merged.Set(key, value);
        for (const auto& [key, value] : properties)
            merged.Set(key, value);
        // A timing serves one event: begun at 12.0 and tracked at 15.5, it sets $duration to 3.5,
        // and the entry is erased so that the next event of that name has none. An event dropped
        // for lack of a token leaves its timing in place.
        if (auto started = Timed.find(name); started != Timed.end()) {
            merged.Set("$duration", Engine::Time::RealTimeSinceStartup() - started->second);
            Timed.erase(started);
        }
        EventInfo record{{"event", name}, {"properties", MakeMap(std::move(merged))}};
        Mixpanel::SendRecord(ToJson(record, FloatForm::Widened));
    }
};

void DefineAnalytics(Engine::Bridge& bridge) {
    // The callbacks capture nothing and share this one object, so token, id and timings do not
    // depend on which bridge they were registered with.
    static AnalyticsStandIn s_Plugin;
    auto& methods = bridge.DefineClass(Native::MIXPANEL_CLASS).StaticMethods;
    methods["initializeMixPanelWithToken"] = [](BridgeArgs args) -> BridgeValue {
        s_Plugin.Token = Argument(args, 1, "initializeMixPanelWithToken's token");
        return {};
    };
    methods["getDistinctID"] = [](BridgeArgs) -> BridgeValue { return s_Plugin.DistinctId; };
    methods["setDistinctID"] = [](BridgeArgs args) -> BridgeValue {
        s_Plugin.DistinctId = Argument(args, 0, "setDistinctID's id");
        return {};
    };
    methods["registerSuperProperties"] = [](BridgeArgs args) -> BridgeValue {
        // Parsed in full before the loop, so malformed JSON throws without changing the properties
        // already registered.
        EventInfo properties =
            MapFromJson(Argument(args, 0, "registerSuperProperties' JSON"), "registerSuperProperties");
        for (const auto& [key, value] : properties)
            s_Plugin.SuperProperties.Set(key, value);
        return {};
    };
    methods["trackEvent"] = [](BridgeArgs args) -> BridgeValue {
        s_Plugin.Track(Argument(args, 0, "trackEvent's name"), {});
        return {};
    };
    methods["trackEventWithProperties"] = [](BridgeArgs args) -> BridgeValue {
        s_Plugin.Track(Argument(args, 0, "trackEventWithProperties' name"),
                       MapFromJson(Argument(args, 1, "trackEventWithProperties' JSON"), "trackEventWithProperties"));
        return {};
    };
    methods["timeEvent"] = [](BridgeArgs args) -> BridgeValue {
        // A second call for the same name restarts its timing.
        s_Plugin.Timed[Argument(args, 0, "timeEvent's name")] = Engine::Time::RealTimeSinceStartup();
        return {};
    };
    // Events leave at once: there is no queue to archive.
    methods["archiveEvents"] = [](BridgeArgs) -> BridgeValue { return {}; };
}

}  // namespace

void DesktopPlugins::EnsureRegistered() {
    Engine::Bridge& bridge = Engine::Bridge::Get();
    if (!bridge.HasClass(Native::DEVICE_INFO_CLASS))
        Register(bridge);
}

void DesktopPlugins::Register(Engine::Bridge& bridge) {
    // Recorded on each call, also when all the classes exist already: the latest caller's thread
    // is the one that may send events.
    s_MainThread = std::this_thread::get_id();
    // Each class is tested by itself, so one that the bridge already has keeps its own definition.
    if (!bridge.HasClass(Native::DEVICE_INFO_CLASS))
        DefineDeviceInfo(bridge);
    if (!bridge.HasClass(Native::WEB_VIEW_CLASS))
        DefineWebView(bridge);
    if (!bridge.HasClass(Native::DEBUG_CLASS))
        DefineDebug(bridge);
    if (!bridge.HasClass(IMMERSIVE_CLASS))
        DefineImmersive(bridge);
    if (!bridge.HasClass(Native::MIXPANEL_CLASS))
        DefineAnalytics(bridge);
}

}  // namespace KavoBiz
