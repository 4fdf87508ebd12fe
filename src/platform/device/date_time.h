#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

/// A moment on the calendar, to the millisecond.
struct DateTime {
    int Year = 1970;
    int Month = 1;  // 1 to 12
    int Day = 1;    // 1 to 31
    int Hour = 0;   // 0 to 23
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;

    /// Milliseconds since 1970-01-01 00:00, counting this date as if it were UTC.
    int64_t ToUnixMilliseconds() const;
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    bool operator==(const DateTime&) const = default;
};

/// Where the date and time of day come from; replaced from outside so that a script always gives one run.
class DateClock {
public:
    virtual ~DateClock() = default;
    virtual DateTime UtcNow() = 0;
    virtual DateTime LocalNow() = 0;
};

/// The calendar date and time of day, in UTC and in the user's time zone. Game time is in Time.
class Dates {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    /// Replaces the clock; none puts the system's back.
    static void SetClock(std::shared_ptr<DateClock> clock);
};

}  // namespace Engine
