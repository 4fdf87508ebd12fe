/*
 * Steps a Toggle from different sources: a socket gaining or losing a piece, a passive touch, or
 * the angle of a rotatable. The socket and touch triggers subscribe in OnEnable and drop the
 * subscription in OnDisable, while the rotation trigger polls in OnUpdate. Each path ends in
 * ToggleNext and does nothing when its toggle is missing.
 */
#include "playset/rigs/toggles/toggle_triggers.h"

#include <cmath>

#include "platform/scene/cached_lookup.h"
#include "playset/motion/passive_touch_sensor.h"
#include "playset/motion/rotatable.h"
#include "playset/rigs/toggles/toggle.h"

namespace KavoPlayset::Toggles {

ENGINE_REGISTER(ToggleOnAttach, "KavoPlayset.Toggles.ToggleOnAttach");
ENGINE_REGISTER(ToggleOnAttachAndDetach, "KavoPlayset.Toggles.ToggleOnAttachAndDetach");
ENGINE_REGISTER(ToggleOnPassiveTouch, "KavoPlayset.Toggles.ToggleOnPassiveTouch");
ENGINE_REGISTER(ToggleWithRotation, "KavoPlayset.Toggles.ToggleWithRotation");

namespace {

void Step(Toggle* toggle) {
    if (toggle)
        toggle->ToggleNext();
}

}  // namespace

// On attach, and on attach and detach

void SocketToggleTrigger::OnEnable() {
    m_Attach.Subscribe(m_Socket.Get(), &Sockets::Socket::OnDidAttach, this, &SocketToggleTrigger::OnChange);
    // Both events share one handler, so an attach and a later detach advance the toggle by two
    // steps.
    if (m_OnDetach)
        m_Detach.Subscribe(m_Socket.Get(), &Sockets::Socket::OnDidDetach, this, &SocketToggleTrigger::OnChange);
}

void SocketToggleTrigger::OnDisable() {
    m_Attach.Unsubscribe();
    m_Detach.Unsubscribe();
}

void SocketToggleTrigger::OnChange(Sockets::Socket&, Sockets::ISocketable&) {
    Step(m_Toggle.Get());
}

void ToggleOnAttach::Describe(Engine::Schema<ToggleOnAttach>& schema) {
    DescribeFields(schema);
}

void ToggleOnAttachAndDetach::Describe(Engine::Schema<ToggleOnAttachAndDetach>& schema) {
    DescribeFields(schema);
}

// On a passive touch

void ToggleOnPassiveTouch::Describe(Engine::Schema<ToggleOnPassiveTouch>& schema) {
    schema.Field("m_Toggle", &ToggleOnPassiveTouch::m_Toggle);
    schema.Field("m_Sensor", &ToggleOnPassiveTouch::m_Sensor);
}

Toggle* ToggleOnPassiveTouch::GetToggle() {
    return Engine::CachedOnNode(m_Toggle, GetNode());
}

Core::PassiveTouchSensor* ToggleOnPassiveTouch::Sensor() {
    return Engine::CachedOnNode(m_Sensor, GetNode());
}

void ToggleOnPassiveTouch::OnEnable() {
    // Drops an earlier subscription first, so that one touch cannot step the toggle twice.
    Unsubscribe();
    Core::PassiveTouchSensor* sensor = Sensor();
    if (!sensor)
        return;
    // Kept for Unsubscribe, so the connection is dropped on the sensor that issued it even if
    // m_Sensor has come to refer to another.
    m_ListenedSensor = sensor;
    m_Connection = sensor->OnTrigger.Subscribe(this, &ToggleOnPassiveTouch::OnTouch);
}

void ToggleOnPassiveTouch::OnDisable() {
    Unsubscribe();
}

void ToggleOnPassiveTouch::Unsubscribe() {
    if (Core::PassiveTouchSensor* sensor = m_ListenedSensor.Get())
        sensor->OnTrigger.Unsubscribe(m_Connection);
    m_ListenedSensor.Reset();
}

void ToggleOnPassiveTouch::OnTouch() {
    // The toggle is resolved at each touch, whereas the sensor is resolved once per enable.
    Step(GetToggle());
}

// With rotation

void ToggleWithRotation::Describe(Engine::Schema<ToggleWithRotation>& schema) {
    schema.Field("m_Toggle", &ToggleWithRotation::m_Toggle);
    schema.Field("m_Rotatable", &ToggleWithRotation::m_Rotatable);
    schema.Field("m_RotationInterval", &ToggleWithRotation::m_RotationInterval);
}

void ToggleWithRotation::Reset() {
    m_RotationInterval = 0.0f;
}

void ToggleWithRotation::OnUpdate() {
    Core::Rotatable* rotatable = m_Rotatable.Get();
    Toggle* toggle = m_Toggle.Get();
    if (!rotatable || !toggle)
        return;
    // fmod keeps the dividend's sign, so a negative angle steps only on an exact multiple; an interval of 0 gives
    // NaN, whose floor is never 0, and the toggle never steps.
    float remainder = std::fmod(rotatable->Degrees(), m_RotationInterval);
    // With an interval of 90, an angle of 180.4 leaves 0.4 and steps, while 181 leaves 1 and does
    // not. The test keeps no memory of the last step, so an angle resting at 180.4 steps the
    // toggle every frame.
    if (std::floor(remainder) == 0.0f)
        toggle->ToggleNext();
}

}  // namespace KavoPlayset::Toggles
