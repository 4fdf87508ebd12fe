#pragma once

#include <string>

#include "business/analytics/analytics_observer.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoApp::Analytics {

/// Adds the scene in which the child left the app to the "App Exit" event.
class AppExitObserver final : public Engine::Component, public KavoBiz::IAnalyticsObserver {
public:
    static void Describe(Engine::Schema<AppExitObserver>& schema);
    static constexpr const char* Key = "Scene";

    int Priority() const override { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    void OnTrackEvent(const std::string& eventName, KavoBiz::EventInfo& eventInfo) override;

private:
    int32_t m_Priority = 0;
};

}  // namespace KavoApp::Analytics
