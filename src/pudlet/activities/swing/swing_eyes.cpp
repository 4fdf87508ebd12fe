/*
 * Raises a group of eyes together when its trigger is entered, then sends them down from a single
 * timeout routine. The group's time stamp is shared by the trigger, which renews it, and the
 * routine, which waits on it. Each eye also keeps its own timer, so it may already be down when
 * the group's runs out.
 */
#include "pudlet/activities/swing/swing_eyes.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/swing/swing_eye.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingEyes, "Pudlet.Swing.SwingEyes");

constexpr const char* TIMEOUT_ROUTINE = "TimeoutAsync";

void SwingEyes::Describe(Engine::Schema<SwingEyes>&) {}

const std::vector<Engine::Ref<SwingEye>>& SwingEyes::Eyes() {
    // A flag, not an empty list, marks the search as done, so a group without eyes is not searched
    // again; eyes added later are not picked up.
    if (!m_EyesGathered) {
        for (SwingEye* eye : GetNode().GetComponentsInChildren<SwingEye>(true))
            m_Eyes.emplace_back(eye);
        m_EyesGathered = true;
    }
    return m_Eyes;
}

bool SwingEyes::IsStateOfAllEyes(SwingEyeState state) {
    for (const auto& eye : Eyes())
        if (eye && eye->State() != state)
            return false;
    return true;
}

void SwingEyes::OnTriggerEnter2D(Engine::Collider2D&) {
    // Renewed before the state test, so coming in again while the eyes are up extends the wait.
    Timestamp = SwingEye::Now();
    if (!IsStateOfAllEyes(SwingEyeState::Hidden))
        return;
    for (const auto& eye : Eyes())
        if (eye)
            eye->Appear(true);
    // The eyes may have sunk by their own timers while an earlier timeout still waits; left
    // running, it would pull the newly raised eyes down too soon.
    StopRoutines(TIMEOUT_ROUTINE);
    StartRoutine(TimeoutAsync(), TIMEOUT_ROUTINE);
}

Engine::Routine SwingEyes::TimeoutAsync() {
    while (!IsStateOfAllEyes(SwingEyeState::Visible)) {
        // Holding the stamp at the present makes the 5 s begin when the last eye is up. Up at 20 s
        // and entered again at 23 s, the group goes down at 28 s.
        Timestamp = SwingEye::Now();
        co_await Engine::NextFrame();
    }
    while (SwingEye::Now() - Timestamp < TIMEOUT)
        co_await Engine::NextFrame();
    for (const auto& eye : Eyes())
        if (eye)
            eye->Disappear(true);
}

}  // namespace Pudlet::Swing
