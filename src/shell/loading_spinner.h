#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "content/navigation/loading_indicator.h"
#include "platform/scene/ref.h"

namespace Engine {
class Text;
}

namespace KavoMesh {
class MeshAnimator;
}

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

    /// The first mesh animator on the spinner's node or below; looked up again once the cached one is gone.
    KavoMesh::MeshAnimator* Animator();
    /// Whether there is a percentage text and it is on; turning it on or off needs one.
    bool IsProgressTextEnabled();
    void SetIsProgressTextEnabled(bool enabled);

    void OnSceneDidTransitionOut(KavoNavigation::SceneController* sceneController,
                                 KavoNavigation::SceneTransition* transition) override;
    void OnSceneWillTransitionIn(KavoNavigation::SceneController* sceneController,
                                 KavoNavigation::SceneTransition* transition) override;
    void OnUpdate() override;

protected:
    /// The first UI text on the spinner's node or below, or none.
    Engine::Text* ProgressText();

private:
    Engine::Ref<KavoMesh::MeshAnimator> m_Animator;
    Engine::Ref<Engine::Text> m_ProgressText;
};

}  // namespace KavoApp
