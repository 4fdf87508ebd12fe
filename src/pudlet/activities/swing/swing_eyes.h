#pragma once

#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/swing/swing_eye_state.h"

namespace Engine {
template <class T>
class Schema;
class Collider2D;
}  // namespace Engine

namespace Pudlet::Swing {

class SwingEye;

/// A group of eyes in one bush: the seat coming into the group's trigger brings them all up, and they all go down
/// together 5 s after the last of them came up and the seat was last seen.
class SwingEyes final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SwingEyes>& schema);

    static constexpr float TIMEOUT = 5;  // real s

    float Timestamp = 0;

    const std::vector<Engine::Ref<SwingEye>>& Eyes();
    /// Every eye of the group is in that state (true for none).
    bool IsStateOfAllEyes(SwingEyeState state);

private:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    Engine::Routine TimeoutAsync();

    std::vector<Engine::Ref<SwingEye>> m_Eyes;
    bool m_EyesGathered = false;
};

}  // namespace Pudlet::Swing
