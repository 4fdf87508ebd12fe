#pragma once

#include <optional>
#include <string>

#include "business/analytics/event_info.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

class AnalyticsOptions;
class Native;
class Service;

/// The analytics front of the business module: decides whether analytics is on, picks the native plug-in or the
/// built-in HTTP sender, configures it on first use with the token, a distinct id and the super-properties, and
/// forwards track, time and archive calls.
class Analytics final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Analytics>& schema);

    AnalyticsOptions* Options() const;
    Native* GetNative() const;
    Service* GetService() const;
    std::optional<std::string> MixpanelToken() const;
    std::optional<std::string> MixpanelId() const;
    /// The super-properties: the device block, made on the first read, and the promotion service's entries.
    const EventInfo& MixpanelProperties();

    bool MixpanelInitialized() const { return m_MixpanelInitialized; }
    bool MixpanelNativeInitialized() const { return m_MixpanelNativeInitialized; }

    void TrackEvent(const std::string& eventName, const EventInfo* eventInfo = nullptr);
    void TimeEvent(const std::string& eventName);
    void ArchiveEvents();
    void SaveEventInfoToNative(const std::string& eventName, const EventInfo* eventInfo);
    /// Sets one property; with analytics on, the transport gets the new set at once. With analytics off the
    /// property is only kept: nothing is configured, so no id goes anywhere and no crash reporter starts.
    void SetProperty(const std::string& key, EventValue value);
    void ConfigureMixpanel();

private:
    bool IsOn() const;
    /// The common guard: false when analytics is off; starts the first-use configuration.
    bool BeginCall();
    bool UsesNative() const;
    void AddDeviceBlock();
    Engine::Routine ConfigureAsync();

    bool m_MixpanelInitialized = false;
    bool m_MixpanelNativeInitialized = false;
    EventInfo m_Properties;
};

}  // namespace KavoBiz
