#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "content/navigation/loading_indicator.h"
#include "content/seams/resource_seam.h"
#include "platform/scene/ref.h"

namespace KavoApp {

/// The app's loading indicator: a looping animation with an optional percentage, shown only between the end
/// of the out-transition and the start of the in-transition.
class LoadingSpinner final : public KavoNavigation::LoadingIndicator {
public:
    static void Describe(Engine::Schema<LoadingSpinner>& schema);
    /// A clone of the built-in spinner template, deactivated; none, with the error logged, when it cannot load.
    static LoadingSpinner* Create();
    static constexpr const char* TEMPLATE_GUID = "b83dfc0a5ad994b9d9f343a791779993";

    /// The percentage to show, asked once a frame.
    std::function<int32_t()> UpdateProgressImpl;

    /// The first animation on the spinner's node or below; looked up again once the cached one is gone.
    KavoSeams::IPlayableAnimation* Animator();
    /// The percentage as shown ("57%"). Until the canvas has a text graphic the text lives here.
    const std::string& ProgressText() const { return m_ProgressText; }
    bool IsProgressTextEnabled() const { return m_ProgressTextEnabled; }
    void SetIsProgressTextEnabled(bool enabled) { m_ProgressTextEnabled = enabled; }

    void OnSceneDidTransitionOut(KavoNavigation::SceneController* sceneController,
                                 KavoNavigation::SceneTransition* transition) override;
    void OnSceneWillTransitionIn(KavoNavigation::SceneController* sceneController,
                                 KavoNavigation::SceneTransition* transition) override;
    void OnUpdate() override;

private:
    Engine::Ref<KavoSeams::IPlayableAnimation> m_Animator;
    std::string m_ProgressText;
    bool m_ProgressTextEnabled = true;
};

}  // namespace KavoApp
