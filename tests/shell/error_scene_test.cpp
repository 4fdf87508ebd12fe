/*
 * Checks two static helpers of the error scene's controller, each called directly with a table of
 * inputs: the choice of a message for an error, and the colouring of bold runs in a text. The
 * table for the colouring passes false as its last argument, so the language plays no part there.
 * The last test passes true and switches the current locale, which is shared state, between its
 * two checks.
 */
#include <gtest/gtest.h>

#include "content/localization/locale.h"
#include "shell/project/navigate_to_error_scene_controller.h"
#include "shell/project/project_navigator_state.h"

using KavoApp::Project::NavigateToErrorSceneController;
using KavoApp::Project::ProjectNavigatorError;

// MessageFor takes the error as a plain int and returns a pair, whose second half is the text
// compared here.
TEST(ErrorScene, EachErrorHasItsMessageAndTheRestShareTheDefault) {
    struct Case {
        ProjectNavigatorError error;
        const char* text;
    };
    const Case cases[] = {
        {ProjectNavigatorError::OdrErrorNoWiFi, "Please turn on WiFi to continue downloading!"},
        {ProjectNavigatorError::OdrErrorNoInternet, "Oops. No internet connection!"},
        {ProjectNavigatorError::LowDiskSpace, "No space left. Try clearing some unused apps!"},
        {ProjectNavigatorError::OdrErrorUnknown, "Something went wrong. Please try again!"},
        {ProjectNavigatorError::OdrLoadingCancelled, "Something went wrong. Please try again!"},
        {ProjectNavigatorError::None, "Something went wrong. Please try again!"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(NavigateToErrorSceneController::MessageFor(static_cast<int>(c.error)).second, c.text);
}

// The colour tag goes inside the bold tags, which keep the case they were written in. The colour
// is spelt as eight hex digits with alpha last, so {1, 0, 0, 1} becomes FF0000FF. A run that is
// unclosed or crosses a line break is returned unchanged.
TEST(ErrorScene, BoldRunsAreColouredInsideTheirTags) {
    const Engine::Color red{1, 0, 0, 1};
    struct Case {
        const char* text;
        const char* coloured;
    };
    const Case cases[] = {
        {"", ""},
        {"no bold here", "no bold here"},
        {"Turn on <b>WiFi</b>!", "Turn on <b><color=#FF0000FF>WiFi</color></b>!"},
        {"Turn on <B>WiFi</B>!", "Turn on <B><color=#FF0000FF>WiFi</color></B>!"},
        {"<b>a</b> and <b>b</b>", "<b><color=#FF0000FF>a</color></b> and <b><color=#FF0000FF>b</color></b>"},
        // The run is the longest on its line that holds no opening tag.
        {"<b>a</b> b</b>", "<b><color=#FF0000FF>a</b> b</color></b>"},
        {"<b>a\nb</b>", "<b>a\nb</b>"},
        {"<b>unclosed", "<b>unclosed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NavigateToErrorSceneController::ReplaceBoldInString(c.text, red, false), c.coloured) << c.text;
}

TEST(ErrorScene, LanguagesWithoutBoldLoseTheTagsButKeepTheColour) {
    const Engine::Color red{1, 0, 0, 1};
    KavoLocalization::Locale::SetCurrent(KavoLocalization::Locale("ja"));
    EXPECT_EQ(NavigateToErrorSceneController::ReplaceBoldInString("<b>Wi-Fi</b>を", red, true),
              "<color=#FF0000FF>Wi-Fi</color>を");
    // With the same true argument English keeps its bold tags, so the locale decides; this also
    // leaves English current when the test ends.
    KavoLocalization::Locale::SetCurrent(KavoLocalization::Locale("en"));
    EXPECT_EQ(NavigateToErrorSceneController::ReplaceBoldInString("<b>x</b>", red, true),
              "<b><color=#FF0000FF>x</color></b>");
}
