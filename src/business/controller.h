#pragma once

#include <string>

#include "business/controller_state.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

class Analytics;
class AnalyticsOptions;
class Button;
class Native;
class Parents;
class ParentsOptions;
class Promo;
class Service;
class ServiceOptions;

/// The business module: owns the tiles, the web service, the device bridge and the analytics front, follows the
/// title scene's appear and disappear calls, decides when each tile shows, and switches touch off while a web
/// view is being opened and shown.
class Controller final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Controller>& schema);

    /// The module, made on first use from the built-in template "KavoBiz"; none when it cannot be made or after
    /// the app has quit.
    static Controller* Instance();
    /// The module if it exists, never making one.
    static Controller* Existing() { return s_Instance.Get(); }

    static bool IsQuitting() { return s_IsQuitting; }
    /// True from a tile's request for the web view until the web view reports that it has closed.
    static bool IsWebViewLoading() { return s_IsWebViewLoading; }

    Analytics* GetAnalytics();
    Native* GetNative();
    Parents* GetParents();
    Promo* GetPromo();
    Service* GetService();

    AnalyticsOptions* GetAnalyticsOptions() const;
    ParentsOptions* GetParentsOptions() const;
    ServiceOptions* GetServiceOptions() const;
    /// The preference "forParents" (default 1) is above 0.
    static bool ParentsEnabled();
    /// The preference "kavoNews" (default 1) is above 0.
    static bool PromoEnabled();
    /// More than 120 real seconds since the service's last successful load.
    bool IsExpired();
    static bool IsPlaying();

    ControllerState State() const { return m_State; }
    bool ShouldReloadPromoAfterWebViewClose() const { return m_ShouldReloadPromoAfterWebViewClose; }

    Engine::Event<> OnWebViewWillAppear;
    Engine::Event<> OnWebViewDidDisappear;

    void OnApplicationStart();
    void OnSceneWillAppear(bool animated);
    void OnSceneDidAppear(bool animated);
    void OnSceneWillDisappear(bool animated);
    void OnSceneDidDisappear(bool animated);

    void ReloadPromoContent(bool forceReload);
    void TurnParentsContentOn(bool animated);
    void TurnParentsContentOff(bool animated);
    void TurnPromoContentOn(bool animated);
    void TurnPromoContentOff(bool animated);
    void OpenPromoView();
    void OpenParentsView();

    /// The native web view's reports; data "error" means that the page failed.
    void InvokeOnWebViewWillAppear(const std::string& data);
    void InvokeOnWebViewDidDisappear(const std::string& data);

    static constexpr const char* InstanceResourcePath = "KavoBiz";
    static constexpr const char* OBJECT_NAME = "KavoBiz";
    static constexpr const char* PREF_FOR_PARENTS = "forParents";
    static constexpr const char* PREF_KAVO_NEWS = "kavoNews";
    static constexpr float PROMO_EXPIRY_SECONDS = 120.0f;  // real time
    static constexpr const char* WEB_VIEW_ERROR = "error";

private:
    void OnPause(bool paused) override;
    void OnQuit() override;

    void OnParentsTap(Button& button);
    void OnPromoTap(Button& button);
    void OnParentsComplete(Parents& parents);
    void OnParentsError(Parents& parents);
    void OnPromoComplete(Promo& promo);
    void OnPromoError(Promo& promo);
    void OnServiceComplete(Service& service);
    void OnServiceError(Service& service);

    void ResetAndLoadService();
    /// Marks a web view as requested and switches touch off; false when one is already requested.
    bool BeginWebView();
    void OpenWebView(const std::string& url);
    bool IsWebViewVisible();

    static inline Engine::Ref<Controller> s_Instance;
    static inline bool s_IsQuitting = false;
    static inline bool s_IsWebViewLoading = false;

    Engine::Ref<Analytics> m_Analytics;
    Engine::Ref<Native> m_Native;
    Engine::Ref<Parents> m_Parents;
    Engine::Ref<Promo> m_Promo;
    Engine::Ref<Service> m_Service;
    bool m_TouchWasEnabled = true;
    ControllerState m_State = ControllerState::Unknown;
    bool m_ShouldReloadPromoAfterWebViewClose = false;
};

}  // namespace KavoBiz
