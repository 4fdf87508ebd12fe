#pragma once

#include <string>

#include "business/analytics/event_info.h"

namespace KavoBiz {

/// Adds or changes properties of an event sent through the analytics controller, before it is sent. Observers
/// are called in ascending priority.
class IAnalyticsObserver {
public:
    virtual ~IAnalyticsObserver() = default;
    virtual int Priority() const = 0;
    virtual void OnTrackEvent(const std::string& eventName, EventInfo& eventInfo) = 0;
};

}  // namespace KavoBiz
