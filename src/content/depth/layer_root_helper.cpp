/*
 * Switches layer registration off while a scene leaves or loads, then on again with a rebuild of
 * its root layers when it comes in. Waking subscribes to the navigator's two transition events,
 * and the handlers act only for the controller of this helper's own scene. The off switch is
 * static on Layer, so all helpers and the project-level calls share it.
 */
#include "content/depth/layer_root_helper.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoUtils::Depth {

/// The child of a scene's root whose layer is the root of the scene's depth tree, by convention.
constexpr const char* LAYERS_NODE_NAME = "Layers";

ENGINE_REGISTER(LayerRootHelper, "KavoUtils.Depth.LayerRootHelper");

void LayerRootHelper::Describe(Engine::Schema<LayerRootHelper>& schema) {
    schema.Field("m_RootLayers", &LayerRootHelper::m_RootLayers);
    schema.Field("m_SceneController", &LayerRootHelper::m_SceneController);
}

void LayerRootHelper::OnProjectNavigatorWillActivateContent() {
    Layer::SetIsLayerRegistrationDisabled(true);
}

void LayerRootHelper::OnProjectNavigatorDidDeactivateContent() {
    Layer::SetIsLayerRegistrationDisabled(false);
}

void LayerRootHelper::OnLoaded() {
    // What the authoring tools would have filled in: the conventional tree under the scene's root.
    if (!m_RootLayers.empty())
        return;
    // A missing node or one without a Layer leaves the list empty, and the transition in then
    // rebuilds nothing.
    Engine::Node* layers = GetNode().Root().Find(LAYERS_NODE_NAME);
    if (Layer* layer = layers ? layers->GetComponent<Layer>() : nullptr)
        m_RootLayers.emplace_back(layer);
}

void LayerRootHelper::OnWake() {
    KavoNavigation::SceneNavigator* navigator = KavoNavigation::SceneNavigator::Instance();
    if (!navigator)
        return;
    // Clearing earlier subscriptions first means a repeated wake cannot make the handlers run
    // twice per event.
    Unsubscribe();
    navigator->OnSceneWillTransitionOut.Subscribe(this, &LayerRootHelper::OnSceneWillTransitionOut);
    navigator->OnSceneWillTransitionIn.Subscribe(this, &LayerRootHelper::OnSceneWillTransitionIn);
    m_Navigator = navigator;
    // Woken by a navigation that is loading this scene: its layers are placed once it comes in.
    if (navigator->IsBusy())
        Layer::SetIsLayerRegistrationDisabled(true);
}

void LayerRootHelper::OnDestroy() {
    Unsubscribe();
}

void LayerRootHelper::Unsubscribe() {
    // The reference is empty when waking found no navigator, so destroying the helper is then
    // harmless.
    if (KavoNavigation::SceneNavigator* navigator = m_Navigator.Get()) {
        navigator->OnSceneWillTransitionOut.UnsubscribeAll(this);
        navigator->OnSceneWillTransitionIn.UnsubscribeAll(this);
    }
    m_Navigator.Reset();
}

KavoNavigation::SceneController* LayerRootHelper::GetSceneController() {
    // The lookup is kept once it succeeds; until then each call searches the parents again.
    if (!m_SceneController)
        m_SceneController = GetNode().GetComponentInParent<KavoNavigation::SceneController>(true);
    return m_SceneController.Get();
}

void LayerRootHelper::OnSceneWillTransitionOut(KavoNavigation::SceneController* controller,
                                               KavoNavigation::SceneTransition*) {
    // The null test comes first because a null event controller would otherwise equal a helper
    // that has no controller.
    if (controller && controller == GetSceneController())
        Layer::SetIsLayerRegistrationDisabled(true);
}

void LayerRootHelper::OnSceneWillTransitionIn(KavoNavigation::SceneController* controller,
                                              KavoNavigation::SceneTransition*) {
    // If registration is already on, there is no held-back state to end, so a second helper of the
    // same scene returns here and its root layers are not rebuilt.
    if (!controller || controller != GetSceneController() || !Layer::IsLayerRegistrationDisabled())
        return;
    Layer::SetIsLayerRegistrationDisabled(false);
    for (const auto& layer : m_RootLayers)
        if (layer)
            Layer::RefreshTree(*layer);
}

}  // namespace KavoUtils::Depth
