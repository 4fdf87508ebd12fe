/*
 * Counts launches, times stretches of use and lets observers add to events before Facade sends
 * them. Init makes the single instance, reports the launch and starts timing the exit event; after
 * that a pause sends that event and a resume starts timing the next stretch. Events given to
 * TrackEvent pass the observers first, while the start event goes straight to Facade. All the
 * state is static, so the launch is counted and reported even when the instance could not be made.
 */
#include "business/analytics/analytics_controller.h"

#include <algorithm>

#include "business/analytics/analytics_observer.h"
#include "business/core/debug_context.h"
#include "business/facade.h"
#include "content/navigation/scene_controller.h"
#include "content/navigation/scene_navigator.h"
#include "content/resources/resource_reference.h"
#include "content/resources/resource_reference_loader.h"
#include "platform/assets/template.h"
#include "platform/core/log.h"
#include "platform/device/date_time.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"

namespace KavoBiz {

ENGINE_REGISTER(AnalyticsController, "KavoBiz.AnalyticsController");

void AnalyticsController::Describe(Engine::Schema<AnalyticsController>&) {}

void AnalyticsController::Init(const std::shared_ptr<KavoCore::Resources::ResourceReference>& reference) {
    CreateInstance(reference);
    TrackEventAppStarted();
    TimeEventAppExit();
}

void AnalyticsController::CreateInstance(const std::shared_ptr<KavoCore::Resources::ResourceReference>& reference) {
    // A repeat keeps the living instance, and once OnQuit has run no new one is made during the
    // close.
    if (s_DidQuit || s_Instance)
        return;
    auto request = KavoCore::Resources::ResourceReferenceLoader::Load<Engine::Template>(reference.get());
    if (!request->Error().empty()) {
        Engine::Log::Write(Engine::LogType::Error, DebugContext::KavoBiz(), "{0}", {request->Error()});
        return;
    }
    auto source = request->As<Engine::Template>();
    if (!source)
        return;
    Engine::Node& clone = source->Instantiate();
    clone.SetName(source->Name());
    clone.MakePersistent();
    s_Instance = clone.GetComponent<AnalyticsController>();
}

int32_t AnalyticsController::AppInstallTime() {
    // 0 doubles as the mark for "not recorded yet".
    int32_t recorded = Engine::Preferences::GetInt(PREF_APP_INSTALL_TIME, 0);
    if (recorded != 0)
        return recorded;
    // Cut to whole seconds: 1700000000999 ms is kept as 1700000000.
    int64_t seconds = Engine::Dates::UtcNow().ToUnixMilliseconds() / 1000;
    auto now = static_cast<int32_t>(seconds);
    // Not saved here; at start-up the Save in SetAppLaunchCounter follows straight after.
    Engine::Preferences::SetInt(PREF_APP_INSTALL_TIME, now);
    return now;
}

int32_t AnalyticsController::AppLaunchCounter() {
    return Engine::Preferences::GetInt(PREF_NUMBER_OF_LAUNCHES, 0);
}

// Saved at once, so the count does not depend on the app closing in good order.
void AnalyticsController::SetAppLaunchCounter(int32_t count) {
    Engine::Preferences::SetInt(PREF_NUMBER_OF_LAUNCHES, count);
    Engine::Preferences::Save();
}

// With the key gone AppLaunchCounter reads 0, so the next start reports 1.
void AnalyticsController::ResetLaunchCounter() {
    Engine::Preferences::Delete(PREF_NUMBER_OF_LAUNCHES);
}

void AnalyticsController::TrackEventAppStarted() {
    // Called for its side effect: the first start records the install time.
    AppInstallTime();
    // Raised before the event is built, so the very first launch is reported as 1 and not 0.
    SetAppLaunchCounter(AppLaunchCounter() + 1);
    EventInfo properties{{MixPanelPropertyNumberOfLaunchesCountKey, int64_t{AppLaunchCounter()}}};
    Facade::TrackEvent(APP_STARTED, &properties);
}

void AnalyticsController::TimeEventAppExit() {
    Facade::TimeEvent(APP_EXIT);
}

// Keeps the bare pointer without owning it, so an observer must be removed before it is destroyed.
// One added twice is called twice per event, and RemoveObserver takes out one entry at a time.
void AnalyticsController::AddObserver(IAnalyticsObserver* observer) {
    s_Observers.push_back(observer);
}

void AnalyticsController::RemoveObserver(IAnalyticsObserver* observer) {
    auto found = std::find(s_Observers.begin(), s_Observers.end(), observer);
    if (found != s_Observers.end())
        s_Observers.erase(found);
}

// Gathers the list anew for each event, from the instance's node, the current scene's node and the
// registered observers, so components that come and go with a scene are followed. An observer
// found on those nodes needs no AddObserver; registering it too would list it twice.
std::vector<IAnalyticsObserver*> AnalyticsController::CollectEventInfoFromAnalyticsObservers() {
    std::vector<IAnalyticsObserver*> observers;
    if (s_Instance)
        s_Instance->GetNode().GetComponentsInChildren<IAnalyticsObserver>(false).swap(observers);
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    if (KavoNavigation::SceneController* current = navigator ? navigator->CurrentSceneController() : nullptr)
        for (IAnalyticsObserver* observer : current->GetNode().GetComponentsInChildren<IAnalyticsObserver>(false))
            observers.push_back(observer);
    observers.insert(observers.end(), s_Observers.begin(), s_Observers.end());
    // The lowest Priority runs first, so the highest sees what the others added. Ties keep the
    // order of gathering: priorities 2, 0, 2 run as 0, then the first 2, then the second.
    std::stable_sort(observers.begin(), observers.end(),
                     [](IAnalyticsObserver* a, IAnalyticsObserver* b) { return a->Priority() < b->Priority(); });
    return observers;
}

// Observers change eventInfo in place, so the caller's object holds their additions afterwards,
// and the log shows them too. The loop runs over its own list: an observer added or removed
// meanwhile counts from the next event.
void AnalyticsController::TrackEvent(const std::string& eventName, EventInfo& eventInfo) {
    for (IAnalyticsObserver* observer : CollectEventInfoFromAnalyticsObservers())
        observer->OnTrackEvent(eventName, eventInfo);
    Facade::TrackEvent(eventName, &eventInfo);
    PrintEvent(eventName, eventInfo);
}

void AnalyticsController::PrintEvent(const std::string& eventName, const EventInfo& eventInfo) {
    const Engine::Object* context = DebugContext::KavoBiz();
    Engine::Log::Write(Engine::LogType::Log, context, "Analytics - eventName: {0}", {eventName});
    for (const auto& [key, value] : eventInfo)
        Engine::Log::Write(Engine::LogType::Log, context, "{0} : {1}", {key, ToText(value)});
}

// A pause ends the stretch timed since the start or the last resume. Closing comes through here as
// well, since App::Close pauses before it quits, so the last stretch is also sent.
void AnalyticsController::OnPause(bool paused) {
    if (paused) {
        EventInfo properties;
        TrackEvent(APP_EXIT, properties);
    } else {
        TimeEventAppExit();
    }
}

void AnalyticsController::OnQuit() {
    // Stays set for the rest of the process; CreateInstance checks it.
    s_DidQuit = true;
}

}  // namespace KavoBiz
