#pragma once

#include <memory>
#include <optional>
#include <string>

#include "business/analytics/event_info.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
class WebRequest;
}  // namespace Engine

namespace KavoBiz {

/// Hosts the HTTP sender's routines, on the persistent object "Mixpanel Coroutines".
class MixpanelCoroutineRunner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MixpanelCoroutineRunner>& schema);
};

/// The built-in HTTP sender of analytics events: each event becomes one JSON record, Base64 in the query of one
/// GET to the analytics host's track endpoint. No queue, no retries.
class Mixpanel {
public:
    static inline std::string Token;
    static inline std::string DistinctID;
    static inline bool EnableLogging = false;
    static EventInfo& SuperProperties();

    static void SendEvent(const std::string& eventName, const EventInfo* properties = nullptr);
    /// Sends an event record that is already JSON, as the track endpoint takes it.
    static void SendRecord(const std::string& json);
    /// The record that SendEvent sends: throws std::invalid_argument for a property named twice.
    static std::string EventRecord(const std::string& eventName, const EventInfo* properties);
    static std::string EncodeTo64(const std::string& text);
    /// The track address for an encoded record; empty when no analytics host is set.
    static std::string TrackUrl(const std::string& encoded);

    static constexpr const char* HOST_SETTING = "analytics";
    static constexpr const char* API_PATH_FORMAT = "/track/?data={0}";
    static constexpr const char* PREF_DISTINCT_ID = "mixpanel_distinct_id";

private:
    static Engine::Routine SendAsync(std::string url);
    static MixpanelCoroutineRunner* Runner();
    static std::string NewDistinctId();
};

}  // namespace KavoBiz
