/*
 * Shows the navigator's error as a localized message and lets the user retry the content or go
 * back to the project. OnStart subscribes both buttons, picks a key and default text through
 * MessageFor and passes the resulting string to SetText, where ReplaceBoldInString colours the
 * bold runs. Retry and Close each ask the navigator whether the move is possible before they
 * unsubscribe their button and start it. The two other controllers only register themselves and
 * describe their base.
 */
#include "shell/project/navigate_to_error_scene_controller.h"

#include <algorithm>
#include <cctype>

#include "content/localization/locale.h"
#include "content/localization/localized_string_reference.h"
#include "platform/scene/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/content/content_info.h"
#include "shell/project/project_navigator.h"

namespace KavoApp::Project {

ENGINE_REGISTER(NavigateToErrorSceneController, "KavoApp.Project.NavigateToErrorSceneController");
ENGINE_REGISTER(NavigateToContentSceneController, "KavoApp.Project.NavigateToContentSceneController");
ENGINE_REGISTER(NavigateToProjectSceneController, "KavoApp.Project.NavigateToProjectSceneController");

namespace {

constexpr std::string_view OPEN_BOLD = "<b>";
constexpr std::string_view CLOSE_BOLD = "</b>";

// Only the text is lowered, so the tag must be given in lower case; "<B>" then matches "<b>". A
// tag that would run past the end of the text does not match.
bool MatchesAt(const std::string& text, size_t at, std::string_view tag) {
    if (at + tag.size() > text.size())
        return false;
    for (size_t i = 0; i < tag.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != tag[i])
            return false;
    return true;
}

size_t Find(const std::string& text, size_t from, std::string_view tag) {
    for (size_t at = from; at + tag.size() <= text.size(); ++at)
        if (MatchesAt(text, at, tag))
            return at;
    return std::string::npos;
}

std::string Hex(Engine::Color color) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, written as 80. The clamp keeps each
    // channel to two digits, so eight digits and the terminator fill the buffer exactly.
    auto byte = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return text;
}

/// Whether the locale's first language is one whose fonts draw no bold: "ja" at its start, "zh" anywhere or
/// "ru" at its end.
bool LacksBold(const KavoLocalization::Locale& locale) {
    const auto& languages = locale.PreferredLanguages();
    // With no preferred language the bold tags stay.
    if (languages.empty())
        return false;
    const std::string& code = languages.front().LanguageCode();
    return code.starts_with("ja") || code.find("zh") != std::string::npos || code.ends_with("ru");
}

// Copies in a single pass and does not look again at what it has written, so a tag formed by
// joining the pieces around a removed one stays.
std::string RemoveTag(const std::string& text, std::string_view tag) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        if (MatchesAt(text, at, tag)) {
            at += tag.size();
            continue;
        }
        out += text[at++];
    }
    return out;
}

}  // namespace

void NavigateToErrorSceneController::Describe(Engine::Schema<NavigateToErrorSceneController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
    schema.Field("m_TextHighlightColor", &NavigateToErrorSceneController::m_TextHighlightColor);
    schema.Field("m_CloseButton", &NavigateToErrorSceneController::m_CloseButton);
    schema.Field("m_RetryButton", &NavigateToErrorSceneController::m_RetryButton);
    schema.Field("m_ErrorText", &NavigateToErrorSceneController::m_ErrorText);
    schema.Field("m_LocalizedStringReference", &NavigateToErrorSceneController::m_LocalizedStringReference);
}

void NavigateToContentSceneController::Describe(Engine::Schema<NavigateToContentSceneController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
}

void NavigateToProjectSceneController::Describe(Engine::Schema<NavigateToProjectSceneController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
}

std::pair<const char*, const char*> NavigateToErrorSceneController::MessageFor(int error) {
    switch (static_cast<ProjectNavigatorError>(error)) {
        case ProjectNavigatorError::OdrErrorNoWiFi:
            return {"NavigateToErrorSceneController.Error.Text.OdrErrorNoWiFi",
                    "Please turn on WiFi to continue downloading!"};
        case ProjectNavigatorError::OdrErrorNoInternet:
            return {"NavigateToErrorSceneController.Error.Text.OdrErrorNoInternet", "Oops. No internet connection!"};
        case ProjectNavigatorError::LowDiskSpace:
            return {"NavigateToErrorSceneController.Error.Text.LowDiskSpace",
                    "No space left. Try clearing some unused apps!"};
        // Any error without a message of its own gets the general one.
        default:
            return {"NavigateToErrorSceneController.Error.Text.Default", "Something went wrong. Please try again!"};
    }
}

void NavigateToErrorSceneController::OnStart() {
    ProjectNavigator* navigator = ProjectNavigator::Instance();
    Engine::Ref<NavigateToErrorSceneController> self(this);
    if (Engine::Button* close = m_CloseButton.Get())
        close->OnClick.Subscribe(this, [self]() {
            if (self)
                self->Close();
        });
    if (Engine::Button* retry = m_RetryButton.Get())
        retry->OnClick.Subscribe(this, [self]() {
            if (self)
                self->Retry();
        });
    if (m_ErrorText) {
        // The default text serves twice: as the fallback passed to GetString, and as the whole
        // message when there is no localized reference.
        auto [key, fallback] = MessageFor(static_cast<int>(navigator->Error()));
        SetText(m_LocalizedStringReference ? m_LocalizedStringReference->GetString(key, std::string(fallback))
                                           : std::string(fallback));
    }
}

void NavigateToErrorSceneController::SetText(const std::string& text) {
    if (Engine::Text* label = m_ErrorText.Get())
        label->SetText(ReplaceBoldInString(text, m_TextHighlightColor, true));
}

// The colour goes inside the bold tags, which stay: in white, "a <b>Hi</b>!" becomes "a
// <b><color=#FFFFFFFF>Hi</color></b>!". When bold is dropped, the same text ends as "a
// <color=#FFFFFFFF>Hi</color>!".
std::string NavigateToErrorSceneController::ReplaceBoldInString(const std::string& text, Engine::Color color,
                                                                bool disableForUnsupportedLanguages) {
    if (text.empty())
        return text;
    std::string out;
    std::string open = "<color=#" + Hex(color) + ">";
    size_t done = 0;
    for (size_t bold = Find(text, 0, OPEN_BOLD); bold != std::string::npos; bold = Find(text, done, OPEN_BOLD)) {
        size_t start = bold + OPEN_BOLD.size();
        // The run may not leave its line or hold another opening tag; it ends at the last closing tag within.
        size_t limit = start;
        while (limit < text.size() && text[limit] != '\n' && !MatchesAt(text, limit, OPEN_BOLD))
            ++limit;
        // A later match overwrites an earlier one, so "<b>a</b>b</b>" colours "a</b>b". In
        // "<b>a<b>c</b>" the first run stops at the second opening tag without a closing one, and
        // only "c" is coloured.
        size_t end = std::string::npos;
        for (size_t at = start; at <= limit; ++at)
            if (MatchesAt(text, at, CLOSE_BOLD))
                end = at;
        // The text up to and including the opening tag is copied before the run is judged. An
        // unclosed run thus keeps its tag uncoloured, and the next search starts behind that tag,
        // so the loop moves on.
        out.append(text, done, start - done);
        done = start;
        if (end == std::string::npos)
            continue;
        out += open;
        out.append(text, start, end - start);
        out += "</color>";
        // Stops in front of the closing tag, which the next append copies along with the text
        // after it.
        done = end;
    }
    out.append(text, done);
    // The tags go last because the loop above needs them to find the runs to colour.
    if (disableForUnsupportedLanguages && LacksBold(KavoLocalization::Locale::Current()))
        out = RemoveTag(RemoveTag(out, OPEN_BOLD), CLOSE_BOLD);
    return out;
}

void NavigateToErrorSceneController::Retry() {
    ProjectNavigator* navigator = ProjectNavigator::Instance();
    auto content = navigator->ContentInfo();
    // Tested before the handlers are cleared, so that a refused retry leaves the button working.
    // Once it is accepted, clearing them keeps a second click from starting another navigation.
    if (!navigator->CanNavigateToContent(content, false))
        return;
    if (Engine::Button* retry = m_RetryButton.Get())
        retry->OnClick.Clear();
    navigator->NavigateToContent(content, false);
}

void NavigateToErrorSceneController::Close() {
    ProjectNavigator* navigator = ProjectNavigator::Instance();
    // Same order as in Retry: a refusal must leave the close button usable.
    if (!navigator->CanNavigateToProject())
        return;
    if (Engine::Button* close = m_CloseButton.Get())
        close->OnClick.Clear();
    navigator->NavigateToProject();
}

}  // namespace KavoApp::Project
