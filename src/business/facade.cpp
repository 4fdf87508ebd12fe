/*
 * Passes the app shell's calls on to the controller, its analytics or the service. Calls that need
 * the controller fetch it anew each time and do nothing, or return an empty connection, when there
 * is none. Adding and removing web-view handlers also takes one shared lock, while the app-data
 * hook goes straight to the service without asking for a controller.
 */
#include "business/facade.h"

#include "business/analytics/analytics.h"
#include "business/controller.h"
#include "business/service/service.h"

namespace KavoBiz {

// One mutex serves both web-view events, so adding to one waits for a change to the other.
std::mutex Facade::Lock;

void Facade::OnApplicationStart() {
    if (Controller* controller = Controller::Instance())
        controller->OnApplicationStart();
}

void Facade::OnSceneWillAppear(bool animated) {
    if (Controller* controller = Controller::Instance())
        controller->OnSceneWillAppear(animated);
}

void Facade::OnSceneDidAppear(bool animated) {
    if (Controller* controller = Controller::Instance())
        controller->OnSceneDidAppear(animated);
}

void Facade::OnSceneWillDisappear(bool animated) {
    if (Controller* controller = Controller::Instance())
        controller->OnSceneWillDisappear(animated);
}

void Facade::OnSceneDidDisappear(bool animated) {
    if (Controller* controller = Controller::Instance())
        controller->OnSceneDidDisappear(animated);
}

Engine::Connection Facade::AddOnWebViewWillAppear(std::function<void()> handler) {
    Controller* controller = Controller::Instance();
    // Without a controller the handler is dropped, not kept for later, so the caller would have to
    // add it again.
    if (!controller)
        return {};
    // The controller is fetched before the lock is taken, so Lock is held just for the change to
    // the handlers.
    std::lock_guard guard(Lock);
    return controller->OnWebViewWillAppear.Subscribe(std::move(handler));
}

// The connection has to come from AddOnWebViewWillAppear: the two web-view events are separate
// objects with their own subscriptions.
void Facade::RemoveOnWebViewWillAppear(Engine::Connection connection) {
    Controller* controller = Controller::Instance();
    if (!controller)
        return;
    std::lock_guard guard(Lock);
    controller->OnWebViewWillAppear.Unsubscribe(connection);
}

Engine::Connection Facade::AddOnWebViewDidDisappear(std::function<void()> handler) {
    Controller* controller = Controller::Instance();
    if (!controller)
        return {};
    std::lock_guard guard(Lock);
    return controller->OnWebViewDidDisappear.Subscribe(std::move(handler));
}

void Facade::RemoveOnWebViewDidDisappear(Engine::Connection connection) {
    Controller* controller = Controller::Instance();
    if (!controller)
        return;
    std::lock_guard guard(Lock);
    controller->OnWebViewDidDisappear.Unsubscribe(connection);
}

void Facade::TrackEvent(const std::string& eventName) {
    // A null eventInfo stands for an event without properties; the overload makes the null checks.
    TrackEvent(eventName, nullptr);
}

void Facade::TrackEvent(const std::string& eventName, const EventInfo* eventInfo) {
    Controller* controller = Controller::Instance();
    // Either the controller or its analytics can be absent, and in both cases the event is dropped
    // silently.
    if (Analytics* analytics = controller ? controller->GetAnalytics() : nullptr)
        analytics->TrackEvent(eventName, eventInfo);
}

void Facade::TimeEvent(const std::string& eventName) {
    Controller* controller = Controller::Instance();
    if (Analytics* analytics = controller ? controller->GetAnalytics() : nullptr)
        analytics->TimeEvent(eventName);
}

void Facade::ArchiveEvents() {
    Controller* controller = Controller::Instance();
    if (Analytics* analytics = controller ? controller->GetAnalytics() : nullptr)
        analytics->ArchiveEvents();
}

void Facade::SaveEventInfoToNative(const std::string& eventName, const EventInfo* eventInfo) {
    Controller* controller = Controller::Instance();
    if (Analytics* analytics = controller ? controller->GetAnalytics() : nullptr)
        analytics->SaveEventInfoToNative(eventName, eventInfo);
}

const Facade::FetchAppData& Facade::GetFetchAppDataDelegate() {
    return Service::FetchAppDataDelegate();
}

void Facade::SetFetchAppDataDelegate(FetchAppData hook) {
    Service::SetFetchAppDataDelegate(std::move(hook));
}

}  // namespace KavoBiz
