/*
 * Swings the node's z angle along a sine from a routine that Trigger starts. The jiggling flag
 * ties the parts together: Trigger refuses a second run while it is set, and Stop acts only then.
 * Both endings write back the angle stored at the start and clear the flag.
 */
#include "foundation/behaviours/jiggle_rotation_behaviour.h"

#include <cmath>

#include "foundation/math/math_util.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"

namespace KavoUtils {

ENGINE_REGISTER(JiggleRotationBehaviour, "KavoUtils.JiggleRotationBehaviour");

constexpr float FULL_TURN = 360.0f;  // degrees

void JiggleRotationBehaviour::Describe(Engine::Schema<JiggleRotationBehaviour>& schema) {
    schema.Field("m_Duration", &JiggleRotationBehaviour::m_Duration);
    schema.Field("m_SwingAngle", &JiggleRotationBehaviour::m_SwingAngle);
    schema.Field("m_Oscillations", &JiggleRotationBehaviour::m_Oscillations);
}

void JiggleRotationBehaviour::Reset() {
    m_Duration = 0.75f;
    m_SwingAngle = 5.0f;
    m_Oscillations = 6;
}

float JiggleRotationBehaviour::Rotation() const {
    return GetNode().LocalEulerAngles().z;
}

void JiggleRotationBehaviour::SetRotation(float degrees) {
    Engine::Vector3 angles = GetNode().LocalEulerAngles();
    angles.z = degrees;
    GetNode().SetLocalEulerAngles(angles);
}

void JiggleRotationBehaviour::Trigger() {
    if (IsJiggling())
        return;
    StartRoutine(JiggleAsync());
}

void JiggleRotationBehaviour::Stop() {
    // Without a run the stored start angle is stale or still zero, and writing it would turn the
    // node.
    if (!IsJiggling())
        return;
    StopAllRoutines();
    SetRotation(m_JiggleStartRotation);
    SetIsJiggling(false);
}

void JiggleRotationBehaviour::OnDisable() {
    // Keeps a node disabled in mid-swing from staying tilted with the flag set, which would block
    // later triggers.
    Stop();
}

Engine::Routine JiggleRotationBehaviour::JiggleAsync() {
    SetIsJiggling(true);
    m_JiggleStartRotation = Rotation();
    float start = Engine::Time::Now();
    float end = start + Duration();
    while (Engine::Time::Now() < end) {
        // Six half-waves in 0.75 seconds last 0.125 each: at 0.0625 seconds the sine is 1 and the
        // swing +5 degrees, at 0.1875 it is -5.
        float swing = std::sin((Engine::Time::Now() - start) / Duration() * static_cast<float>(Oscillations()) *
                               Engine::Math::PI);
        SetRotation(MathUtil::WrappedPeriodic(SwingAngle() * swing + m_JiggleStartRotation, FULL_TURN));
        co_await Engine::NextFrame();
    }
    SetRotation(m_JiggleStartRotation);
    SetIsJiggling(false);
}

}  // namespace KavoUtils
