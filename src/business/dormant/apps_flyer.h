/*
 * Declares the path that install attribution takes from the attribution client to analytics and
 * the promotion flow. A platform object starts the client and gives it a listener component, whose
 * results arrive as strings. The wrapper's static entry points take such a string, and its events
 * pass the parsed ConversionData on. The analytics bridge and the controller each keep one
 * connection of their own and have a method whose parameters match the received event. The
 * wrapper, the bridge and the controller have only static members, so their state is shared by the
 * whole process.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "business/analytics/event_info.h"
#include "platform/bridge/bridge.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

// Declared ahead because the platform interface takes a reference to it before the class is
// defined.
class AppsFlyerListener;

/// The attribution service's keys.
struct AppsFlyerData {
    // Four strings in a row, so list-initialising in the wrong order still compiles. The order is
    // iOS key, iOS id, Android key, Android id, the same as in AppsFlyerController::Initialize.
    std::string IosApiKey;
    std::string IosAppId;
    std::string AndroidApiKey;
    std::string AndroidAppId;
};

class IAppsFlyerPlatform {
public:
    // The wrapper owns its platform through a pointer to this base, so deleting it needs the
    // virtual destructor.
    virtual ~IAppsFlyerPlatform() = default;
    virtual void Initialize(const std::string& apiKey, const std::string& appId, AppsFlyerListener& listener) = 0;
    virtual void EnableCoppaCompliance() = 0;
    virtual void DisableCoppaCompliance() = 0;
};

/// The attribution client on the phone, reached through the bridge.
class AppsFlyerAndroidPlatform final : public IAppsFlyerPlatform {
public:
    void Initialize(const std::string& apiKey, const std::string& appId, AppsFlyerListener& listener) override;
    void EnableCoppaCompliance() override;
    void DisableCoppaCompliance() override;
};

/// For other build targets: delivers an empty conversion record after 1 s.
class AppsFlyerMockPlatform final : public IAppsFlyerPlatform {
public:
    void Initialize(const std::string& apiKey, const std::string& appId, AppsFlyerListener& listener) override;
    // There is no client to switch here, so both compliance calls do nothing and may come in any
    // order.
    void EnableCoppaCompliance() override {}
    void DisableCoppaCompliance() override {}
};

/// The attribution client's callback object: it calls these methods by name.
class AppsFlyerListener final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AppsFlyerListener>& schema);

    // Each of these two hooks holds a single target: assigning one replaces the handler before it,
    // and calling an empty one throws std::bad_function_call.
    std::function<void(const std::string&)> OnConversionDataReceivedSuccess;
    std::function<void(const std::string&)> OnConversionDataReceivedFailed;
    Engine::Event<bool, const std::string&> OnInviteLinkGenerated;

    // The lower-case first letter is part of the name the client looks up. Renaming one of these
    // methods on the C++ side alone would cut off its callback, and the compiler would not notice.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    void onInviteLinkGenerated(const std::string& link);
    void onInviteLinkGeneratedFailure(const std::string& error);
    // The empty body keeps the name available to the client while the link itself is ignored.
    void onOpenStoreLinkGenerated(const std::string&) {}

    /// The object handed to the client, whose methods call these.
    std::shared_ptr<Engine::BridgeObject> BridgeHandle();

private:
    void OnDestroy() override;

    // Ownership is shared: a copy held elsewhere keeps the object alive after this component is
    // gone.
    std::shared_ptr<Engine::BridgeObject> m_Handle;
};

/// What the attribution service delivered for this install.
class ConversionData {
public:
    // Explicit, so that a plain string is not turned into a record by accident, for example when
    // raising OnConversionDataReceived.
    explicit ConversionData(const std::string& json);

    static constexpr const char* OrganicValue = "Organic";
    static constexpr const char* HttpReferrerActionValue = "action";
    // The same text appears as a literal in DeepLinkRaw and SetDeepLinkRaw; change all three
    // together.
    static constexpr const char* DeepLinkParameterValue = "af_dp";

    // The accessors return text by value, including times and costs, so a caller that needs a
    // number has to convert it.
    std::string ClickTime() const { return Member("click_time"); }
    std::string Status() const { return Member("af_status"); }
    std::string ClickId() const { return Member("clickid"); }
    std::string CostCentsUSD() const { return Member("cost_cents_usd"); }
    // The key differs from the method name here and in several neighbours; search for the key when
    // comparing with the delivered JSON.
    std::string DeviceId() const { return Member("idfa"); }
    std::string RedirectUrl() const { return Member("af_r"); }
    std::string InstallTime() const { return Member("install_time"); }
    std::string CampaignName() const { return Member("campaign"); }
    std::string MediaSource() const { return Member("media_source"); }
    std::string TimeStamp() const { return Member("ts"); }
    std::string ClickLookback() const { return Member("af_click_lookback"); }
    std::string OriginalCost() const { return Member("orig_cost"); }
    std::string HttpReferrerRaw() const { return Member("http_referrer"); }
    std::string DeepLinkRaw() const { return Member("af_dp"); }
    void SetDeepLinkRaw(const std::string& value) { SetMember("af_dp", value); }
    bool IsOrganicInstall() const;

    // These getters return references into this object. LoadCachedConversionData returns its
    // record by value, so keep that record in a variable first; a reference taken from the
    // temporary dangles at the end of the statement.
    const EventInfo& HttpReferrerParameters() const { return m_HttpReferrerParameters; }
    const std::string& OneLinkInstallRaw() const { return m_OneLinkInstallRaw; }
    const EventInfo& OneLinkInstallParameters() const { return m_OneLinkInstallParameters; }
    const EventInfo& DeepLinkParameters() const { return m_DeepLinkParameters; }

    EventInfo GetUrlParametersFromData(bool includeHttpReferrerParameters) const;
    /// The query of an absolute URL as lower-case names to decoded values; repeated names join with ",".
    static EventInfo QueryParameters(const std::string& url);

private:
    std::string Member(const char* key) const;
    void SetMember(const char* key, const std::string& value);

    // A vector of pairs keeps the order in which members were added and does not by itself refuse
    // a repeated key.
    std::vector<std::pair<std::string, std::string>> m_Record;
    EventInfo m_HttpReferrerParameters;
    std::string m_OneLinkInstallRaw;
    EventInfo m_OneLinkInstallParameters;
    EventInfo m_DeepLinkParameters;
};

/// The attribution service's front: starts the client with the keys, receives the conversion data once per
/// install, caches it, and switches the client to anonymous mode as soon as data came or after 60 s.
class AppsFlyerWrapper {
public:
    static constexpr const char* AppsFlyerTrackerCallbacksObjectName = "AppsFlyerTrackerCallbacks";
    static constexpr const char* EmptyJson = "{}";
    static constexpr float CoppaDelayDurationSeconds = 60.0f;
    // These two names address values kept on the device between runs. Changing either one makes
    // the value already stored under the old name unreachable.
    static constexpr const char* PREF_HAS_RECEIVED = "Meadow.AppsFlyer.HasReceivedConversionData";
    static constexpr const char* PREF_CONVERSION_JSON = "Meadow.AppsFlyer.ConversionDataJson";
    static constexpr const char* SDK_CLASS = "com.kavokavo.kavobiz.Attribution";

    // Replaces the whole set at once. Until the first call Keys() is empty, which differs from a
    // set whose strings are blank.
    static void SetAPIKeys(AppsFlyerData keys) { s_Keys = std::move(keys); }
    static const std::optional<AppsFlyerData>& Keys() { return s_Keys; }
    // A borrowed pointer: the wrapper keeps ownership, and the result is null while no platform
    // has been created.
    static IAppsFlyerPlatform* Platform() { return s_Platform.get(); }
    static AppsFlyerListener* SDKListener();
    static bool RequestInProgress() { return s_RequestInProgress; }
    static bool IsSDKInitialized() { return s_IsSDKInitialized; }

    // The flag comes first and the record second, as in TrackConversionEvent and OnDelivered. The
    // record is passed by reference, so a handler that wants it later must copy it.
    static inline Engine::Event<bool, const ConversionData&> OnConversionDataReceived;
    static inline Engine::Event<const std::string&> OnConversionDataError;

    static void LoadConversionData();
    static bool HasCachedConversionData();
    static std::optional<ConversionData> LoadCachedConversionData();
    /// A static call of the attribution client.
    static Engine::BridgeValue CallSdk(const char* method, std::vector<Engine::BridgeValue> args);

    // OnSuccess and OnFailure have the signatures of the listener's two function hooks, so they
    // can be assigned there directly.
    static void OnSuccess(const std::string& json);
    static void OnFailure(const std::string& error);
    static void OnCoppaTimeout();

private:
    static void Unhook();
    static Engine::Routine CoppaTimerAsync();

    // Inline statics are defined here once for all including files, so no source file may define
    // them again.
    static inline std::optional<AppsFlyerData> s_Keys;
    static inline std::unique_ptr<IAppsFlyerPlatform> s_Platform;
    static inline bool s_RequestInProgress = false;
    static inline bool s_IsSDKInitialized = false;
    static inline Engine::RoutineHandle s_CoppaTimer;
};

/// Reports the attribution to analytics: a raw-data event, an attribution event and super-properties.
class AppsFlyerAnalyticsBridge {
public:
    static constexpr const char* AttributionEventName = "AppsFlyer Attribution";
    static constexpr const char* RawDataEventName = "AppsFlyer Raw Data";
    static constexpr const char* RawDataProperty = "AppsFlyer-Json";

    static void Initialize(const std::optional<ConversionData>& cached);
    static void TrackConversionEvent(bool isFirstDataResponse, const ConversionData& data);
    static void SetSuperProperties(const ConversionData& data);
    static void TrackCustomEvent(const std::string& eventName, const EventInfo& eventParameters,
                                 bool sendAnalyticEvent);
    /// The attribution parameters that are not empty, in their fixed order.
    static EventInfo AttributionParameters(const ConversionData& data);

private:
    static inline Engine::Connection s_Subscription;
};

/// The install-promotion flow, guarded by a parental gate.
class AppsFlyerController {
public:
    static constexpr const char* PREF_INSTALL_PROMOTION_PROCESSED = "Meadow.AppsFlyer.InstallPromotionProcessed";

    static inline Engine::Event<> OnInstallPromotionFetchStarted;
    static inline Engine::Event<const EventInfo&> OnInstallPromotionFound;
    static inline Engine::Event<> OnInstallPromotionNone;
    static inline Engine::Event<> OnInstallPromotionShowParentalLock;

    // All four parameters have the same type, so the compiler cannot catch swapped arguments: both
    // iOS values come first, then both Android values, key before id.
    static void Initialize(const std::string& iosApiKey, const std::string& iosAppId, const std::string& androidApiKey,
                           const std::string& androidAppId);
    static void LoadInstallPromotionData();
    static void ParentalGatePassed();
    static void ParentalGateCancelled();

private:
    static void Listen();
    static void StopListening();
    static void OnDelivered(bool isFirstLaunch, const ConversionData& data);

    // One static slot, so the controller can hold one subscription at a time.
    static inline Engine::Connection s_Listening;
};

}  // namespace KavoBiz
