/*
 * Gives shell panels cached access to their canvas and canvas group, show and hide routines that
 * do nothing until overridden, and a repaint that strips font styles for certain languages. The
 * transitions rely on the two lookups, both of which may yield null.
 */
#include "shell/widgets/view.h"

#include "content/localization/locale.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace KavoApp {

ENGINE_REGISTER(View, "KavoApp.View");

namespace {

// As the alternations are written, the anchors hold only for the first and the last: a code containing
// "en", "fr", "ja" or "ru" anywhere counts too.
bool IsStyledLanguage(const std::string& code) {
    return code.starts_with("de") || code.ends_with("zh") || code.find("en") != std::string::npos ||
           code.find("fr") != std::string::npos || code.find("ja") != std::string::npos ||
           code.find("ru") != std::string::npos;
}

bool LacksFontStyles(const std::string& code) {
    return code.starts_with("ja") || code.ends_with("zh");
}

}  // namespace

void View::Describe(Engine::Schema<View>&) {}

Engine::Canvas* View::Canvas() {
    // A failed lookup is not remembered: the reference stays empty and the next call searches
    // again.
    if (!m_Canvas)
        m_Canvas = GetNode().GetComponentInParent<Engine::Canvas>(true);
    return m_Canvas.Get();
}

Engine::CanvasGroup* View::Group() {
    if (!m_Group)
        m_Group = GetNode().GetComponent<Engine::CanvasGroup>();
    return m_Group.Get();
}

Engine::RectTransform* View::RectTransform() {
    return GetNode().GetComponent<Engine::RectTransform>();
}

Engine::Routine View::Appear(bool) {
    // The co_return makes this a coroutine, so callers get a routine to wait on even though it
    // finishes without a wait.
    co_return;
}

Engine::Routine View::Disappear(bool) {
    co_return;
}

// The first preferred language that counts as styled decides alone. With "es", "ja", "en" the
// first is skipped and the second sets every text to normal; with "en", "ja" the loop stops at
// "en" and changes nothing.
void View::Repaint() {
    for (const auto& language : KavoLocalization::Locale::Current().PreferredLanguages()) {
        const std::string& code = language.LanguageCode();
        if (!IsStyledLanguage(code))
            continue;
        if (LacksFontStyles(code))
            for (Engine::Text* text : GetNode().GetComponentsInChildren<Engine::Text>(true))
                text->SetFontStyle(Engine::FontStyle::Normal);
        return;
    }
}

}  // namespace KavoApp
