/*
 * Turns a time of day into the rotation of two clock hands at each update. OnUpdate takes the
 * fixed text when ParseTime can read it and the local time otherwise, then writes the angles from
 * the two static helpers to whichever hand nodes are set. The text is parsed anew each time, so a
 * changed SpecificTime shows at the next update.
 */
#include "pudlet/world/clock.h"

#include <cstdio>

#include "foundation/data/date_time_util.h"
#include "platform/device/date_time.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"

namespace Pudlet::World {

ENGINE_REGISTER(Clock, "Pudlet.World.Clock");

constexpr float DEGREES_PER_HOUR = 30.0f;
constexpr float DEGREES_PER_MINUTE = 6.0f;
constexpr float HOURS_ON_THE_DIAL = 12.0f;

void Clock::Describe(Engine::Schema<Clock>& schema) {
    schema.Field("m_HourHandObject", &Clock::m_HourHandObject);
    schema.Field("m_MinuteHandObject", &Clock::m_MinuteHandObject);
    schema.Field("m_SpecificTime", &Clock::m_SpecificTime);
}

float Clock::HourHandAngle(int hour, int minute, int second) {
    float minutes = static_cast<float>(minute) + static_cast<float>(second) / 60.0f;
    // Repeat folds the 24-hour value onto the dial: 15:30:00 gives 15.5, then 3.5, and the hand
    // stands at -105 degrees.
    float hours = Engine::Math::Repeat(static_cast<float>(hour) + minutes / 60.0f, HOURS_ON_THE_DIAL);
    return -DEGREES_PER_HOUR * hours;
}

float Clock::MinuteHandAngle(int minute, int second) {
    return -DEGREES_PER_MINUTE * (static_cast<float>(minute) + static_cast<float>(second) / 60.0f);
}

bool Clock::ParseTime(const std::string& text, Engine::DateTime& time) {
    if (KavoUtils::DateTimeUtil::TryParse(text, time))
        return true;
    // A bare time of day, "15:30" or "3:30:00".
    int hour = 0, minute = 0, second = 0;
    char end = 0;
    // The last conversion catches a character after the seconds: "3:30:00x" fills four values and
    // is refused below, while "15:30" fills two.
    int read = std::sscanf(text.c_str(), "%d:%d:%d%c", &hour, &minute, &second, &end);
    if (read != 2 && read != 3)
        return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    // A bare time of day carries no date, so the other fields take their defaults.
    time = Engine::DateTime{};
    time.Hour = hour;
    time.Minute = minute;
    time.Second = read == 3 ? second : 0;
    return true;
}

void Clock::OnUpdate() {
    Engine::DateTime t;
    // An unreadable fixed time shows the current time instead.
    if (m_SpecificTime.empty() || !ParseTime(m_SpecificTime, t))
        t = Engine::Dates::LocalNow();
    if (Engine::Node* hour = m_HourHandObject.Get())
        hour->SetLocalEulerAngles({0, 0, HourHandAngle(t.Hour, t.Minute, t.Second)});
    if (Engine::Node* minute = m_MinuteHandObject.Get())
        minute->SetLocalEulerAngles({0, 0, MinuteHandAngle(t.Minute, t.Second)});
}

}  // namespace Pudlet::World
