/*
 * Builds a small canvas from JSON holding one age gate and four digit texts, then types years into
 * it and steps frames by hand. The fourth digit settles the status at once, while the fail action
 * and the clearing of the slots wait for the shake to end. Years are counted back from the
 * device's current one, so the expected ages hold whenever the tests run.
 */
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "platform/device/date_time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/gate/age_verification_parental_lock_view.h"

using KavoApp::AgeVerificationParentalLockView;
using KavoApp::AgeVerificationStatus;

namespace {

// The refs are node paths from the root, so renaming a node here means changing them too. Each
// slot has a colour of its own, different from the unhighlighted grey, which lets a test tell
// whether the colour came back after a clear.
constexpr const char* GATE = R"({"nodes": [{"name": "Canvas", "components": [
    {"type": "Engine.RectTransform"}, {"type": "Engine.Canvas"}], "children": [
  {"name": "Gate", "components": [
      {"type": "Engine.RectTransform"}, {"type": "Engine.CanvasGroup"},
      {"type": "KavoApp.AgeVerificationParentalLockView", "fields": {
          "m_MinAge": 18, "m_MaxAge": 100, "m_UnhighlightedColor": [0.2, 0.2, 0.2, 1],
          "m_ShakeContainer": {"ref": "Canvas/Gate/Digits"},
          "m_YearText0": {"ref": "Canvas/Gate/Digits/Y0", "type": "Engine.Text"},
          "m_YearText1": {"ref": "Canvas/Gate/Digits/Y1", "type": "Engine.Text"},
          "m_YearText2": {"ref": "Canvas/Gate/Digits/Y2", "type": "Engine.Text"},
          "m_YearText3": {"ref": "Canvas/Gate/Digits/Y3", "type": "Engine.Text"}}}],
   "children": [{"name": "Digits", "components": [{"type": "Engine.RectTransform"}], "children": [
       {"name": "Y0", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text", "fields": {"Color": [0.95, 0.44, 0.36, 1]}}]},
       {"name": "Y1", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text", "fields": {"Color": [0.98, 0.71, 0.21, 1]}}]},
       {"name": "Y2", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text", "fields": {"Color": [0.36, 0.71, 0.43, 1]}}]},
       {"name": "Y3", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text", "fields": {"Color": [0.18, 0.66, 0.72, 1]}}]}]}]}]}]})";

// Splits the year into digits from the left: 1987 gives 1, 9, 8 and 7. The first division has no
// remainder step, so the year must have at most four digits.
void Enter(AgeVerificationParentalLockView& gate, int year) {
    for (int digit : {year / 1000, year / 100 % 10, year / 10 % 10, year % 10})
        gate.Add(digit);
}

}  // namespace

// Playthrough 9: a gate for ages 18 to 100. This year shakes the digits for about 0.3 s and clears them;
// a year thirty years back passes.
TEST(ShellGate, ThisYearShakesAndClearsAndThirtyYearsBackPasses) {
    Engine::Node& node = FoundationTesting::LoadScene(GATE, "Canvas/Gate");
    FoundationTesting::Frame();
    auto* gate = node.GetComponent<AgeVerificationParentalLockView>();
    int fails = 0;
    int passes = 0;
    gate->FailAction = [&fails]() { ++fails; };
    gate->PassAction = [&passes]() { ++passes; };
    Engine::Node* digits = gate->ShakeContainer();
    const int year = Engine::Dates::LocalNow().Year;
    Enter(*gate, year);
    EXPECT_EQ(gate->Status(), AgeVerificationStatus::Fail);
    // The last digit typed is still shown, because a failed year stays visible while it shakes.
    EXPECT_EQ(gate->YearTextAt(3)->GetText(), std::to_string(year % 10));
    float widest = 0;
    int frames = 0;
    // The fail action ends the loop, and the cap of 60 frames keeps a gate that never reports from
    // hanging the test.
    while (fails == 0 && frames < 60) {
        // Had one of these fives been accepted, the slots would not all be empty after the loop.
        gate->Add(5);  // ignored while shaking
        FoundationTesting::Frame();
        // The absolute value catches swings to either side, and the widest one is kept because the
        // digits are back at zero by the end.
        widest = std::max(widest, std::abs(digits->GetComponent<Engine::RectTransform>()->AnchoredPosition().x));
        ++frames;
    }
    EXPECT_EQ(fails, 1);
    // Six moves make 0.3 s, or 18 frames of a 60th of a second; the margin allows for rounding at
    // the frame edges.
    EXPECT_NEAR(frames, 18, 2);  // six moves of 0.05 s
    EXPECT_NEAR(widest, 10.0f, 1.0f);
    EXPECT_EQ(digits->GetComponent<Engine::RectTransform>()->AnchoredPosition().x, 0.0f);
    EXPECT_TRUE(node.GetComponent<Engine::CanvasGroup>()->Interactable());
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(gate->YearTextAt(slot)->GetText(), AgeVerificationParentalLockView::EMPTY_SLOT);
    // Slot 0 has its own colour from the scene again, not the unhighlighted one.
    EXPECT_EQ(gate->YearTextAt(0)->GetColor(), Engine::Color(0.95f, 0.44f, 0.36f, 1));

    // No frame runs between the entry and the checks, so a pass is reported within the fourth Add.
    // The age is the plain difference of the years, here 30.
    Enter(*gate, year - 30);
    EXPECT_EQ(gate->Status(), AgeVerificationStatus::Pass);
    EXPECT_EQ(gate->Age(), 30);
    EXPECT_EQ(passes, 1);
    // Taking one digit away leaves the year incomplete, so the earlier pass no longer stands.
    gate->Add(AgeVerificationParentalLockView::BACKSPACE);
    EXPECT_EQ(gate->Status(), AgeVerificationStatus::Unknown);
}

TEST(ShellGate, TheBoundsOfTheRangeAreIncluded) {
    Engine::Node& node = FoundationTesting::LoadScene(GATE, "Canvas/Gate");
    FoundationTesting::Frame();
    auto* gate = node.GetComponent<AgeVerificationParentalLockView>();
    const int year = Engine::Dates::LocalNow().Year;
    struct Case {
        int year;
        AgeVerificationStatus status;
    };
    // The ages are 18, 17, 100, 101 and -1: both bounds pass, one year beyond either fails, and so
    // does a year still to come.
    const Case cases[] = {{year - 18, AgeVerificationStatus::Pass},
                          {year - 17, AgeVerificationStatus::Fail},
                          {year - 100, AgeVerificationStatus::Pass},
                          {year - 101, AgeVerificationStatus::Fail},
                          {year + 1, AgeVerificationStatus::Fail}};
    for (const Case& c : cases) {
        // A year that passed stays in the slots, so it has to be cleared before the next one is
        // typed.
        gate->Clear();
        Enter(*gate, c.year);
        EXPECT_EQ(gate->Status(), c.status) << c.year;
        // Thirty frames are half a second, longer than the 0.3 s shake; digits typed during a
        // shake would be ignored and spoil the next case.
        for (int i = 0; i < 30; ++i)
            FoundationTesting::Frame();
    }
}
