#pragma once

#include <vector>

#include "platform/scene/schema.h"

namespace KavoPlayset::Time {

/// The scene's time of day; every scene starts at day.
enum class TimeState { Day = 0, Night = 1 };

/// Told each time the scene's time of day is set, also to the state it already had.
class ITimeStateListener {
public:
    virtual ~ITimeStateListener() = default;
    virtual void TimeStateChanged(TimeState timeState) = 0;
};

}  // namespace KavoPlayset::Time

ENGINE_ENUM(KavoPlayset::Time::TimeState,
            {{"Day", KavoPlayset::Time::TimeState::Day}, {"Night", KavoPlayset::Time::TimeState::Night}});
