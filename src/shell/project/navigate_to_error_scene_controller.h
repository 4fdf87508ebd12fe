#pragma once

#include <memory>
#include <string>

#include "content/navigation/scene_controller.h"
#include "platform/math/types.h"
#include "platform/scene/ref.h"

namespace Engine {
class Button;
class Text;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoLocalization {
class LocalizedStringReference;
}

namespace KavoApp::Project {

/// The error scene's root: it says why the content could not be opened and offers Retry and Close.
class NavigateToErrorSceneController final : public KavoNavigation::SceneController {
public:
    static void Describe(Engine::Schema<NavigateToErrorSceneController>& schema);

    void SetText(const std::string& text);
    /// Colours every bold run; with disableForUnsupportedLanguages, drops the bold tags for languages whose
    /// fonts have no bold.
    static std::string ReplaceBoldInString(const std::string& text, Engine::Color color,
                                           bool disableForUnsupportedLanguages);
    /// The string key and default text of the message for a navigator error.
    static std::pair<const char*, const char*> MessageFor(int error);
    void Retry();
    void Close();

protected:
    void OnStart() override;

private:
    Engine::Color m_TextHighlightColor{1.0f};
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_RetryButton;
    Engine::Ref<Engine::Text> m_ErrorText;
    std::shared_ptr<KavoLocalization::LocalizedStringReference> m_LocalizedStringReference;
};

/// The content loading scene's root; it adds nothing.
class NavigateToContentSceneController final : public KavoNavigation::SceneController {
public:
    static void Describe(Engine::Schema<NavigateToContentSceneController>& schema);
};

/// The project loading scene's root; it adds nothing.
class NavigateToProjectSceneController final : public KavoNavigation::SceneController {
public:
    static void Describe(Engine::Schema<NavigateToProjectSceneController>& schema);
};

}  // namespace KavoApp::Project
