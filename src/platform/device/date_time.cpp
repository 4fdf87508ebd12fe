/*
 * Turns calendar fields into signed milliseconds since 1970 and back, and tells the current date
 * and time. Both questions to Dates go to one shared clock, s_Clock, which starts as the system's
 * and can be swapped while the program runs.
 */
#include "platform/device/date_time.h"

#include <chrono>
#include <ctime>

namespace Engine {
namespace {

using namespace std::chrono;

class SystemDateClock final : public DateClock {
public:
    DateTime UtcNow() override { return DateTime::FromUnixMilliseconds(NowMilliseconds()); }
    DateTime LocalNow() override {
        // Adds the zone's offset to the UTC count, so that the fields read as local time: two
        // hours east of UTC, tm_gmtoff is 7200 and 7,200,000 ms are added. ToUnixMilliseconds on
        // the result therefore gives the shifted count, not the UTC one.
        int64_t now = NowMilliseconds();
        std::time_t seconds = static_cast<std::time_t>(now / 1000);
        std::tm local{};
        localtime_r(&seconds, &local);
        return DateTime::FromUnixMilliseconds(now + static_cast<int64_t>(local.tm_gmtoff) * 1000);
    }

private:
    static int64_t NowMilliseconds() {
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

std::shared_ptr<DateClock> s_Clock = std::make_shared<SystemDateClock>();

}  // namespace

int64_t DateTime::ToUnixMilliseconds() const {
    sys_days date = year_month_day{year{Year}, month{static_cast<unsigned>(Month)}, day{static_cast<unsigned>(Day)}};
    // The parts are summed as durations, so an hour of 24 carries into the next day's midnight.
    auto time = hours{Hour} + minutes{Minute} + seconds{Second} + milliseconds{Millisecond};
    return duration_cast<milliseconds>(date.time_since_epoch() + time).count();
}

DateTime DateTime::FromUnixMilliseconds(int64_t value) {
    sys_time<milliseconds> moment{milliseconds{value}};
    // Rounds towards the past, which keeps the time of day from going negative before 1970: -1
    // becomes 1969-12-31 23:59:59.999.
    sys_days date = floor<days>(moment);
    year_month_day ymd{date};
    hh_mm_ss<milliseconds> time{moment - date};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

DateTime Dates::UtcNow() {
    return s_Clock->UtcNow();
}

DateTime Dates::LocalNow() {
    return s_Clock->LocalNow();
}

void Dates::SetClock(std::shared_ptr<DateClock> clock) {
    // Keeps s_Clock from ever being null, since UtcNow and LocalNow use it unchecked.
    s_Clock = clock ? std::move(clock) : std::make_shared<SystemDateClock>();
}

}  // namespace Engine
