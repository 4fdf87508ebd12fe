#pragma once

#include <string>

#include "platform/device/date_time.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::World {

/// A clock with an hour and a minute hand that shows the device's local time, or a fixed time.
class Clock : public Engine::Component {
public:
    static void Describe(Engine::Schema<Clock>& schema);

    const std::string& SpecificTime() const { return m_SpecificTime; }
    void SetSpecificTime(std::string time) { m_SpecificTime = std::move(time); }
    /// The hands' angles about z, in degrees, for a time of day.
    static float HourHandAngle(int hour, int minute, int second);
    static float MinuteHandAngle(int minute, int second);
    /// A date-time text, or a bare time of day ("15:30", "3:30:00"); false when it reads as neither.
    static bool ParseTime(const std::string& text, Engine::DateTime& time);

    void Reset() override { m_SpecificTime.clear(); }

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Node> m_HourHandObject;
    Engine::Ref<Engine::Node> m_MinuteHandObject;
    std::string m_SpecificTime;
};

}  // namespace Pudlet::World
