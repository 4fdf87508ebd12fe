#pragma once

#include <vector>

#include "content/navigation/scene_controller.h"
#include "content/navigation/scene_navigator.h"
#include "foundation/depth/layer.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace KavoUtils::Depth {

/// Keeps the depth trees still while its scene loads and unloads, and rebuilds them in one pass as the scene
/// comes in, instead of letting every layer that wakes shift all the layers after it.
class LayerRootHelper final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LayerRootHelper>& schema);

    const std::vector<Engine::Ref<Layer>>& RootLayers() const { return m_RootLayers; }
    void SetRootLayers(std::vector<Engine::Ref<Layer>> layers) { m_RootLayers = std::move(layers); }

    /// Called around a project's content: the tree stays still while it is activated, and registration is
    /// back on, without a rebuild, once it is gone.
    static void OnProjectNavigatorWillActivateContent();
    static void OnProjectNavigatorDidDeactivateContent();

private:
    void OnLoaded() override;
    void OnWake() override;
    void OnDestroy() override;
    void OnSceneWillTransitionOut(KavoNavigation::SceneController* controller, KavoNavigation::SceneTransition*);
    void OnSceneWillTransitionIn(KavoNavigation::SceneController* controller, KavoNavigation::SceneTransition*);
    KavoNavigation::SceneController* GetSceneController();
    void Unsubscribe();

    std::vector<Engine::Ref<Layer>> m_RootLayers;
    Engine::Ref<KavoNavigation::SceneController> m_SceneController;
    Engine::Ref<KavoNavigation::SceneNavigator> m_Navigator;
};

}  // namespace KavoUtils::Depth
