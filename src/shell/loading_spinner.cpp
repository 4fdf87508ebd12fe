/*
 * Makes the loading indicator from a template and drives it during scene changes. Create returns
 * an inactive clone, OnSceneDidTransitionOut activates it and starts its animation, and
 * OnSceneWillTransitionIn deactivates it again. In between, OnUpdate writes the percentage that
 * UpdateProgressImpl returns into the child text, if both exist.
 */
#include "shell/loading_spinner.h"

#include "animation/mesh/mesh_animator.h"
#include "content/resources/resource_reference.h"
#include "content/resources/resource_reference_loader.h"
#include "platform/assets/template.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace KavoApp {

ENGINE_REGISTER(LoadingSpinner, "KavoApp.LoadingSpinner");

void LoadingSpinner::Describe(Engine::Schema<LoadingSpinner>& schema) {
    schema.Base<KavoNavigation::LoadingIndicator>();
}

LoadingSpinner* LoadingSpinner::Create() {
    KavoCore::Resources::ResourceReference reference{std::string(TEMPLATE_GUID)};
    auto request = KavoCore::Resources::ResourceReferenceLoader::Load<Engine::Template>(&reference);
    if (!request->Error().empty()) {
        Engine::Log::Error("{}", request->Error());
        return nullptr;
    }
    auto loaded = request->As<Engine::Template>();
    // An asset that loads without error but is no template gives null here, with nothing logged.
    if (!loaded)
        return nullptr;
    Engine::Node& clone = Engine::Node::Clone(loaded->Root());
    clone.SetName(loaded->Root().Name());
    clone.SetActive(false);
    auto* indicator = clone.GetComponent<KavoNavigation::LoadingIndicator>();
    auto* spinner = dynamic_cast<LoadingSpinner*>(indicator);
    // A clone without a LoadingSpinner is destroyed here, since the caller gets only null and
    // could not remove it.
    if (!spinner)
        Engine::Node::Destroy(clone);
    return spinner;
}

KavoMesh::MeshAnimator* LoadingSpinner::Animator() {
    if (!m_Animator)
        m_Animator = GetNode().GetComponentInChildren<KavoMesh::MeshAnimator>(true);
    return m_Animator.Get();
}

void LoadingSpinner::OnSceneDidTransitionOut(KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) {
    GetNode().SetActive(true);
    KavoMesh::MeshAnimator* animator = Animator();
    // Activating this node is not enough when a parent is inactive, so the animator's place in the
    // whole hierarchy is tested before playing.
    if (animator && animator->GetNode().ActiveInHierarchy())
        animator->Play();
}

void LoadingSpinner::OnSceneWillTransitionIn(KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) {
    GetNode().SetActive(false);
}

// OnUpdate asks for this each frame, so a text once found is kept.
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
    // The number is printed as it comes, so the callback has to return whole percents: 42 shows as
    // "42%". Without a callback the text keeps what it had.
    if (text && UpdateProgressImpl)
        text->SetText(std::to_string(UpdateProgressImpl()) + "%");
}

}  // namespace KavoApp
