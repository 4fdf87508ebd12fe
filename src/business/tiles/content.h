#pragma once

#include <cstdint>

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

class Button;

enum class ContentState : int32_t { Unknown = 0, TurnOn = 1, On = 2, TurnOff = 3, Off = 4 };

/// The direction in which a tile moves while it slides in.
enum class ContentAnimationDirection : int32_t { None = 0, Right = 1, Down = 2, Left = 3, Up = 4 };

/// A home-screen tile: a tappable picture that slides in from beside its laid-out place when turned on and out
/// again when turned off.
class Content final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Content>& schema);

    ContentAnimationDirection AnimationDirection() const { return m_AnimationDirection; }
    void SetAnimationDirection(ContentAnimationDirection direction) { m_AnimationDirection = direction; }
    float AnimationDuration() const { return m_AnimationDuration; }
    void SetAnimationDuration(float seconds) { m_AnimationDuration = seconds; }
    Button* GetButton();

    ContentState State() const { return m_State; }
    Engine::Vector3 OnPosition() const { return m_OnPosition; }
    Engine::Vector3 OffPosition() const { return m_OffPosition; }

    void TurnOn(bool animated);
    void TurnOff(bool animated);
    /// Placed off at once, then Unknown.
    void Clear();
    /// Recomputes the on and off positions from the layout.
    void Layout();

    void StartTurnOnAsyncCoroutine(bool animated);
    void StartTurnOffAsyncCoroutine(bool animated);
    void StopTurnOnAsyncCoroutine();
    void StopTurnOffAsyncCoroutine();
    void StopAllAsyncCoroutines();

    virtual Engine::Routine TurnOnAsync(bool animated);
    virtual Engine::Routine TurnOffAsync(bool animated);

private:
    // Routines run on the module's host; they reach the tile through a weak reference.
    static Engine::Routine SlideRoutine(Engine::Ref<Content> self, bool in, bool animated);
    void SetButtonEnabled(bool enabled);

    ContentAnimationDirection m_AnimationDirection = ContentAnimationDirection::None;
    float m_AnimationDuration = 0.0f;  // seconds
    Engine::Ref<Button> m_Button;
    Engine::RoutineHandle m_TurnOnAsyncCoroutine;
    Engine::RoutineHandle m_TurnOffAsyncCoroutine;
    Engine::Vector3 m_OnPosition{0.0f};
    Engine::Vector3 m_OffPosition{0.0f};
    ContentState m_State = ContentState::Unknown;
};

}  // namespace KavoBiz
