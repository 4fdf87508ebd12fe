/*
 * Slides a tile's button between its laid-out place and a place one button size away, and shows or
 * hides the tile's node with it. TurnOn and TurnOff stop any running slide they replace, then
 * start a SlideRoutine on the shared CoroutineRunner. That routine calls Layout for fresh end
 * points, moves the button frame by frame and settles m_State. m_State is what TurnOn and TurnOff
 * read to choose between sliding, jumping and doing nothing.
 */
#include "business/tiles/content.h"

#include <algorithm>

#include "business/core/coroutine_runner.h"
#include "business/tiles/button.h"
#include "foundation/layout/align.h"
#include "foundation/layout/layout_component.h"
#include "foundation/layout/scale.h"
#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(KavoBiz::ContentAnimationDirection, {{"None", KavoBiz::ContentAnimationDirection::None},
                                                 {"Right", KavoBiz::ContentAnimationDirection::Right},
                                                 {"Down", KavoBiz::ContentAnimationDirection::Down},
                                                 {"Left", KavoBiz::ContentAnimationDirection::Left},
                                                 {"Up", KavoBiz::ContentAnimationDirection::Up}});

namespace KavoBiz {

ENGINE_REGISTER(Content, "KavoBiz.Content");

void Content::Describe(Engine::Schema<Content>& schema) {
    schema.Field("AnimationDirection", &Content::m_AnimationDirection);
    schema.Field("AnimationDuration", &Content::m_AnimationDuration);
    schema.Field("Button", &Content::m_Button);
}

Button* Content::GetButton() {
    if (!m_Button)
        m_Button = GetNode().GetComponentInChildren<Button>(true);
    return m_Button.Get();
}

// A tile already sliding in ignores another animated request, so the slide does not restart; a
// request without animation cuts it short and places the tile at once. A tile that is On is left
// alone.
void Content::TurnOn(bool animated) {
    switch (m_State) {
        case ContentState::Unknown:
        case ContentState::TurnOff:
        case ContentState::Off:
            StopAllAsyncCoroutines();
            StartTurnOnAsyncCoroutine(animated);
            break;
        case ContentState::TurnOn:
            if (!animated) {
                StopAllAsyncCoroutines();
                StartTurnOnAsyncCoroutine(false);
            }
            break;
        case ContentState::On:
            break;
    }
}

void Content::TurnOff(bool animated) {
    ContentState noted = m_State;
    StopAllAsyncCoroutines();
    // Unknown counts as showing, so a first TurnOff can slide. From TurnOff or Off the animation
    // is dropped: a second TurnOff(true) in mid-slide jumps straight to the end.
    bool wasShowing = noted == ContentState::Unknown || noted == ContentState::TurnOn || noted == ContentState::On;
    StartTurnOffAsyncCoroutine(animated && wasShowing);
}

void Content::Clear() {
    StopAllAsyncCoroutines();
    TurnOff(false);
    // Set last, after the turn-off has been started, so that the next TurnOn begins from Unknown.
    m_State = ContentState::Unknown;
}

void Content::Layout() {
    // Must come before the on position is read, since that is taken from wherever the button
    // stands once the layouts have been applied.
    for (KavoLayout::LayoutComponent* layout : GetNode().GetComponentsInChildren<KavoLayout::LayoutComponent>(true))
        layout->Apply();
    Button* button = GetButton();
    if (!button)
        return;
    m_OnPosition = button->GetNode().LocalPosition();
    KavoLayout::Align* align = button->GetAlign();
    if (!align)
        throw Engine::InvalidOperation("KavoBiz.Button needs an Align on its node.");
    Engine::Vector3 size = align->GetBounds().Size();
    // The off place lies opposite to the movement, one button width or height away. With Right, a
    // button 2 wide laid out at x = 3 gets its off place at x = 1 and so moves towards larger x
    // when sliding in. None makes both places equal.
    switch (m_AnimationDirection) {
        case ContentAnimationDirection::None:
            m_OffPosition = m_OnPosition;
            break;
        case ContentAnimationDirection::Right:
            m_OffPosition = m_OnPosition + Engine::Vector3(-1, 0, 0) * size.x;
            break;
        case ContentAnimationDirection::Down:
            m_OffPosition = m_OnPosition + Engine::Vector3(0, 1, 0) * size.y;
            break;
        case ContentAnimationDirection::Left:
            m_OffPosition = m_OnPosition + Engine::Vector3(1, 0, 0) * size.x;
            break;
        case ContentAnimationDirection::Up:
            m_OffPosition = m_OnPosition + Engine::Vector3(0, -1, 0) * size.y;
            break;
    }
}

// Stops only an earlier turn-on; a running turn-off is for the caller to stop, as TurnOn does.
// Without a CoroutineRunner nothing starts and the state stays as it was.
void Content::StartTurnOnAsyncCoroutine(bool animated) {
    StopTurnOnAsyncCoroutine();
    if (CoroutineRunner* host = CoroutineRunner::Instance())
        m_TurnOnAsyncCoroutine = host->StartRoutine(TurnOnAsync(animated));
}

void Content::StartTurnOffAsyncCoroutine(bool animated) {
    StopTurnOffAsyncCoroutine();
    if (CoroutineRunner* host = CoroutineRunner::Instance())
        m_TurnOffAsyncCoroutine = host->StartRoutine(TurnOffAsync(animated));
}

void Content::StopTurnOnAsyncCoroutine() {
    if (m_TurnOnAsyncCoroutine)
        Engine::Routines::Stop(m_TurnOnAsyncCoroutine);
    // Emptied so that another stop has nothing left to act on.
    m_TurnOnAsyncCoroutine = {};
}

void Content::StopTurnOffAsyncCoroutine() {
    if (m_TurnOffAsyncCoroutine)
        Engine::Routines::Stop(m_TurnOffAsyncCoroutine);
    m_TurnOffAsyncCoroutine = {};
}

// Leaves m_State and the button's position as the slide left them, so its callers here follow it
// with a new slide.
void Content::StopAllAsyncCoroutines() {
    StopTurnOnAsyncCoroutine();
    StopTurnOffAsyncCoroutine();
}

Engine::Routine Content::TurnOnAsync(bool animated) {
    return SlideRoutine(Engine::Ref<Content>(this), true, animated);
}

Engine::Routine Content::TurnOffAsync(bool animated) {
    return SlideRoutine(Engine::Ref<Content>(this), false, animated);
}

void Content::SetButtonEnabled(bool enabled) {
    if (Button* button = GetButton())
        button->SetEnabled(enabled);
}

// Sliding in shows the tile first and enables its button at the end; sliding out disables the button first and
// hides the tile at the end. In eases out, out eases in.
Engine::Routine Content::SlideRoutine(Engine::Ref<Content> self, bool in, bool animated) {
    self->m_State = in ? ContentState::TurnOn : ContentState::TurnOff;
    if (!in)
        self->SetButtonEnabled(false);
    // The end points are worked out anew for every slide, so changes to the layout or the
    // direction take effect at the next one.
    self->Layout();
    Engine::Vector3 start = in ? self->m_OffPosition : self->m_OnPosition;
    Engine::Vector3 target = in ? self->m_OnPosition : self->m_OffPosition;
    float duration = self->m_AnimationDuration;
    // Shown only after Layout, so the positions are known by the time the node becomes active.
    if (in)
        self->GetNode().SetActive(true);
    // With no animation, a duration of 0 or less, or no button, the loop is skipped and the
    // routine runs to its end without waiting for a frame.
    if (animated && duration > 0 && self->GetButton()) {
        float elapsed = 0;
        while (elapsed < duration) {
            elapsed += Engine::Time::DeltaTime();
            // The last step usually overshoots, hence the clamp: with a duration of 0.25 and
            // frames of 0.1, t runs 0.4, 0.8 and then 1 instead of 1.2.
            float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
            Engine::Vector3 position =
                in ? KavoEasing::Cubic::EaseOut(start, target, t) : KavoEasing::Cubic::EaseIn(start, target, t);
            self->GetButton()->GetNode().SetLocalPosition(position);
            co_await Engine::NextFrame();
            // The tile can be destroyed during the wait, and the weak reference then reads as
            // empty; going on would use a tile that is gone.
            if (!self)
                co_return;
        }
    }
    if (in)
        self->SetButtonEnabled(true);
    // Places the button exactly on the target, which is also the only move when the loop was
    // skipped.
    if (Button* placed = self->GetButton())
        placed->GetNode().SetLocalPosition(target);
    // Settled before the node is deactivated, so code that runs on deactivation already sees Off.
    self->m_State = in ? ContentState::On : ContentState::Off;
    if (!in)
        self->GetNode().SetActive(false);
}

}  // namespace KavoBiz
