#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "business/analytics/event_info.h"
#include "platform/scene/event.h"

namespace KavoBiz {

/// The app shell's only way into the business module. Every call does nothing when the module cannot be made,
/// so the app runs unchanged without it.
class Facade {
public:
    using AppDataCallback = std::function<void(EventValue)>;
    using FetchAppData = std::function<void(AppDataCallback)>;

    static void OnApplicationStart();
    /// The title scene's calls; animated is accepted and not used.
    static void OnSceneWillAppear(bool animated);
    static void OnSceneDidAppear(bool animated);
    static void OnSceneWillDisappear(bool animated);
    static void OnSceneDidDisappear(bool animated);

    /// Handlers of the web view's appearing and going; none when there is no module.
    static Engine::Connection AddOnWebViewWillAppear(std::function<void()> handler);
    static void RemoveOnWebViewWillAppear(Engine::Connection connection);
    static Engine::Connection AddOnWebViewDidDisappear(std::function<void()> handler);
    static void RemoveOnWebViewDidDisappear(Engine::Connection connection);

    static void TrackEvent(const std::string& eventName);
    static void TrackEvent(const std::string& eventName, const EventInfo* eventInfo);
    static void TimeEvent(const std::string& eventName);
    static void ArchiveEvents();
    static void SaveEventInfoToNative(const std::string& eventName, const EventInfo* eventInfo);

    /// The promotion service's app-data hook.
    static const FetchAppData& GetFetchAppDataDelegate();
    static void SetFetchAppDataDelegate(FetchAppData hook);

    /// Guards adding and removing the web-view handlers.
    static std::mutex Lock;
};

}  // namespace KavoBiz
