/*
 * Collects a year of birth from keypad presses and turns it into a pass or a fail. OnStart wires
 * the buttons to Add, which edits the digit list, then calls Recalculate for year, age and status,
 * and Repaint for the slots; a change to the list needs both calls, in that order. A pass reports
 * at once, while a fail first runs the shake routine, which then calls Fail and so Clear. The
 * routines outlive the call that starts them, so they hold a reference to the view and test it
 * again after waiting.
 */
#include "shell/gate/age_verification_parental_lock_view.h"

#include <algorithm>

#include "content/localization/localized_string_reference.h"
#include "foundation/ui/shape_graphics.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/date_time.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/widgets/transition_util.h"

namespace KavoApp {

ENGINE_REGISTER(AgeVerificationParentalLockView, "KavoApp.AgeVerificationParentalLockView");

namespace {

using Self = Engine::Ref<AgeVerificationParentalLockView>;

// A localization key with the English text handed to the lookup as its default.
struct Label {
    const char* Key;
    const char* Default;
};
constexpr Label TITLE{"AgeVerificationParentalLock.Title.Text", "Are you a grown-up?"};
constexpr Label INSTRUCTIONS{"AgeVerificationParentalLock.Instructions.Text", "Please enter your year of birth."};
constexpr Label PRIVACY{"AgeVerificationParentalLock.Privacy.Text",
                        "This information is not stored and is only used for age verification."};

/// A node's horizontal place in its parent: on a canvas, where its layout puts it.
float LocalX(const Engine::Node& node) {
    if (auto* rect = node.GetComponent<Engine::RectTransform>())
        return rect->AnchoredPosition().x;
    return node.LocalPosition().x;
}

// Writes to the same property that LocalX reads, anchored position or local position, so a value
// from one can go to the other. The remaining axes are read back and kept.
void SetLocalX(Engine::Node& node, float x) {
    if (auto* rect = node.GetComponent<Engine::RectTransform>()) {
        Engine::Vector2 anchored = rect->AnchoredPosition();
        rect->SetAnchoredPosition({x, anchored.y});
        return;
    }
    Engine::Vector3 local = node.LocalPosition();
    node.SetLocalPosition({x, local.y, local.z});
}

}  // namespace

// The three action callbacks are not among these fields, so code has to assign them.
void AgeVerificationParentalLockView::Describe(Engine::Schema<AgeVerificationParentalLockView>& schema) {
    schema.Base<View>();
    schema.Field("m_MinAge", &AgeVerificationParentalLockView::m_MinAge);
    schema.Field("m_MaxAge", &AgeVerificationParentalLockView::m_MaxAge);
    schema.Field("m_StringReference", &AgeVerificationParentalLockView::m_StringReference);
    schema.Field("m_ShakeContainer", &AgeVerificationParentalLockView::m_ShakeContainer);
    schema.Field("m_BackspaceButton", &AgeVerificationParentalLockView::m_BackspaceButton);
    schema.Field("m_CancelButton", &AgeVerificationParentalLockView::m_CancelButton);
    schema.Field("m_InstructionText", &AgeVerificationParentalLockView::m_InstructionText);
    schema.Field("m_KeypadButton0", &AgeVerificationParentalLockView::m_KeypadButton0);
    schema.Field("m_KeypadButton1", &AgeVerificationParentalLockView::m_KeypadButton1);
    schema.Field("m_KeypadButton2", &AgeVerificationParentalLockView::m_KeypadButton2);
    schema.Field("m_KeypadButton3", &AgeVerificationParentalLockView::m_KeypadButton3);
    schema.Field("m_KeypadButton4", &AgeVerificationParentalLockView::m_KeypadButton4);
    schema.Field("m_KeypadButton5", &AgeVerificationParentalLockView::m_KeypadButton5);
    schema.Field("m_KeypadButton6", &AgeVerificationParentalLockView::m_KeypadButton6);
    schema.Field("m_KeypadButton7", &AgeVerificationParentalLockView::m_KeypadButton7);
    schema.Field("m_KeypadButton8", &AgeVerificationParentalLockView::m_KeypadButton8);
    schema.Field("m_KeypadButton9", &AgeVerificationParentalLockView::m_KeypadButton9);
    schema.Field("m_PrivacyText", &AgeVerificationParentalLockView::m_PrivacyText);
    schema.Field("m_TitleText", &AgeVerificationParentalLockView::m_TitleText);
    schema.Field("m_YearText0", &AgeVerificationParentalLockView::m_YearText0);
    schema.Field("m_YearText1", &AgeVerificationParentalLockView::m_YearText1);
    schema.Field("m_YearText2", &AgeVerificationParentalLockView::m_YearText2);
    schema.Field("m_YearText3", &AgeVerificationParentalLockView::m_YearText3);
    schema.Field("m_UnhighlightedColor", &AgeVerificationParentalLockView::m_UnhighlightedColor);
}

// Does no range check: the index must be 0 to 9, which KeypadButtonAt ensures before calling.
const Engine::Ref<Engine::Button>& AgeVerificationParentalLockView::KeypadRef(int index) const {
    const Engine::Ref<Engine::Button>* const buttons[10] = {
        &m_KeypadButton0, &m_KeypadButton1, &m_KeypadButton2, &m_KeypadButton3, &m_KeypadButton4,
        &m_KeypadButton5, &m_KeypadButton6, &m_KeypadButton7, &m_KeypadButton8, &m_KeypadButton9};
    return *buttons[index];
}

// Does no range check either; YearTextAt admits only 0 to 3.
const Engine::Ref<Engine::Text>& AgeVerificationParentalLockView::YearRef(int index) const {
    const Engine::Ref<Engine::Text>* const slots[DIGITS] = {&m_YearText0, &m_YearText1, &m_YearText2, &m_YearText3};
    return *slots[index];
}

Engine::Button* AgeVerificationParentalLockView::KeypadButtonAt(int index) const {
    return index >= 0 && index < 10 ? KeypadRef(index).Get() : nullptr;
}

Engine::Text* AgeVerificationParentalLockView::YearTextAt(int index) const {
    return index >= 0 && index < DIGITS ? YearRef(index).Get() : nullptr;
}

// Gives -1 for a slot not filled yet as well as for an index out of range. With 1 and 9 entered,
// index 1 gives 9 and index 2 gives -1.
int AgeVerificationParentalLockView::ValueAt(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_Values.size() ? m_Values[index] : -1;
}

void AgeVerificationParentalLockView::OnStart() {
    Self self(this);
    // Skips a button that is not assigned. The handler holds a reference to the view and tests it
    // at each press, so a press after the view is gone does nothing.
    auto wire = [this, self](Engine::Button* button, int value) {
        if (button)
            button->OnClick.Subscribe(this, [self, value]() {
                if (self)
                    self->Add(value);
            });
    };
    wire(m_BackspaceButton.Get(), BACKSPACE);
    if (Engine::Button* cancel = m_CancelButton.Get())
        cancel->OnClick.Subscribe(this, [self]() {
            if (self)
                self->Cancel();
        });
    for (int digit = 0; digit < 10; ++digit)
        wire(KeypadButtonAt(digit), digit);
    // Bad bounds are only logged here and the view carries on; Recalculate tests them again, since
    // the setters can change them later.
    if (m_MaxAge < m_MinAge || m_MinAge < 0 || m_MaxAge < 0)
        Engine::Log::Error("Invalid MinAge or MaxAge");
    // The slots' own colours have to be read before the Repaint below, which gives filled slots
    // the unhighlighted colour.
    m_HighlightedColors.clear();
    for (int slot = 0; slot < DIGITS; ++slot)
        if (Engine::Text* text = YearTextAt(slot))
            m_HighlightedColors.push_back(text->GetColor());
    Repaint();
}

void AgeVerificationParentalLockView::OnEnable() {
    StartPressedColourUpdate();
}

// Takes a digit from 0 to 9 or BACKSPACE; another value is logged and changes no digit.
void AgeVerificationParentalLockView::Add(int value) {
    Engine::CanvasGroup* group = Group();
    if (group && !group->Interactable())
        return;  // shaking
    if (value >= 0 && value <= 9) {
        // With four digits in place a further digit is ignored, so an outcome is triggered only by
        // the press that completes the year, not by later ones.
        if (m_Values.size() < DIGITS) {
            m_Values.push_back(value);
            Recalculate();
            Repaint();
            // The wrong digits stay on show during the shake, because the list is cleared only
            // when the routine reaches Fail.
            if (m_Status == AgeVerificationStatus::Fail)
                StartRoutine(ShakeAsync(Self(this)));
            else if (m_Status == AgeVerificationStatus::Pass)
                Pass();
        }
    } else if (value == BACKSPACE) {
        // On an empty list this does nothing. Going from four digits to three sets the status back
        // to Unknown.
        if (!m_Values.empty()) {
            m_Values.pop_back();
            Recalculate();
            Repaint();
        }
    } else {
        Engine::Log::Error("Invalid value: {0}", value);
    }
    // The pass action may have switched the view off by now, so the node is checked before another
    // routine is started on it.
    if (GetNode().ActiveInHierarchy())
        StartPressedColourUpdate();
}

void AgeVerificationParentalLockView::Recalculate() {
    // With unusable bounds even four digits leave the status Unknown, so Add triggers neither
    // outcome. Equal bounds are accepted, and a negative maximum is ruled out by the two tests
    // together.
    bool validBounds = m_MinAge >= 0 && m_MinAge <= m_MaxAge;
    if (m_Values.size() != DIGITS || !validBounds) {
        m_Year = -1;
        m_Age = -1;
        m_Status = AgeVerificationStatus::Unknown;
        return;
    }
    // Builds the number digit by digit: 1, 9, 8, 5 gives 1, 19, 198, 1985.
    m_Year = 0;
    for (int digit : m_Values)
        m_Year = m_Year * 10 + digit;
    // Only calendar years are compared, by the device's local date: 1985 entered in 2020 gives 35,
    // whatever the birthday. A year still to come gives a negative age, which fails because the
    // minimum is at least 0.
    m_Age = Engine::Dates::LocalNow().Year - m_Year;
    // Both bounds are included: for a range of 18 to 99, ages 18 and 99 pass while 17 and 100
    // fail.
    m_Status = m_Age < m_MinAge || m_Age > m_MaxAge ? AgeVerificationStatus::Fail : AgeVerificationStatus::Pass;
}

void AgeVerificationParentalLockView::Repaint() {
    View::Repaint();
    for (int slot = 0; slot < DIGITS; ++slot) {
        Engine::Text* text = YearTextAt(slot);
        if (!text)
            continue;
        // After 1 and 9, slots 0 and 1 show those digits, and slots 2 and 3 show the placeholder
        // dot in their original colours.
        if (static_cast<size_t>(slot) < m_Values.size()) {
            text->SetText(std::to_string(m_Values[slot]));
            text->SetColor(m_UnhighlightedColor);
        } else {
            text->SetText(EMPTY_SLOT);
            // The list is empty until OnStart has filled it; a Repaint before that leaves the
            // colour as it is.
            if (static_cast<size_t>(slot) < m_HighlightedColors.size())
                text->SetColor(m_HighlightedColors[slot]);
        }
    }
    // Without a string reference the three texts keep what they already show.
    auto label = [this](Engine::Text* text, const Label& entry) {
        if (text && m_StringReference)
            text->SetText(m_StringReference->GetString(entry.Key, std::string(entry.Default)));
    };
    label(m_TitleText.Get(), TITLE);
    label(m_InstructionText.Get(), INSTRUCTIONS);
    label(m_PrivacyText.Get(), PRIVACY);
}

Engine::Routine AgeVerificationParentalLockView::Appear(bool animated) {
    return TransitionUtil::SlideIn(Engine::Ref<View>(this), animated);
}

Engine::Routine AgeVerificationParentalLockView::Disappear(bool animated) {
    return TransitionUtil::SlideOut(Engine::Ref<View>(this), animated);
}

// Blocks input, shakes, then reports the failure. The block makes Add turn presses away, so the
// judged digits stay unchanged until Fail clears them.
Engine::Routine AgeVerificationParentalLockView::ShakeAsync(Self self) {
    Engine::CanvasGroup* group = self->Group();
    bool interactable = group ? group->Interactable() : true;
    if (group)
        group->SetInteractable(false);
    float centre = LocalX(self->GetNode());
    // Six moves of 0.05 seconds, about 0.3 seconds in all, with the last one ending on the centre
    // value.
    const float targets[] = {centre - SHAKE_DISTANCE, centre + SHAKE_DISTANCE, centre - SHAKE_DISTANCE,
                             centre + SHAKE_DISTANCE, centre - SHAKE_DISTANCE, centre};
    // With no container the moves are skipped and the failure follows without a shake.
    for (float target : targets)
        if (self && self->m_ShakeContainer)
            co_await SmoothMoveHorizontal(self, target, SHAKE_STEP_SECONDS);
    if (!self)
        co_return;
    self->Fail();
    // Puts back the state found at the start instead of simply enabling the group, and does so
    // only after the digits are cleared.
    if (Engine::CanvasGroup* restored = self->Group())
        restored->SetInteractable(interactable);
}

// Needs a live view and container on entry, which ShakeAsync checks just before the call.
Engine::Routine AgeVerificationParentalLockView::SmoothMoveHorizontal(Self self, float xTarget, float duration) {
    float start = LocalX(*self->m_ShakeContainer);
    float elapsed = 0;
    while (elapsed < duration) {
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Eases in and out: a quarter of the time covers about 0.16 of the distance, half the time
        // exactly half.
        float eased = t * t * (3.0f - 2.0f * t);
        if (!self || !self->m_ShakeContainer)
            co_return;
        SetLocalX(*self->m_ShakeContainer, start + (xTarget - start) * eased);
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    // The loop ends without drawing the final position, so the target is set exactly here and
    // rounding does not add up over the moves.
    if (self && self->m_ShakeContainer)
        SetLocalX(*self->m_ShakeContainer, xTarget);
}

// Stops the earlier update first, so quick presses leave one pending rather than several.
void AgeVerificationParentalLockView::StartPressedColourUpdate() {
    if (m_PressedColour)
        StopRoutine(m_PressedColour);
    m_PressedColour = StartRoutine(DelayUpdateKeypadPressedColorRoutine(Self(this)));
}

// A frame later, gives the keys' ellipses the colour of the next empty slot: after two digits that
// is slot 2. With four digits there is no next slot and the keys keep their colour.
Engine::Routine AgeVerificationParentalLockView::DelayUpdateKeypadPressedColorRoutine(Self self) {
    co_await Engine::NextFrame();
    if (!self || self->m_Values.size() >= DIGITS)
        co_return;
    Engine::Text* next = self->YearTextAt(static_cast<int>(self->m_Values.size()));
    if (!next)
        co_return;
    for (int digit = 0; digit < 10; ++digit)
        if (Engine::Button* button = self->KeypadButtonAt(digit))
            if (auto* ellipse = button->GetNode().GetComponent<KavoUI::EllipseGraphic>())
                ellipse->SetColor(next->GetColor());
}

// Leaves the digits in place, unlike Fail; without an action it only logs.
void AgeVerificationParentalLockView::Pass() {
    if (PassAction)
        PassAction();
    else
        Engine::Log::Info("Not implemented");
}

void AgeVerificationParentalLockView::Fail() {
    if (FailAction)
        FailAction();
    else
        Engine::Log::Info("Not implemented");
    // Runs after the action, so the digits are still readable inside it, and runs even when no
    // action is set.
    Clear();
}

void AgeVerificationParentalLockView::Cancel() {
    if (CancelAction)
        CancelAction();
    else
        Engine::Log::Info("Not implemented");
}

// Empties the entry without calling an action; year and age return to -1 and the status to
// Unknown.
void AgeVerificationParentalLockView::Clear() {
    m_Values.clear();
    for (int digit = 0; digit < 10; ++digit)
        if (Engine::Button* button = KeypadButtonAt(digit)) {
            // Leaves every assigned key enabled, even one that was disabled before.
            button->SetEnabled(false);
            button->SetEnabled(true);
        }
    Recalculate();
    Repaint();
}

}  // namespace KavoApp
