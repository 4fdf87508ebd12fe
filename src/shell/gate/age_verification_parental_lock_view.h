/*
 * Declares a keypad view that judges a year of birth against an age range and reports through
 * three callbacks. Input arrives through Add, and year, age and status are worked out from the
 * digit list, never set from outside. The owner supplies the bounds and the callbacks before input
 * starts; a callback left empty leads to a log line instead.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/ref.h"
#include "shell/widgets/view.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace KavoLocalization {
class LocalizedStringReference;
}

namespace KavoApp {

// Unknown covers both an unfinished year and unusable bounds; Pass and Fail need four digits.
enum class AgeVerificationStatus : int32_t { Unknown = 0, Pass = 1, Fail = 2 };

/// A grown-ups' gate: a four-digit year of birth on a ten-key pad, let through when the age it gives lies in a
/// range. A wrong year shakes the digits and clears them. Nothing entered is kept.
class AgeVerificationParentalLockView final : public View {
public:
    static constexpr int DIGITS = 4;
    // Lies outside 0 to 9, so Add can take it in the same parameter as a digit.
    static constexpr int BACKSPACE = -1;
    static constexpr float SHAKE_DISTANCE = 10;  // local units either side
    static constexpr float SHAKE_STEP_SECONDS = 0.05f;
    static constexpr const char* EMPTY_SLOT = "\u00B7";

    static void Describe(Engine::Schema<AgeVerificationParentalLockView>& schema);

    int MinAge() const { return m_MinAge; }
    // Does not judge digits already entered again; the new bound counts from the next change to
    // the entry.
    void SetMinAge(int age) { m_MinAge = age; }
    int MaxAge() const { return m_MaxAge; }
    void SetMaxAge(int age) { m_MaxAge = age; }
    Engine::Node* ShakeContainer() const { return m_ShakeContainer.Get(); }
    Engine::Button* BackspaceButton() const { return m_BackspaceButton.Get(); }
    Engine::Button* CancelButton() const { return m_CancelButton.Get(); }
    Engine::Text* InstructionText() const { return m_InstructionText.Get(); }
    Engine::Text* PrivacyText() const { return m_PrivacyText.Get(); }
    Engine::Text* TitleText() const { return m_TitleText.Get(); }
    Engine::Button* KeypadButtonAt(int index) const;
    Engine::Text* YearTextAt(int index) const;
    int ValueAt(int index) const;
    // This is the live list: editing it directly updates neither the status nor the shown digits.
    std::vector<int>& Values() { return m_Values; }
    int Age() const { return m_Age; }
    AgeVerificationStatus Status() const { return m_Status; }
    // Is -1 until four digits are in and the bounds are usable, as is the age.
    int Year() const { return m_Year; }

    void Add(int value);
    Engine::Routine Appear(bool animated) override;
    Engine::Routine Disappear(bool animated) override;
    void Repaint() override;
    virtual void Cancel();
    virtual void Clear();
    virtual void Fail();
    virtual void Pass();

    std::function<void()> CancelAction;
    std::function<void()> FailAction;
    // Called straight from the press that completes the year, whereas FailAction waits for the
    // shake to end.
    std::function<void()> PassAction;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void Recalculate();
    static Engine::Routine ShakeAsync(Engine::Ref<AgeVerificationParentalLockView> self);
    static Engine::Routine SmoothMoveHorizontal(Engine::Ref<AgeVerificationParentalLockView> self, float xTarget,
                                                float duration);
    static Engine::Routine DelayUpdateKeypadPressedColorRoutine(Engine::Ref<AgeVerificationParentalLockView> self);
    void StartPressedColourUpdate();
    const Engine::Ref<Engine::Button>& KeypadRef(int index) const;
    const Engine::Ref<Engine::Text>& YearRef(int index) const;

    // Both bounds are inclusive, in whole years. Left at 0 and 0, they admit only the current
    // year.
    int32_t m_MinAge = 0;
    int32_t m_MaxAge = 0;
    std::shared_ptr<KavoLocalization::LocalizedStringReference> m_StringReference;
    Engine::Ref<Engine::Node> m_ShakeContainer;
    Engine::Ref<Engine::Button> m_BackspaceButton;
    Engine::Ref<Engine::Button> m_CancelButton;
    Engine::Ref<Engine::Text> m_InstructionText;
    Engine::Ref<Engine::Button> m_KeypadButton0, m_KeypadButton1, m_KeypadButton2, m_KeypadButton3, m_KeypadButton4,
        m_KeypadButton5, m_KeypadButton6, m_KeypadButton7, m_KeypadButton8, m_KeypadButton9;
    Engine::Ref<Engine::Text> m_PrivacyText;
    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Text> m_YearText0, m_YearText1, m_YearText2, m_YearText3;
    // Colour of a slot once it holds a digit.
    Engine::Color m_UnhighlightedColor{1.0f};
    // Digits in the order typed, at most four through Add; its size is also the index of the next
    // empty slot.
    std::vector<int> m_Values;
    // Slot colours as found at start, given back when a slot empties.
    std::vector<Engine::Color> m_HighlightedColors;
    int m_Age = -1;
    AgeVerificationStatus m_Status = AgeVerificationStatus::Unknown;
    int m_Year = -1;
    // The latest key colour update, kept so that a newer one can stop it.
    Engine::RoutineHandle m_PressedColour;
};

}  // namespace KavoApp
