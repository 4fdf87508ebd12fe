/*
 * Routes analytics calls to one of two transports: the native plug-in when the bridge says it has
 * Mixpanel, else the sender in Mixpanel. Track, time, archive and save calls pass BeginCall, which
 * stops them when analytics is off and starts ConfigureAsync on the first one let through. That
 * routine configures at once and, if the service was not loaded yet, again when it is, so that the
 * service's entries in m_Properties reach the transport. Options, bridge and service are looked up
 * afresh on each use, and each may be null.
 */
#include "business/analytics/analytics.h"

#include "business/analytics/analytics_options.h"
#include "business/analytics/crash_reporter.h"
#include "business/analytics/mixpanel.h"
#include "business/controller.h"
#include "business/core/version.h"
#include "business/native/native.h"
#include "business/service/service.h"
#include "content/settings/platform_settings.h"
#include "content/settings/product_info.h"
#include "platform/core/log.h"
#include "platform/scene/schema.h"

namespace KavoBiz {

ENGINE_REGISTER(Analytics, "KavoBiz.Analytics");

void Analytics::Describe(Engine::Schema<Analytics>&) {}

AnalyticsOptions* Analytics::Options() const {
    return KavoPlatform::PlatformUtil::GetSettings<AnalyticsOptions>();
}

Native* Analytics::GetNative() const {
    Controller* controller = Controller::Existing();
    return controller ? controller->GetNative() : nullptr;
}

Service* Analytics::GetService() const {
    Controller* controller = Controller::Existing();
    return controller ? controller->GetService() : nullptr;
}

// Missing options and the Disabled mode both give no token, which ConfigureMixpanel passes on as
// an empty string.
std::optional<std::string> Analytics::MixpanelToken() const {
    AnalyticsOptions* options = Options();
    if (!options)
        return std::nullopt;
    switch (options->Mode()) {
        case AnalyticsMode::Production:
            return MixpanelConstants::TokenRelease();
        case AnalyticsMode::Development:
            return MixpanelConstants::TokenDebug();
        case AnalyticsMode::Disabled:
            break;
    }
    return std::nullopt;
}

std::optional<std::string> Analytics::MixpanelId() const {
    Native* native = GetNative();
    if (!native)
        return std::nullopt;
    return native->VendorId();
}

// Without the bridge this throws before the first Set, so "App Name" stays absent and the next
// MixpanelProperties call tries again.
void Analytics::AddDeviceBlock() {
    Native* native = GetNative();
    if (!native)
        throw Engine::InvalidOperation("[Analytics] The device bridge is missing: no device properties.");
    auto* product = KavoPlatform::PlatformUtil::GetSettings<KavoPlatform::ProductInfo>();
    // Set even without product info, because MixpanelProperties takes this key as the sign that
    // the block is made. An AnalyticsName of "Foo" gives "FooGooglePlay".
    m_Properties.Set("App Name", product ? product->AnalyticsName() + "GooglePlay" : std::string("Unknown"));
    m_Properties.Set("App Id", native->BundleId());
    m_Properties.Set("Url Scheme", native->UrlScheme());
    m_Properties.Set("Internet Connection Type", native->InternetConnectionType());
    m_Properties.Set("Language Code", native->Language());
    m_Properties.Set("Locale", native->Locale());
    m_Properties.Set("Platform", std::string(Native::PlatformName));
    m_Properties.Set("Device Country Code", native->Region());
    for (const auto& [feature, value] : native->PlatformFeatures())
        m_Properties.Set(feature, value);
    m_Properties.Set("Screen Density", native->ScreenDensity());
    m_Properties.Set("Screen Orientation", std::string(OrientationName(native->ScreenOrientation())));
    m_Properties.Set("Screen Height px", int64_t{native->ScreenHeight()});
    m_Properties.Set("Screen Width px", int64_t{native->ScreenWidth()});
    m_Properties.Set("Timezone", native->TimeZone());
    m_Properties.Set("Bundle Version", native->BundleVersion());
    m_Properties.Set("Bundle Version Code", native->BundleVersionCode());
    m_Properties.Set("X-Promo SDK Version", int64_t{Version::Current});
}

// The service's entries are set again on each call that finds its data, so they follow changes
// such as a newly installed app; without data, earlier entries stay. What SetProperty stored is in
// the same set and goes out with it.
const EventInfo& Analytics::MixpanelProperties() {
    if (!m_Properties.Has("App Name"))
        AddDeviceBlock();
    Service* service = GetService();
    if (service && service->ConfigData()) {
        m_Properties.Set("X-Promo Server Version", int64_t{service->ConfigData()->WebServiceVersion});
        StringList installed;
        for (const App& app : service->ConfigData()->Apps)
            if (app.Installed)
                installed.push_back(app.Name);
        m_Properties.Set("Installed Apps", installed);
    }
    return m_Properties;
}

bool Analytics::IsOn() const {
    AnalyticsOptions* options = Options();
    return options && options->Mode() != AnalyticsMode::Disabled;
}

bool Analytics::UsesNative() const {
    Native* native = GetNative();
    return native && native->HasMixpanel();
}

// With analytics off the flag stays false, so the configuration waits for the first call made
// after it is switched on.
bool Analytics::BeginCall() {
    if (!IsOn())
        return false;
    if (!m_MixpanelInitialized) {
        // Set first: the crash reporter sends the last run's record from inside the configuration.
        m_MixpanelInitialized = true;
        StartRoutine(ConfigureAsync());
    }
    return true;
}

// A null eventInfo is handed on as it is to either transport.
void Analytics::TrackEvent(const std::string& eventName, const EventInfo* eventInfo) {
    if (!BeginCall())
        return;
    if (UsesNative())
        GetNative()->MixpanelEvent(eventName, eventInfo);
    else
        Mixpanel::SendEvent(eventName, eventInfo);
}

// Only the native plug-in can time events. With the other sender this call may still start the
// first configuration, but the timing itself is dropped; ArchiveEvents and SaveEventInfoToNative
// work the same way.
void Analytics::TimeEvent(const std::string& eventName) {
    if (BeginCall() && UsesNative())
        GetNative()->MixpanelTimeEvent(eventName);
}

void Analytics::ArchiveEvents() {
    if (BeginCall() && UsesNative())
        GetNative()->MixpanelArchiveEvents();
}

void Analytics::SaveEventInfoToNative(const std::string& eventName, const EventInfo* eventInfo) {
    if (BeginCall() && UsesNative())
        GetNative()->SaveEventInfo(eventName, eventInfo);
}

// Configures directly and not through BeginCall, so m_MixpanelInitialized is untouched and the
// first tracked event still starts ConfigureAsync.
void Analytics::SetProperty(const std::string& key, EventValue value) {
    m_Properties.Set(key, std::move(value));
    if (IsOn())
        ConfigureMixpanel();
}

Engine::Routine Analytics::ConfigureAsync() {
    Service* service = GetService();
    if (!service)
        co_return;
    // Read before configuring: if the service was loaded by then, that pass already had its data
    // and is enough. If loading ends during the pass, the loop below still configures once more.
    bool wasLoaded = service->IsLoaded();
    ConfigureMixpanel();
    if (wasLoaded)
        co_return;
    while (true) {
        // Looked up again each frame, since the controller or its service may go away while the
        // routine is suspended; the pointer taken before the wait must not be used after it.
        Service* current = GetService();
        if (!current)
            co_return;
        if (current->IsLoaded()) {
            ConfigureMixpanel();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

// Can run many times, from ConfigureAsync and from each SetProperty while analytics is on. The
// native side gets token, id and crash reporter once and the properties each time; the other
// sender gets everything anew.
void Analytics::ConfigureMixpanel() {
    if (UsesNative()) {
        Native* native = GetNative();
        if (!m_MixpanelNativeInitialized) {
            // Token and id go in before the crash reporter starts, because it sends the last run's
            // record during this step.
            native->SetMixpanelToken(MixpanelToken().value_or(""));
            native->SetMixpanelId(MixpanelId().value_or(""));
            MixpanelCrashReporter::Initialize();
            m_MixpanelNativeInitialized = true;
        }
        native->SetMixpanelProperties(MixpanelProperties());
        return;
    }
    Mixpanel::Token = MixpanelToken().value_or("");
    Mixpanel::DistinctID = MixpanelId().value_or("");
    EventInfo& super = Mixpanel::SuperProperties();
    // Emptied first, so nothing from an earlier pass lingers. The three device keys below are set
    // on this path only, not for the native plug-in.
    super.Clear();
    if (Native* native = GetNative()) {
        super.Set("$model", native->DeviceModel());
        super.Set("mp_device_model", native->DeviceModel());
        super.Set("$os", std::string(Native::OperatingSystem()));
    }
    try {
        const EventInfo& properties = MixpanelProperties();
        for (const auto& [key, value] : properties)
            super.Set(key, value);
    } catch (const Engine::InvalidOperation&) {
        // Without the bridge there are no device facts; events go out with the token and the id alone.
        Engine::Log::CurrentException();
    }
}

}  // namespace KavoBiz
