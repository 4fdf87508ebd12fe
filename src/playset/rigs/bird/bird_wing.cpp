/*
 * Turns a wing by a sine beat whose strength eases towards a target, and runs that beat as one
 * part of a rig. The driver joins the rig while enabled and leaves it when disabled; each
 * UpdateDriver call advances the flapper by one frame and then applies the spring. Timing is
 * counted in calls, not seconds, so the beat's speed follows how often the driver is updated.
 */
#include "playset/rigs/bird/bird_wing.h"

#include <algorithm>
#include <cmath>

#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/rigs/rigs/rig_driver.h"

namespace KavoPlayset::Rigs::Bird {

ENGINE_REGISTER(BirdWingFlapper, "KavoPlayset.Rigs.Bird.BirdWingFlapper");
ENGINE_REGISTER(BirdWingDriver, "KavoPlayset.Rigs.Bird.BirdWingDriver");

using Engine::Math::TWO_PI;

void BirdWingFlapper::Describe(Engine::Schema<BirdWingFlapper>& schema) {
    schema.Field("m_Rotatable", &BirdWingFlapper::m_Rotatable);
    schema.Field("m_Amount", &BirdWingFlapper::m_Amount);
    schema.Field("m_TargetAmount", &BirdWingFlapper::m_TargetAmount);
    schema.Field("m_IsInverted", &BirdWingFlapper::m_IsInverted);
    schema.Field("m_AmountResponse", &BirdWingFlapper::m_AmountResponse);
    schema.Field("m_Range", &BirdWingFlapper::m_Range);
    schema.Field("m_Period", &BirdWingFlapper::m_Period);
}

void BirdWingFlapper::SetAmount(float amount) {
    m_Amount = std::clamp(amount, 0.0f, 1.0f);
}

void BirdWingFlapper::SetTargetAmount(float amount) {
    m_TargetAmount = std::clamp(amount, 0.0f, 1.0f);
}

void BirdWingFlapper::SetBeat(float rangeDegrees, int periodFrames, float amountResponse, bool inverted) {
    m_Range = rangeDegrees;
    m_Period = periodFrames;
    m_AmountResponse = amountResponse;
    m_IsInverted = inverted;
}

Core::Rotatable* BirdWingFlapper::GetRotatable() {
    return Engine::CachedInParent(m_Rotatable, GetNode());
}

void BirdWingFlapper::UpdateFlapper() {
    // Closes a fixed share of the remaining gap: from 0 towards 1 with a response of 0.25 the
    // amount goes 0.25, then 0.4375. SetAmount keeps the result in 0..1 even if the response is
    // not.
    SetAmount(m_Amount + m_AmountResponse * (m_TargetAmount - m_Amount));
    // A period left unset (0) would divide by zero: it counts as one frame, so the wing holds the middle of its
    // span.
    int period = std::max(1, m_Period);
    m_FrameCount = (m_FrameCount + 1) % period;
    float beat = std::sin(TWO_PI * static_cast<float>(m_FrameCount) / static_cast<float>(period));
    float side = m_IsInverted ? -1.0f : 1.0f;
    // Adding 1 moves the sine to 0..2, so the wing swings to one side of rest only. With full
    // amount, range 30 and period 4, successive frames from a count of 0 give 60, 30, 0 and 30
    // degrees.
    if (Core::Rotatable* wing = GetRotatable())
        wing->SetDegrees(side * m_Amount * m_Range * (beat + 1.0f));
}

void BirdWingDriver::Describe(Engine::Schema<BirdWingDriver>& schema) {
    schema.Field("m_Flapper", &BirdWingDriver::m_Flapper);
    schema.Field("m_Spring", &BirdWingDriver::m_Spring);
    schema.Field("m_DriverPriority", &BirdWingDriver::m_DriverPriority);
}

// While nothing is found the lookup runs again on the next call, so a flapper added later is still
// picked up.
BirdWingFlapper* BirdWingDriver::GetFlapper() {
    if (!m_Flapper)
        m_Flapper = GetNode().GetComponent<BirdWingFlapper>();
    return m_Flapper.Get();
}

Core::RotationSpring* BirdWingDriver::GetSpring() {
    if (!m_Spring)
        m_Spring = GetNode().GetComponent<Core::RotationSpring>();
    return m_Spring.Get();
}

// Either part may be absent, and the other still runs.
void BirdWingDriver::UpdateDriver() {
    if (BirdWingFlapper* flapper = GetFlapper())
        flapper->UpdateFlapper();
    if (Core::RotationSpring* spring = GetSpring())
        spring->ApplySpring();
}

void BirdWingDriver::OnEnable() {
    RigMembership::Join(*this, m_RigDriver, GetNode());
}

void BirdWingDriver::OnDisable() {
    RigMembership::Leave(*this, m_RigDriver, GetNode());
}

}  // namespace KavoPlayset::Rigs::Bird
