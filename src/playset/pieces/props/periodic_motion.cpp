/*
 * Drives three looping motions from one kind of sine: height, angle and stretch scale. Each driver
 * joins the SpotManager while enabled; an UpdateDriver call evaluates the wave at the frame
 * counter, writes the result to the body and moves the counter one step, so time is counted in
 * updates, not seconds. Bob and stretch add the wave to a base read from the body, while rotation
 * sets the angle outright. EnableBob and EnableStretch restart the counter; EnableRotation keeps
 * it.
 */
#include "playset/pieces/props/periodic_motion.h"

#include <cmath>

#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/stretchable.h"

namespace KavoPlayset::Spots::PeriodicMotion {

ENGINE_REGISTER(Utils::SineWave, "KavoPlayset.Spots.PeriodicMotion.Utils.SineWave");
ENGINE_REGISTER(PeriodicBobDriver, "KavoPlayset.Spots.PeriodicMotion.PeriodicBobDriver");
ENGINE_REGISTER(PeriodicRotationDriver, "KavoPlayset.Spots.PeriodicMotion.PeriodicRotationDriver");
ENGINE_REGISTER(PeriodicStretchDriver, "KavoPlayset.Spots.PeriodicMotion.PeriodicStretchDriver");

namespace {

using Engine::Math::TWO_PI;

// Both sides are cast first, since integer division would drop the fraction. Frame 30 gives 0.25.
float PeriodTime(int frame) {
    return static_cast<float>(frame) / static_cast<float>(FRAME_COUNT_PERIOD);
}

// Backwards the counter goes below 0, which the sine accepts: with Phase 0, frame -30 gives the
// opposite of frame 30, so a flipped motion started at 0 sets off the other way.
int NextFrame(int frame, bool backwards) {
    return backwards ? frame - 1 : frame + 1;
}

}  // namespace

// The wave

void Utils::SineWave::Describe(Engine::Schema<SineWave>& schema) {
    schema.Field("Amplitude", &SineWave::Amplitude);
    schema.Field("Frequency", &SineWave::Frequency);
    schema.Field("Phase", &SineWave::Phase);
}

Utils::SineWave::SineWave(float amplitude, float frequency, float phase)
    : Amplitude(amplitude), Frequency(frequency), Phase(phase) {}

// Amplitude 2, Frequency 1 and Phase 0 at x = 0.25 give 2 x sin(pi/2) = 2. A Phase of 0.25 would
// start the wave at that peak instead of at 0.
float Utils::SineWave::Evaluate(float x) const {
    return Amplitude * std::sin((Frequency * x + Phase) * TWO_PI);
}

// Bob

void PeriodicBobDriver::Describe(Engine::Schema<PeriodicBobDriver>& schema) {
    schema.Field("m_StartEnabled", &PeriodicBobDriver::m_StartEnabled);
    schema.Field("m_BobWave", &PeriodicBobDriver::m_BobWave);
    schema.Field("m_Moveable", &PeriodicBobDriver::m_Moveable);
}

Core::Moveable* PeriodicBobDriver::GetMoveable() {
    return Engine::CachedInParent(m_Moveable, GetNode());
}

// The base is read before the start flag is tested, so a bob started later through EnableBob has
// one too. With the flag off, the running state and the counter stay as they were.
void PeriodicBobDriver::OnEnable() {
    if (Core::Moveable* moveable = GetMoveable())
        m_BasePosition = moveable->LocalPosition();
    SpotManager::Join(*this);
    if (!m_StartEnabled)
        return;
    m_FirstFrame = 0;
    m_IsBobEnabled = true;
    m_FlipDirection = false;
}

void PeriodicBobDriver::OnDisable() {
    SpotManager::Leave(*this);
}

// Unlike EnableStretch, this does not read the base again; Reset(true) does that.
void PeriodicBobDriver::EnableBob(bool flipDirection) {
    m_FirstFrame = 0;
    m_IsBobEnabled = true;
    m_FlipDirection = flipDirection;
}

// Does not start or stop the bob. A base taken in mid-bob includes the wave's offset at that
// moment.
void PeriodicBobDriver::Reset(bool resetBasePosition) {
    m_FirstFrame = 0;
    Core::Moveable* moveable = GetMoveable();
    if (resetBasePosition && moveable)
        m_BasePosition = moveable->LocalPosition();
}

// While the bob is off or has no body the counter stands still, so the wave resumes without a
// skip.
void PeriodicBobDriver::UpdateDriver() {
    Core::Moveable* moveable = GetMoveable();
    if (!m_IsBobEnabled || !moveable)
        return;
    Engine::Vector2 local = moveable->LocalPosition();
    // Sideways the body goes where it is pushed; only its height follows the wave.
    m_TargetPosition = {local.x, m_BasePosition.y + m_BobWave.Evaluate(PeriodTime(m_FirstFrame))};
    // The velocity is the whole gap to the target, so it also makes up for whatever else moved the
    // body vertically. With the target at 1.5 and the body at 1.2 it is 0.3.
    moveable->SetLocalVelocity({0.0f, m_TargetPosition.y - local.y});
    moveable->ApplyVelocity();
    m_FirstFrame = NextFrame(m_FirstFrame, m_FlipDirection);
}

// Rotation

void PeriodicRotationDriver::Describe(Engine::Schema<PeriodicRotationDriver>& schema) {
    schema.Field("m_StartEnabled", &PeriodicRotationDriver::m_StartEnabled);
    schema.Field("m_RotationWave", &PeriodicRotationDriver::m_RotationWave);
    schema.Field("m_Rotatable", &PeriodicRotationDriver::m_Rotatable);
}

Core::Rotatable* PeriodicRotationDriver::GetRotatable() {
    return Engine::CachedInParent(m_Rotatable, GetNode());
}

// The counter is left alone here, so disabling and enabling the component picks the wave up where
// it stopped.
void PeriodicRotationDriver::OnEnable() {
    SpotManager::Join(*this);
    if (!m_StartEnabled)
        return;
    m_IsRotationEnabled = true;
    m_StartClockwise = false;
}

void PeriodicRotationDriver::OnDisable() {
    SpotManager::Leave(*this);
}

// A changed direction steps the kept counter the other way, so the rotation retraces the angles it
// has just passed.
void PeriodicRotationDriver::EnableRotation(bool flipDirection) {
    m_IsRotationEnabled = true;
    m_StartClockwise = flipDirection;
}

void PeriodicRotationDriver::ResetRotation() {
    m_FirstFrame = 0;
}

void PeriodicRotationDriver::UpdateDriver() {
    Core::Rotatable* rotatable = GetRotatable();
    if (!m_IsRotationEnabled || !rotatable)
        return;
    // The angle does not build on the present one, so a turn made elsewhere is overwritten by the
    // next running update.
    rotatable->SetDegrees(m_RotationWave.Evaluate(PeriodTime(m_FirstFrame)));
    m_FirstFrame = NextFrame(m_FirstFrame, m_StartClockwise);
}

// Stretch

void PeriodicStretchDriver::Describe(Engine::Schema<PeriodicStretchDriver>& schema) {
    schema.Field("m_StartEnabled", &PeriodicStretchDriver::m_StartEnabled);
    schema.Field("m_StretchWave", &PeriodicStretchDriver::m_StretchWave);
    schema.Field("m_Stretchable", &PeriodicStretchDriver::m_Stretchable);
}

Core::Stretchable* PeriodicStretchDriver::GetStretchable() {
    return Engine::CachedInParent(m_Stretchable, GetNode());
}

// The base is stored even when the stretch does not start, so that ResetStretch has a scale to
// restore.
void PeriodicStretchDriver::OnEnable() {
    if (Core::Stretchable* stretchable = GetStretchable())
        m_BaseStretchScale = stretchable->StretchScale();
    SpotManager::Join(*this);
    if (m_StartEnabled)
        EnableStretch(false);
}

void PeriodicStretchDriver::OnDisable() {
    SpotManager::Leave(*this);
}

// During a running stretch the present scale includes the wave's offset, which then becomes part
// of the new base. Calling ResetStretch first puts the old base back.
void PeriodicStretchDriver::EnableStretch(bool flipDirection) {
    m_FirstFrame = 0;
    if (Core::Stretchable* stretchable = GetStretchable())
        m_BaseStretchScale = stretchable->StretchScale();
    m_IsStretchEnabled = true;
    m_FlipDirection = flipDirection;
}

// Does not stop the wave: if it is running, it goes on from frame 0 at the next update.
void PeriodicStretchDriver::ResetStretch() {
    m_FirstFrame = 0;
    if (Core::Stretchable* stretchable = GetStretchable())
        stretchable->SetStretchScale(m_BaseStretchScale);
}

void PeriodicStretchDriver::UpdateDriver() {
    Core::Stretchable* stretchable = GetStretchable();
    if (!m_IsStretchEnabled || !stretchable)
        return;
    // The wave is added to the stored base, not to the present scale, or the offsets would pile up
    // from update to update. Base 1 and a wave value of 0.2 give 1.2.
    stretchable->SetStretchScale(m_BaseStretchScale + m_StretchWave.Evaluate(PeriodTime(m_FirstFrame)));
    m_FirstFrame = NextFrame(m_FirstFrame, m_FlipDirection);
}

}  // namespace KavoPlayset::Spots::PeriodicMotion
