/*
 * Clones the spinner template as an inactive node and lets the navigator's callbacks drive it.
 * OnSceneDidTransitionOut shows it and starts the animation, OnSceneWillTransitionIn hides it
 * again, and the inherited OnSceneDidTransitionIn destroys it.
 */
#include "content/navigation/loading_spinner.h"

#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace KavoApp {

ENGINE_REGISTER(LoadingSpinner, "KavoApp.LoadingSpinner");

void LoadingSpinner::Describe(Engine::Schema<LoadingSpinner>& schema) {
    schema.Base<KavoNavigation::LoadingIndicator>();
}

// A null result may go straight to NavigateToScene, which puts an empty indicator in its place.
LoadingSpinner* LoadingSpinner::Create() {
    auto load = KavoSeams::ResourceSeam::Get().LoadTemplate(TEMPLATE_GUID);
    if (!load.Error.empty() || !load.Template) {
        Engine::Log::Error("{}",
                           load.Error.empty() ? std::string("The loading spinner could not be loaded") : load.Error);
        return nullptr;
    }
    Engine::Node& clone = Engine::Node::Clone(*load.Template);
    clone.SetName(load.Template->Name());
    clone.SetActive(false);
    auto* indicator = clone.GetComponent<KavoNavigation::LoadingIndicator>();
    // A template whose indicator is of another type counts as a failure; the clone is destroyed
    // here because the caller gets no pointer to free it by.
    auto* spinner = dynamic_cast<LoadingSpinner*>(indicator);
    if (!spinner)
        Engine::Node::Destroy(clone);
    return spinner;
}

KavoSeams::IPlayableAnimation* LoadingSpinner::Animator() {
    if (!m_Animator)
        m_Animator = GetNode().GetComponentInChildren<KavoSeams::IPlayableAnimation>(true);
    return m_Animator.Get();
}

void LoadingSpinner::OnSceneDidTransitionOut(KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) {
    GetNode().SetActive(true);
    // The node has to be active by now, since Play is reached only if the animation is active in
    // the hierarchy.
    KavoSeams::IPlayableAnimation* animator = Animator();
    // The cast leads from the animation interface to the node it sits on; a missing animator gives
    // null and skips Play.
    auto* component = dynamic_cast<Engine::Component*>(animator);
    if (component && component->GetNode().ActiveInHierarchy())
        animator->Play();
}

void LoadingSpinner::OnSceneWillTransitionIn(KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) {
    GetNode().SetActive(false);
}

Engine::Text* LoadingSpinner::ProgressText() {
    if (!m_ProgressText.WasSet())
        m_ProgressText = GetNode().GetComponentInChildren<Engine::Text>(true);
    return m_ProgressText.Get();
}

bool LoadingSpinner::IsProgressTextEnabled() {
    Engine::Text* text = ProgressText();
    return text && text->Enabled();
}

void LoadingSpinner::SetIsProgressTextEnabled(bool enabled) {
    if (Engine::Text* text = ProgressText())
        text->SetEnabled(enabled);
}

void LoadingSpinner::OnUpdate() {
    Engine::Text* text = ProgressText();
    // The callback is tested first because calling an empty std::function throws.
    if (text && UpdateProgressImpl)
        text->SetText(std::to_string(UpdateProgressImpl()) + "%");
}

}  // namespace KavoApp
