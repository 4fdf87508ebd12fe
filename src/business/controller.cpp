/*
 * Runs the two home-screen tiles, Parents and Promo, and the web view that each can open.
 * OnApplicationStart subscribes to the tiles and the service and starts the loading; a finished
 * service load starts the promo load, and a finished tile load tries to show its tile. The scene
 * callbacks move m_State, which decides whether a tile may be shown, so a load and the scene can
 * finish in either order. Opening a web view turns touch off until InvokeOnWebViewDidDisappear or
 * a failed opening restores it.
 */
#include "business/controller.h"

#include "business/analytics/analytics.h"
#include "business/analytics/analytics_options.h"
#include "business/native/native.h"
#include "business/service/service.h"
#include "business/tiles/button.h"
#include "business/tiles/content.h"
#include "business/tiles/parents.h"
#include "business/tiles/parents_options.h"
#include "business/tiles/promo.h"
#include "content/settings/platform_settings.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"

namespace KavoBiz {
namespace {

template <class T>
T* Cached(Engine::Ref<T>& cache, const Engine::Node& node) {
    // A search that finds nothing leaves the cache empty, so the next call searches again.
    if (!cache)
        cache = node.GetComponentInChildren<T>(true);
    return cache.Get();
}

}  // namespace

ENGINE_REGISTER(Controller, "KavoBiz.Controller");

void Controller::Describe(Engine::Schema<Controller>& schema) {
    schema.Field("Analytics", &Controller::m_Analytics);
    schema.Field("Native", &Controller::m_Native);
    schema.Field("Parents", &Controller::m_Parents);
    schema.Field("Promo", &Controller::m_Promo);
    schema.Field("Service", &Controller::m_Service);
    // Reached by the web view's messages to the object "KavoBiz".
    schema.Operation("InvokeOnWebViewWillAppear", &Controller::InvokeOnWebViewWillAppear);
    schema.Operation("InvokeOnWebViewDidDisappear", &Controller::InvokeOnWebViewDidDisappear);
}

bool Controller::IsPlaying() {
    return !Engine::World::Get().IsQuitting();
}

Controller* Controller::Instance() {
    // An existing instance is returned even while quitting; only the making of a new one is
    // refused then.
    if (s_Instance || s_IsQuitting || !IsPlaying())
        return s_Instance.Get();
    auto source = Engine::Resources::Load<Engine::Template>(InstanceResourcePath);
    if (!source)
        return nullptr;
    Engine::Node& clone = source->Instantiate();
    auto* controller = clone.GetComponent<Controller>();
    // A template without the component is of no use, so its clone is destroyed rather than left in
    // the scene. s_Instance stays empty and a later call tries again.
    if (!controller) {
        Engine::Node::Destroy(clone);
        return nullptr;
    }
    s_Instance = controller;
    clone.SetName(OBJECT_NAME);
    clone.MakePersistent();
    return controller;
}

Analytics* Controller::GetAnalytics() {
    return Cached(m_Analytics, GetNode());
}

Native* Controller::GetNative() {
    return Cached(m_Native, GetNode());
}

Parents* Controller::GetParents() {
    return Cached(m_Parents, GetNode());
}

Promo* Controller::GetPromo() {
    return Cached(m_Promo, GetNode());
}

Service* Controller::GetService() {
    return Cached(m_Service, GetNode());
}

AnalyticsOptions* Controller::GetAnalyticsOptions() const {
    return KavoPlatform::PlatformUtil::GetSettings<AnalyticsOptions>();
}

ParentsOptions* Controller::GetParentsOptions() const {
    return KavoPlatform::PlatformUtil::GetSettings<ParentsOptions>();
}

ServiceOptions* Controller::GetServiceOptions() const {
    return KavoPlatform::PlatformUtil::GetSettings<ServiceOptions>();
}

bool Controller::ParentsEnabled() {
    // On by default: only a stored value of 0 or less turns the tile off.
    return Engine::Preferences::GetInt(PREF_FOR_PARENTS, 1) > 0;
}

bool Controller::PromoEnabled() {
    return Engine::Preferences::GetInt(PREF_KAVO_NEWS, 1) > 0;
}

bool Controller::IsExpired() {
    Service* service = GetService();
    // The timestamp is measured against the time since startup, so both must use that clock.
    // Without a service it counts as 0, and the age is the whole running time.
    float timestamp = service ? service->Timestamp() : 0.0f;
    return static_cast<float>(Engine::Time::RealTimeSinceStartup()) - timestamp > PROMO_EXPIRY_SECONDS;
}

void Controller::OnApplicationStart() {
    // Both appear callbacks call this as well, so that the order of arrival does not matter. The
    // state leaves Unknown at the end of the first full run, which keeps the subscriptions from
    // being made twice.
    if (m_State != ControllerState::Unknown)
        return;
    if (Native* native = GetNative())
        native->InitializeWebView();
    ParentsOptions* parentsOptions = GetParentsOptions();
    // Thrown before anything is subscribed and with the state still Unknown, so the next call
    // starts over from the top.
    if (!parentsOptions)
        throw Engine::InvalidOperation("KavoBiz: the platform settings have no ParentsOptions.");
    if (Parents* parents = GetParents()) {
        parents->Clear();
        // Subscribed before Load, so that a result that arrives during the call is not missed.
        parents->OnComplete.Subscribe(this, &Controller::OnParentsComplete);
        parents->OnError.Subscribe(this, &Controller::OnParentsError);
        if (Content* tile = parents->GetContent())
            if (Button* button = tile->GetButton())
                button->OnTap.Subscribe(this, &Controller::OnParentsTap);
        if (parentsOptions->IsEnabled())
            parents->Load();
    }
    if (Promo* promo = GetPromo()) {
        // The promo is prepared but not loaded here: it needs the service's data, so its load
        // starts in OnServiceComplete.
        promo->Clear();
        promo->OnComplete.Subscribe(this, &Controller::OnPromoComplete);
        promo->OnError.Subscribe(this, &Controller::OnPromoError);
        if (Content* tile = promo->GetContent())
            if (Button* button = tile->GetButton())
                button->OnTap.Subscribe(this, &Controller::OnPromoTap);
    }
    if (Service* service = GetService()) {
        service->Clear();
        service->OnComplete.Subscribe(this, &Controller::OnServiceComplete);
        service->OnError.Subscribe(this, &Controller::OnServiceError);
        service->Load();
    }
    m_State = ControllerState::Started;
}

void Controller::OnSceneWillAppear(bool) {
    OnApplicationStart();
    m_State = ControllerState::SceneWillAppear;
}

void Controller::OnSceneDidAppear(bool) {
    OnApplicationStart();
    // Set before the tiles are turned on, because TurnParentsContentOn and TurnPromoContentOn show
    // nothing in any other state.
    m_State = ControllerState::SceneDidAppear;
    ParentsOptions* parentsOptions = GetParentsOptions();
    if (!parentsOptions)
        throw Engine::InvalidOperation("KavoBiz: the platform settings have no ParentsOptions.");
    if (parentsOptions->IsEnabled())
        TurnParentsContentOn(true);
    ReloadPromoContent(false);
}

void Controller::OnSceneWillDisappear(bool) {
    // Set first, so that a load finishing from now on does not bring a tile back.
    m_State = ControllerState::SceneWillDisappear;
    TurnParentsContentOff(false);
    TurnPromoContentOff(false);
}

void Controller::OnSceneDidDisappear(bool) {
    m_State = ControllerState::SceneDidDisappear;
    TurnParentsContentOff(false);
    TurnPromoContentOff(false);
}

void Controller::ResetAndLoadService() {
    Service* service = GetService();
    if (!service)
        return;
    service->Clear();
    service->Load();
}

void Controller::ReloadPromoContent(bool forceReload) {
    // Off screen nothing is loaded, not even when forced; the next OnSceneDidAppear comes back
    // here.
    if (m_State != ControllerState::SceneWillAppear && m_State != ControllerState::SceneDidAppear) {
        TurnPromoContentOff(false);
        return;
    }
    if (!IsExpired() && !forceReload) {
        TurnPromoContentOn(true);
        return;
    }
    // The old promo goes first. The new one arrives through OnServiceComplete, Promo::Load and
    // OnPromoComplete, which shows it if the scene is still there.
    if (Promo* promo = GetPromo())
        promo->Clear();
    ResetAndLoadService();
}

void Controller::TurnParentsContentOn(bool animated) {
    Parents* parents = GetParents();
    if (!parents)
        return;
    // The preference comes first, so a tile that was switched off is hidden in any state. Showing
    // needs both the scene and the finished load; OnSceneDidAppear and OnParentsComplete each call
    // this, and whichever comes last turns the tile on.
    if (!ParentsEnabled())
        parents->TurnContentOff(false);
    else if (m_State == ControllerState::SceneDidAppear && parents->State() == ParentsState::Complete)
        parents->TurnContentOn(animated);
}

void Controller::TurnPromoContentOn(bool animated) {
    Promo* promo = GetPromo();
    if (!promo)
        return;
    if (!PromoEnabled()) {
        promo->TurnContentOff(false);
        return;
    }
    // Checked before the tracking below, so that no impression is counted for a promo that cannot
    // be shown yet.
    if (m_State != ControllerState::SceneDidAppear || promo->State() != PromoState::Complete)
        return;
    Service* service = GetService();
    // Without promo data the impression still goes out, with no properties.
    EventInfo impression =
        service && service->PromoData() ? ServiceRecords::PromoProperties(*service->PromoData()) : EventInfo{};
    if (Analytics* analytics = GetAnalytics())
        analytics->TrackEvent(MixpanelConstants::EventXPromoImpressionIconOnHomeScreen, &impression);
    promo->TurnContentOn(animated);
}

void Controller::TurnParentsContentOff(bool animated) {
    // A tile whose preference is off is hidden at once, whatever the caller asked for.
    if (Parents* parents = GetParents())
        parents->TurnContentOff(animated && ParentsEnabled());
}

void Controller::TurnPromoContentOff(bool animated) {
    if (Promo* promo = GetPromo())
        promo->TurnContentOff(animated && PromoEnabled());
}

void Controller::OnParentsTap(Button&) {
    OpenParentsView();
}

void Controller::OnPromoTap(Button&) {
    OpenPromoView();
}

void Controller::OnParentsComplete(Parents&) {
    TurnParentsContentOn(true);
}

void Controller::OnParentsError(Parents&) {
    TurnParentsContentOff(false);
}

void Controller::OnPromoComplete(Promo&) {
    // A promo that finishes while the scene is leaving stays hidden. OnSceneDidAppear shows it
    // later through ReloadPromoContent, unless it has expired by then.
    if (m_State != ControllerState::SceneWillDisappear && m_State != ControllerState::SceneDidDisappear)
        TurnPromoContentOn(true);
}

void Controller::OnPromoError(Promo&) {
    TurnPromoContentOff(false);
}

void Controller::OnServiceComplete(Service&) {
    if (Promo* promo = GetPromo())
        promo->Load();
}

// Only OnServiceComplete starts the promo load, so after an error there is no load to stop.
void Controller::OnServiceError(Service&) {}

bool Controller::BeginWebView() {
    // Must come before the touch state is saved: a second pass would save the state that the first
    // one had switched off, and closing the view would then leave touch off.
    if (s_IsWebViewLoading)
        return false;
    s_IsWebViewLoading = true;
    auto* dispatcher = KavoTouch::TouchDispatcher::Instance();
    // Without a dispatcher touch counts as on, so one that exists by closing time is enabled.
    m_TouchWasEnabled = dispatcher ? dispatcher->Enabled() : true;
    if (dispatcher)
        dispatcher->SetEnabled(false);
    return true;
}

void Controller::OpenWebView(const std::string& url) {
    try {
        Native* native = GetNative();
        if (!native)
            throw Engine::InvalidOperation("KavoBiz: there is no device bridge to open a web view.");
        native->OpenWebView(url);
    } catch (...) {
        // A web view that never opens never reports its closing: give touch back now, not never.
        s_IsWebViewLoading = false;
        if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
            dispatcher->SetEnabled(m_TouchWasEnabled);
        throw;
    }
}

void Controller::OpenPromoView() {
    // Checked before tracking, so taps made while a view is open or opening are not counted as
    // clicks. It also means that BeginWebView below cannot refuse, which is why its result is not
    // used.
    if (s_IsWebViewLoading)
        return;
    if (Analytics* analytics = GetAnalytics())
        analytics->TrackEvent(MixpanelConstants::EventXPromoClicksHomeScreenIcon);
    Service* service = GetService();
    if (!service || !service->PromoData())
        return;
    // A copy, so that the address does not depend on the service's record while the view opens.
    std::string url = service->PromoData()->PageUrl;
    BeginWebView();
    OpenWebView(url);
}

void Controller::OpenParentsView() {
    // Tracked before any check, so a tap counts even when there is no address or a view is already
    // opening.
    if (Analytics* analytics = GetAnalytics())
        analytics->TrackEvent(MixpanelConstants::EventForParentsClicksHomeScreenIcon);
    ParentsOptions* options = GetParentsOptions();
    std::optional<std::string> url = options ? options->AppUrl() : std::nullopt;
    if (!url || url->empty())
        return;
    if (!BeginWebView())
        return;
    OpenWebView(*url);
}

bool Controller::IsWebViewVisible() {
    Native* native = GetNative();
    return native && native->isWebViewVisible;
}

void Controller::InvokeOnWebViewWillAppear(const std::string&) {
    if (Native* native = GetNative())
        native->isWebViewVisible = true;
    OnWebViewWillAppear();
}

void Controller::InvokeOnWebViewDidDisappear(const std::string& data) {
    // Reloads after an error in the view, or when OnPause put a reload off until now. The flag is
    // cleared first, so one request leads to one reload.
    if (m_ShouldReloadPromoAfterWebViewClose || data == WEB_VIEW_ERROR) {
        m_ShouldReloadPromoAfterWebViewClose = false;
        ReloadPromoContent(true);
    }
    if (Native* native = GetNative())
        native->isWebViewVisible = false;
    OnWebViewDidDisappear();
    // Ends what BeginWebView started: another view may open, and touch returns to its earlier
    // state, which is not necessarily on.
    s_IsWebViewLoading = false;
    if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->SetEnabled(m_TouchWasEnabled);
}

void Controller::OnPause(bool paused) {
    if (m_State != ControllerState::SceneWillAppear && m_State != ControllerState::SceneDidAppear)
        return;
    // Pausing hides the promo and resuming shows it again, or reloads it if it has expired. With a
    // web view open, pausing changes nothing and resuming only notes that a reload is due, which
    // InvokeOnWebViewDidDisappear then carries out as a forced one.
    if (paused) {
        if (!IsWebViewVisible())
            TurnPromoContentOff(false);
    } else if (!IsWebViewVisible()) {
        ReloadPromoContent(false);
    } else {
        m_ShouldReloadPromoAfterWebViewClose = true;
    }
}

void Controller::OnQuit() {
    // From here on Instance no longer makes a controller, so late callers during shutdown do not
    // bring one back.
    s_IsQuitting = true;
}

}  // namespace KavoBiz
