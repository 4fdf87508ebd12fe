/*
 * Receives AppsFlyer install attribution through the native bridge, turns it into link parameters,
 * and passes it to analytics and the install promotion flow. AppsFlyerController::Initialize must
 * supply the keys before LoadConversionData can start a request. The listener component receives
 * the SDK's reports and forwards them to AppsFlyerWrapper, which stores the answer in preferences
 * and raises OnConversionDataReceived. A timer started with each request raises the same event
 * with EmptyJson if no answer ends it first. The analytics bridge and the promotion flow each
 * subscribe for a single delivery and share the wrapper's static state.
 */
#include "business/dormant/apps_flyer.h"

#include <cctype>

#include "business/analytics/analytics.h"
#include "business/analytics/analytics_controller.h"
#include "business/controller.h"
#include "business/core/coroutine_runner.h"
#include "foundation/data/text_util.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"

namespace KavoBiz {
namespace {

Engine::Ref<AppsFlyerListener> s_Listener;

// Decodes one query part, so "%41+b" becomes "A b". A percent sign without two hex digits after it
// is copied as it stands, which keeps std::stoi from being given text that it would throw on.
std::string UrlDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() + 0 && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // Together with the loop's own increment this skips all three characters of the
            // escape.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

bool IsAbsoluteUrl(const std::string& url) {
    size_t colon = url.find("://");
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    for (size_t i = 0; i < colon; ++i)
        if (!std::isalnum(static_cast<unsigned char>(url[i])) && url[i] != '+' && url[i] != '.' && url[i] != '-')
            return false;
    return url.size() > colon + 3;
}

// A missing key and a value that is not a string both give an empty string, so callers that must
// tell these from a stored empty text have to ask the map itself.
std::string Text(const EventInfo& map, const std::string& key) {
    const EventValue* value = map.Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string();
}

}  // namespace

ENGINE_REGISTER(AppsFlyerListener, "KavoBiz.AppsFlyerListener");

void AppsFlyerListener::Describe(Engine::Schema<AppsFlyerListener>&) {}

// Reports are logged even when no callback is set; AppsFlyerWrapper::Unhook relies on this check
// to make late reports harmless.
void AppsFlyerListener::onConversionDataSuccess(const std::string& conversionData) {
    AppsFlyerWrapper::CallSdk("AFLog", {std::string("onConversionDataSuccess"), conversionData});
    if (OnConversionDataReceivedSuccess)
        OnConversionDataReceivedSuccess(conversionData);
}

void AppsFlyerListener::onConversionDataFail(const std::string& error) {
    AppsFlyerWrapper::CallSdk("AFLog", {std::string("onConversionDataFail"), error});
    if (OnConversionDataReceivedFailed)
        OnConversionDataReceivedFailed(error);
}

void AppsFlyerListener::onAppOpenAttribution(const std::string& attributionData) {
    AppsFlyerWrapper::CallSdk("AFLog", {std::string("onAppOpenAttribution"), attributionData});
}

void AppsFlyerListener::onAppOpenAttributionFailure(const std::string& error) {
    AppsFlyerWrapper::CallSdk("AFLog", {std::string("onAppOpenAttributionFailure"), error});
}

void AppsFlyerListener::onInviteLinkGenerated(const std::string& link) {
    OnInviteLinkGenerated(true, link);
}

// Failure is reported through the same event as success, with false and an empty link; the error
// text is dropped.
void AppsFlyerListener::onInviteLinkGeneratedFailure(const std::string&) {
    OnInviteLinkGenerated(false, std::string());
}

// Builds the native callback object once and returns the same one afterwards. The names bound here
// are the ones native code calls, so they must stay in step with the SDK's callback names.
std::shared_ptr<Engine::BridgeObject> AppsFlyerListener::BridgeHandle() {
    if (m_Handle)
        return m_Handle;
    m_Handle = std::make_shared<Engine::BridgeObject>(AppsFlyerWrapper::AppsFlyerTrackerCallbacksObjectName);
    Engine::Ref<AppsFlyerListener> self(this);
    auto bind = [&](const char* name, void (AppsFlyerListener::*method)(const std::string&)) {
        m_Handle->DefineMethod(name, [self, method](Engine::BridgeArgs args) -> Engine::BridgeValue {
            // A call without arguments is treated as one with empty text. The listener is checked
            // on each call because the bridge object can outlive it.
            std::string text = args.empty() ? std::string() : Engine::BridgeAs<std::string>(args[0], "the text");
            if (self)
                (self.Get()->*method)(text);
            return {};
        });
    };
    bind("onConversionDataSuccess", &AppsFlyerListener::onConversionDataSuccess);
    bind("onConversionDataFail", &AppsFlyerListener::onConversionDataFail);
    bind("onAppOpenAttribution", &AppsFlyerListener::onAppOpenAttribution);
    bind("onAppOpenAttributionFailure", &AppsFlyerListener::onAppOpenAttributionFailure);
    bind("onInviteLinkGenerated", &AppsFlyerListener::onInviteLinkGenerated);
    bind("onInviteLinkGeneratedFailure", &AppsFlyerListener::onInviteLinkGeneratedFailure);
    bind("onOpenStoreLinkGenerated", &AppsFlyerListener::onOpenStoreLinkGenerated);
    return m_Handle;
}

void AppsFlyerListener::OnDestroy() {
    OnConversionDataReceivedSuccess = nullptr;
    OnConversionDataReceivedFailed = nullptr;
}

// Runs initSDK with the callback object before startSDK, so the listener is already attached when
// the SDK starts.
void AppsFlyerAndroidPlatform::Initialize(const std::string& apiKey, const std::string& appId,
                                          AppsFlyerListener& listener) {
    Engine::BridgeValue version = AppsFlyerWrapper::CallSdk("getSdkVersion", {});
    const std::string* text = std::get_if<std::string>(&version);
    Engine::Log::Info("[AppsFlyerAndroidPlatform] Init AppsFlyer {0}", text ? *text : std::string());
    AppsFlyerWrapper::CallSdk("initSDK", {apiKey, appId, listener.BridgeHandle()});
    AppsFlyerWrapper::CallSdk("startSDK", {});
}

void AppsFlyerAndroidPlatform::EnableCoppaCompliance() {
    AppsFlyerWrapper::CallSdk("anonymizeUser", {true});
}

void AppsFlyerAndroidPlatform::DisableCoppaCompliance() {
    AppsFlyerWrapper::CallSdk("anonymizeUser", {false});
}

// Imitates a successful answer after one second. The listener is looked up when the delay ends,
// not captured, since it may be gone by then.
void AppsFlyerMockPlatform::Initialize(const std::string&, const std::string&, AppsFlyerListener&) {
    CoroutineRunner::DelayForSeconds(1.0f, [] {
        if (AppsFlyerListener* listener = AppsFlyerWrapper::SDKListener())
            listener->onConversionDataSuccess(AppsFlyerWrapper::EmptyJson);
    });
}

// Each step feeds the next: the JSON gives the referrer, the referrer's parameters give the nested
// install link, and either may supply the deep link, whose parameters are therefore parsed last.
// JSON that does not parse, or is not an object, leaves the record empty and so counts as organic.
ConversionData::ConversionData(const std::string& json) {
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json);
    if (data && data->IsObject())
        for (const Engine::Data::Member& member : data->GetMembers())
            if (member.Value.IsString())
                m_Record.emplace_back(member.Key, member.Value.AsString());
    if (Status().empty())
        SetMember("af_status", OrganicValue);
    m_HttpReferrerParameters = QueryParameters(HttpReferrerRaw());
    m_OneLinkInstallRaw = Text(m_HttpReferrerParameters, HttpReferrerActionValue);
    m_OneLinkInstallParameters = QueryParameters(m_OneLinkInstallRaw);
    // A deep link sent directly wins, then one in the referrer, then one in the nested install
    // link.
    if (DeepLinkRaw().empty()) {
        if (m_HttpReferrerParameters.Has(DeepLinkParameterValue))
            SetDeepLinkRaw(Text(m_HttpReferrerParameters, DeepLinkParameterValue));
        else if (m_OneLinkInstallParameters.Has(DeepLinkParameterValue))
            SetDeepLinkRaw(Text(m_OneLinkInstallParameters, DeepLinkParameterValue));
    }
    m_DeepLinkParameters = QueryParameters(DeepLinkRaw());
}

// The first match wins when a key occurs twice, and an absent key reads as empty.
std::string ConversionData::Member(const char* key) const {
    for (const auto& [name, value] : m_Record)
        if (name == key)
            return value;
    return {};
}

void ConversionData::SetMember(const char* key, const std::string& value) {
    for (auto& [name, stored] : m_Record) {
        if (name == key) {
            stored = value;
            return;
        }
    }
    m_Record.emplace_back(key, value);
}

bool ConversionData::IsOrganicInstall() const {
    return KavoUtils::TextUtil::ToLower(Status()) == KavoUtils::TextUtil::ToLower(OrganicValue);
}

EventInfo ConversionData::QueryParameters(const std::string& url) {
    EventInfo parameters;
    if (url.empty() || !IsAbsoluteUrl(url))
        return parameters;
    size_t question = url.find('?');
    if (question == std::string::npos)
        return parameters;
    std::string query = url.substr(question + 1);
    // Cuts off the fragment; when there is no '#', find returns npos and substr keeps the whole
    // query.
    query = query.substr(0, query.find('#'));
    size_t start = 0;
    while (start <= query.size() && !query.empty()) {
        size_t amp = query.find('&', start);
        // Splitting comes before decoding, so an encoded "%26" or "%3D" stays part of its value
        // instead of acting as a separator.
        std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        size_t equals = pair.find('=');
        if (equals == std::string::npos)
            break;  // a pair without a name ends the query
        std::string name = KavoUtils::TextUtil::ToLower(UrlDecode(pair.substr(0, equals)));
        std::string value = UrlDecode(pair.substr(equals + 1));
        if (parameters.Has(name))
            parameters.Set(name, Text(parameters, name) + "," + value);
        else
            parameters.Set(name, value);
        if (amp == std::string::npos)
            break;
        start = amp + 1;
    }
    return parameters;
}

// Deep link parameters take precedence; with the flag set, the referrer and then the nested
// install link only fill in names not yet present.
EventInfo ConversionData::GetUrlParametersFromData(bool includeHttpReferrerParameters) const {
    EventInfo parameters = m_DeepLinkParameters;
    if (!includeHttpReferrerParameters)
        return parameters;
    for (const EventInfo* extra : {&m_HttpReferrerParameters, &m_OneLinkInstallParameters})
        for (const auto& [name, value] : *extra)
            if (!parameters.Has(name))
                parameters.Set(name, value);
    return parameters;
}

AppsFlyerListener* AppsFlyerWrapper::SDKListener() {
    return s_Listener.Get();
}

Engine::BridgeValue AppsFlyerWrapper::CallSdk(const char* method, std::vector<Engine::BridgeValue> args) {
    return Engine::Bridge::Get().CallStatic(SDK_CLASS, method, args);
}

// Does nothing while a request is running or before the keys are set. The first call creates the
// listener and starts the SDK; later calls only hook the callbacks up again, because Unhook
// cleared them after the previous answer.
void AppsFlyerWrapper::LoadConversionData() {
    if (s_RequestInProgress || !s_Keys)
        return;
    s_RequestInProgress = true;
    if (!s_IsSDKInitialized) {
        s_IsSDKInitialized = true;
        Engine::Node& node = Engine::Node::Create(AppsFlyerTrackerCallbacksObjectName);
        node.MakePersistent();
        AppsFlyerListener& listener = node.AddComponent<AppsFlyerListener>();
        s_Listener = &listener;
        // The callbacks are set before Initialize so that a report arriving during SDK start is
        // not lost.
        listener.OnConversionDataReceivedSuccess = OnSuccess;
        listener.OnConversionDataReceivedFailed = OnFailure;
        s_Platform = std::make_unique<AppsFlyerAndroidPlatform>();
        s_Platform->Initialize(s_Keys->AndroidApiKey, s_Keys->AndroidAppId, listener);
    } else if (AppsFlyerListener* listener = SDKListener()) {
        listener->OnConversionDataReceivedSuccess = OnSuccess;
        listener->OnConversionDataReceivedFailed = OnFailure;
    }
    if (AppsFlyerListener* listener = SDKListener()) {
        // Stops a timer left from an earlier request, so that it cannot end the new one too soon.
        if (s_CoppaTimer)
            listener->StopRoutine(s_CoppaTimer);
        s_CoppaTimer = listener->StartRoutine(CoppaTimerAsync());
    }
}

Engine::Routine AppsFlyerWrapper::CoppaTimerAsync() {
    co_await Engine::Seconds(CoppaDelayDurationSeconds);
    OnCoppaTimeout();
}

// Clearing the callbacks lets one request take at most one answer; whatever arrives later is only
// logged until LoadConversionData hooks them up again.
void AppsFlyerWrapper::Unhook() {
    if (AppsFlyerListener* listener = SDKListener()) {
        listener->OnConversionDataReceivedSuccess = nullptr;
        listener->OnConversionDataReceivedFailed = nullptr;
    }
}

// Handles the SDK's answer: tracks the raw JSON, stops the timer, caches the answer and only then
// tells the subscribers.
void AppsFlyerWrapper::OnSuccess(const std::string& json) {
    EventInfo raw{{AppsFlyerAnalyticsBridge::RawDataProperty, json}};
    AnalyticsController::TrackEvent(AppsFlyerAnalyticsBridge::RawDataEventName, raw);
    // Must be read before PREF_HAS_RECEIVED is written below, or no answer would ever count as the
    // first.
    bool first = !Engine::Preferences::Has(PREF_HAS_RECEIVED);
    Unhook();
    if (AppsFlyerListener* listener = SDKListener(); listener && s_CoppaTimer)
        listener->StopRoutine(s_CoppaTimer);
    s_CoppaTimer = {};
    Engine::Preferences::SetInt(PREF_HAS_RECEIVED, 1);
    Engine::Preferences::Save();
    Engine::Preferences::SetString(PREF_CONVERSION_JSON, json);
    Engine::Preferences::Save();
    if (s_Platform)
        s_Platform->EnableCoppaCompliance();
    // Cleared before the event is raised, so a subscriber may start another request from its
    // handler.
    s_RequestInProgress = false;
    if (!OnConversionDataReceived.Empty())
        OnConversionDataReceived(first, ConversionData(json));
}

// Writes no preference, so a failure does not count as a received answer and the next one can
// still be the first.
void AppsFlyerWrapper::OnFailure(const std::string& error) {
    Unhook();
    if (s_Platform)
        s_Platform->EnableCoppaCompliance();
    s_RequestInProgress = false;
    OnConversionDataError(error);
}

// Ends the wait with data built from EmptyJson. PREF_HAS_RECEIVED is set but no JSON is stored,
// the case LoadCachedConversionData handles separately. The timer's own routine is running here,
// so its handle is just dropped.
void AppsFlyerWrapper::OnCoppaTimeout() {
    bool first = !Engine::Preferences::Has(PREF_HAS_RECEIVED);
    Unhook();
    if (s_Platform)
        s_Platform->EnableCoppaCompliance();
    Engine::Preferences::SetInt(PREF_HAS_RECEIVED, 1);
    Engine::Preferences::Save();
    s_RequestInProgress = false;
    s_CoppaTimer = {};
    OnConversionDataReceived(first, ConversionData(EmptyJson));
}

bool AppsFlyerWrapper::HasCachedConversionData() {
    return Engine::Preferences::Has(PREF_HAS_RECEIVED);
}

// Distinguishes three cases: no answer yet gives nullopt, a flag without stored JSON gives data
// from EmptyJson, and otherwise the stored answer is parsed again.
std::optional<ConversionData> AppsFlyerWrapper::LoadCachedConversionData() {
    if (!HasCachedConversionData())
        return std::nullopt;
    if (!Engine::Preferences::Has(PREF_CONVERSION_JSON))
        return ConversionData(EmptyJson);
    return ConversionData(Engine::Preferences::GetString(PREF_CONVERSION_JSON));
}

// Empty fields are left out, so they neither appear in the event nor overwrite a property that is
// already set.
EventInfo AppsFlyerAnalyticsBridge::AttributionParameters(const ConversionData& data) {
    std::pair<const char*, std::string> all[] = {
        {"AppsFlyer-ClickTime", data.ClickTime()},     {"AppsFlyer-Status", data.Status()},
        {"AppsFlyer-ClickId", data.ClickId()},         {"AppsFlyer-CostCents", data.CostCentsUSD()},
        {"AppsFlyer-InstallTime", data.InstallTime()}, {"AppsFlyer-Campaign", data.CampaignName()},
        {"AppsFlyer-MediaSource", data.MediaSource()}, {"AppsFlyer-OriginalCost", data.OriginalCost()},
        {"AppsFlyer-RedirectUrl", data.RedirectUrl()}};
    EventInfo parameters;
    for (const auto& [name, value] : all)
        if (!value.empty())
            parameters.Set(name, value);
    return parameters;
}

// Drops the previous subscription first, so calling this twice does not track a conversion twice.
// Cached data only restores the properties; it sends no attribution event.
void AppsFlyerAnalyticsBridge::Initialize(const std::optional<ConversionData>& cached) {
    AppsFlyerWrapper::OnConversionDataReceived.Unsubscribe(s_Subscription);
    s_Subscription = AppsFlyerWrapper::OnConversionDataReceived.Subscribe(TrackConversionEvent);
    if (cached)
        SetSuperProperties(*cached);
}

// Unsubscribes at once, so one Initialize handles one delivery. Organic installs are ignored; for
// others the event is sent only on the first answer, while the properties are set each time.
void AppsFlyerAnalyticsBridge::TrackConversionEvent(bool isFirstDataResponse, const ConversionData& data) {
    AppsFlyerWrapper::OnConversionDataReceived.Unsubscribe(s_Subscription);
    s_Subscription = {};
    if (data.IsOrganicInstall())
        return;
    if (isFirstDataResponse) {
        EventInfo parameters = AttributionParameters(data);
        AnalyticsController::TrackEvent(AttributionEventName, parameters);
    }
    SetSuperProperties(data);
}

void AppsFlyerAnalyticsBridge::SetSuperProperties(const ConversionData& data) {
    if (data.IsOrganicInstall())
        return;
    // Instance() can return none, for example after the app has quit, and the properties are then
    // skipped.
    Controller* controller = Controller::Instance();
    Analytics* analytics = controller ? controller->GetAnalytics() : nullptr;
    if (!analytics)
        return;
    for (const auto& [name, value] : AttributionParameters(data))
        analytics->SetProperty(name, value);
}

// The SDK receives every value as text in one JSON object, whereas analytics receives the values
// with their own types.
void AppsFlyerAnalyticsBridge::TrackCustomEvent(const std::string& eventName, const EventInfo& eventParameters,
                                                bool sendAnalyticEvent) {
    EventInfo texts;
    for (const auto& [name, value] : eventParameters)
        texts.Set(name, ToText(value));
    AppsFlyerWrapper::CallSdk("sendEvent", {eventName, ToJson(texts)});
    if (sendAnalyticEvent) {
        EventInfo unchanged = eventParameters;
        AnalyticsController::TrackEvent(eventName, unchanged);
    }
}

// The keys are stored for a later LoadConversionData; no request is made here.
void AppsFlyerController::Initialize(const std::string& iosApiKey, const std::string& iosAppId,
                                     const std::string& androidApiKey, const std::string& androidAppId) {
    AppsFlyerWrapper::SetAPIKeys({iosApiKey, iosAppId, androidApiKey, androidAppId});
    AppsFlyerAnalyticsBridge::Initialize(AppsFlyerWrapper::LoadCachedConversionData());
}

// Stopping first keeps at most one subscription, so a repeated call cannot deliver the promotion
// twice.
void AppsFlyerController::Listen() {
    StopListening();
    s_Listening = AppsFlyerWrapper::OnConversionDataReceived.Subscribe(OnDelivered);
}

void AppsFlyerController::StopListening() {
    AppsFlyerWrapper::OnConversionDataReceived.Unsubscribe(s_Listening);
    s_Listening = {};
}

// Settles the promotion once: the processed flag is written before the events, so a handler that
// calls LoadInstallPromotionData again gets the "none" result instead of a second delivery.
void AppsFlyerController::OnDelivered(bool, const ConversionData& data) {
    StopListening();
    Engine::Preferences::SetInt(PREF_INSTALL_PROMOTION_PROCESSED, 1);
    EventInfo parameters = data.GetUrlParametersFromData(true);
    if (parameters.Empty()) {
        if (!OnInstallPromotionNone.Empty())
            OnInstallPromotionNone();
    } else if (!OnInstallPromotionFound.Empty()) {
        OnInstallPromotionFound(parameters);
    }
}

// Tries the cheapest result first: already processed reports none, a running request is waited
// for, and cached data is delivered at once. Only when all three fail is the parental gate
// requested.
void AppsFlyerController::LoadInstallPromotionData() {
    if (Engine::Preferences::Has(PREF_INSTALL_PROMOTION_PROCESSED)) {
        if (!OnInstallPromotionNone.Empty())
            OnInstallPromotionNone();
        return;
    }
    if (AppsFlyerWrapper::RequestInProgress()) {
        if (!OnInstallPromotionFetchStarted.Empty())
            OnInstallPromotionFetchStarted();
        Listen();
        return;
    }
    if (std::optional<ConversionData> cached = AppsFlyerWrapper::LoadCachedConversionData()) {
        OnDelivered(false, *cached);
        return;
    }
    if (OnInstallPromotionShowParentalLock.Empty()) {
        Engine::Log::Error("[AppsFlyerController] - Could not spawn parental gate.");
        return;
    }
    // Subscribes before showing the gate, so an answer to a request started from the gate's
    // handler is not missed.
    Listen();
    OnInstallPromotionShowParentalLock();
}

// Only announces the fetch; the subscription made before the gate was shown stays active and
// brings the result.
void AppsFlyerController::ParentalGatePassed() {
    if (!OnInstallPromotionFetchStarted.Empty())
        OnInstallPromotionFetchStarted();
}

// Cancelling is final: the flag makes later calls to LoadInstallPromotionData report none without
// showing the gate again, and an answer still on its way no longer reaches OnDelivered.
void AppsFlyerController::ParentalGateCancelled() {
    Engine::Preferences::SetInt(PREF_INSTALL_PROMOTION_PROCESSED, 1);
    StopListening();
    if (!OnInstallPromotionNone.Empty())
        OnInstallPromotionNone();
}

}  // namespace KavoBiz
