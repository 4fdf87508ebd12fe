#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "business/analytics/event_info.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoCore::Resources {
class ResourceReference;
}

namespace KavoBiz {

class IAnalyticsObserver;

/// The app's analytics object: counts launches, records the install time, sends "App Started", times each
/// stretch of use as "App Exit", and lets observers add properties to the events that pass through it.
class AnalyticsController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AnalyticsController>& schema);

    static constexpr const char* APP_STARTED = "App Started";
    static constexpr const char* APP_EXIT = "App Exit";
    static constexpr const char* PREF_APP_INSTALL_TIME = "appInstallTime";
    static constexpr const char* PREF_NUMBER_OF_LAUNCHES = "numberOfLaunches";
    static constexpr const char* MixPanelPropertyNumberOfLaunchesCountKey = "count";

    /// The start-up entry: makes the object from its template, sends "App Started" and starts timing "App Exit".
    static void Init(const std::shared_ptr<KavoCore::Resources::ResourceReference>& reference);
    static AnalyticsController* Instance() { return s_Instance.Get(); }

    /// Seconds from 1970 (UTC) to the first start, recorded on first read.
    static int32_t AppInstallTime();
    static int32_t AppLaunchCounter();
    static void SetAppLaunchCounter(int32_t count);
    /// Forgets the launch count; the install time stays.
    static void ResetLaunchCounter();

    static void AddObserver(IAnalyticsObserver* observer);
    static void RemoveObserver(IAnalyticsObserver* observer);
    /// Sends the event after the observers have had their say.
    static void TrackEvent(const std::string& eventName, EventInfo& eventInfo);

    static void CreateInstance(const std::shared_ptr<KavoCore::Resources::ResourceReference>& reference);
    static void TrackEventAppStarted();
    static void TimeEventAppExit();

private:
    void OnPause(bool paused) override;
    void OnQuit() override;

    static std::vector<IAnalyticsObserver*> CollectEventInfoFromAnalyticsObservers();
    static void PrintEvent(const std::string& eventName, const EventInfo& eventInfo);

    static inline std::vector<IAnalyticsObserver*> s_Observers;
    static inline Engine::Ref<AnalyticsController> s_Instance;
    static inline bool s_DidQuit = false;
};

}  // namespace KavoBiz
