/*
 * Ties a scene root's life cycle to the touch dispatcher, the navigator and the audio manager.
 * Waking sets the frame rate and turns the back key on, starting may preload the next scene, and
 * enabling, disabling and destruction add or remove the touch registration. Navigation by
 * reference alone clones the custom templates and passes the clones to the longer overload, which
 * makes the request to the navigator. The managers are checked for null at each use, so without
 * one the step is skipped or the navigation reports false.
 */
#include "shell/scenes/base_scene_controller.h"

#include "content/navigation/loading_indicator.h"
#include "content/navigation/scene_navigator.h"
#include "content/navigation/scene_transition.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/assets/template.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "shell/back_button_controller.h"

namespace KavoApp {

ENGINE_REGISTER(BaseSceneController, "KavoApp.BaseSceneController");

namespace {

// Returns the wanted component on a fresh clone, or null when there is no template. A clone whose
// root lacks the component is destroyed at once, since the caller would get no pointer by which to
// remove it.
template <class T>
T* Instantiate(const std::shared_ptr<Engine::Template>& made) {
    if (!made)
        return nullptr;
    Engine::Node& clone = Engine::Node::Clone(made->Root());
    T* component = clone.GetComponent<T>();
    if (!component)
        Engine::Node::Destroy(clone);
    return component;
}

// Looks at the template's own root, so the setters can turn down an unsuitable template without
// cloning it. Templates that arrive through the schema fields do not pass here, which is why
// Instantiate() checks its clone again.
template <class T>
bool RootCarries(const std::shared_ptr<Engine::Template>& made) {
    return made && made->Root().GetComponent<T>() != nullptr;
}

}  // namespace

void BaseSceneController::Describe(Engine::Schema<BaseSceneController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
    schema.Field("TargetFrameRate", &BaseSceneController::TargetFrameRate);
    schema.Field("m_ReceiveTouches", &BaseSceneController::m_ReceiveTouches);
    schema.Field("m_PassTouchesThrough", &BaseSceneController::m_PassTouchesThrough);
    schema.Field("m_TouchPriority", &BaseSceneController::m_TouchPriority);
    schema.Field("NextScene", &BaseSceneController::NextScene);
    schema.Field("NextSceneName", &BaseSceneController::NextSceneName);
    schema.Field("ShouldPreloadNextScene", &BaseSceneController::ShouldPreloadNextScene);
    schema.Field("m_CustomLoader", &BaseSceneController::m_CustomLoader);
    schema.Field("m_CustomTransition", &BaseSceneController::m_CustomTransition);
}

void BaseSceneController::SetReceiveTouches(bool receive) {
    if (receive == m_ReceiveTouches)
        return;
    m_ReceiveTouches = receive;
    SynchroniseTouches();
}

void BaseSceneController::SetPassTouchesThrough(bool passThrough) {
    if (passThrough == m_PassTouchesThrough)
        return;
    m_PassTouchesThrough = passThrough;
    SynchroniseTouches();
}

void BaseSceneController::SetTouchPriority(int priority) {
    if (priority == m_TouchPriority)
        return;
    m_TouchPriority = priority;
    SynchroniseTouches();
}

// Call this after the changed field is stored, because registration reads the fields. Example: a
// priority changed from 0 to 5 while touches are received is passed on as 5 at once; with
// receiving off, it waits for the next registration.
void BaseSceneController::SynchroniseTouches() {
    if (m_ReceiveTouches)
        RegisterTouches();
    else
        DeregisterTouches();
}

void BaseSceneController::SetCustomLoader(std::shared_ptr<Engine::Template> loader) {
    // The check runs before the move, so it still sees the template. A template that fails it
    // clears the earlier one instead of leaving it in place.
    m_CustomLoader = RootCarries<KavoNavigation::LoadingIndicator>(loader) ? std::move(loader) : nullptr;
}

void BaseSceneController::SetCustomTransition(std::shared_ptr<Engine::Template> transition) {
    m_CustomTransition = RootCarries<KavoNavigation::SceneTransition>(transition) ? std::move(transition) : nullptr;
}

void BaseSceneController::RegisterTouches() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, m_TouchPriority, !m_PassTouchesThrough);
}

void BaseSceneController::DeregisterTouches() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Remove(this);
}

bool BaseSceneController::NavigateToNextScene() {
    return NavigateToScene(NextScene);
}

bool BaseSceneController::NavigateToScene(const KavoCore::Scenes::SceneReference& sceneReference) {
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    // Asked before anything is cloned, so a refused navigation leaves no clones behind.
    if (!navigator || !navigator->CanNavigateToScene(sceneReference))
        return false;
    // The way out and the way in each need their own instance, so the same template is cloned
    // twice. Without a template both are null.
    auto* out = Instantiate<KavoNavigation::SceneTransition>(m_CustomTransition);
    auto* in = Instantiate<KavoNavigation::SceneTransition>(m_CustomTransition);
    auto* loader = Instantiate<KavoNavigation::LoadingIndicator>(m_CustomLoader);
    return NavigateToScene(sceneReference, out, in, loader, true);
}

bool BaseSceneController::NavigateToScene(const KavoCore::Scenes::SceneReference& sceneReference,
                                          KavoNavigation::SceneTransition* transitionOut,
                                          KavoNavigation::SceneTransition* transitionIn,
                                          KavoNavigation::LoadingIndicator* progressIndicator,
                                          bool unloadCurrentScene) {
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    KavoNavigation::SceneReference scene = sceneReference;
    if (!navigator || !navigator->CanNavigateToScene(scene))
        return false;
    navigator->NavigateToScene(scene, transitionOut, transitionIn, progressIndicator, unloadCurrentScene, true);
    // True means that the request was handed to the navigator, not that the new scene has loaded.
    return true;
}

// Begins at 0 whatever the volume is at the time, so sound already playing drops to silence before
// it rises.
void BaseSceneController::FadeMasterVolumeIn(float duration) {
    if (KavoAudio::AudioManager* audio = KavoAudio::AudioManager::Instance())
        audio->FadeVolume(0.0f, 1.0f, duration, nullptr);
}

void BaseSceneController::FadeMasterVolumeOut(float duration) {
    if (KavoAudio::AudioManager* audio = KavoAudio::AudioManager::Instance())
        audio->FadeVolume(-1.0f, 0.0f, duration, nullptr);
}

// Declines every touch, so a derived scene that wants touches must override this as well as
// receive them.
bool BaseSceneController::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>&) {
    return false;
}

void BaseSceneController::OnWake() {
    SceneController::OnWake();
    Engine::Time::SetTargetFrameRate(TargetFrameRate);
    if (BackButtonController* back = BackButtonController::Instance())
        back->SetShouldEnable(true);
}

void BaseSceneController::OnEnable() {
    if (m_ReceiveTouches)
        RegisterTouches();
}

void BaseSceneController::OnDisable() {
    // With the flag off there is nothing to undo, as SetReceiveTouches(false) has already
    // deregistered.
    if (m_ReceiveTouches)
        DeregisterTouches();
}

void BaseSceneController::OnStart() {
    if (!ShouldPreloadNextScene)
        return;
    // Only asks for the load; going to the scene is still up to NavigateToNextScene().
    if (auto* navigator = KavoNavigation::SceneNavigator::Instance())
        navigator->LoadScene(NextScene);
}

void BaseSceneController::OnWillBeDestroyed() {
    // Done whatever the flag says and before the base class tears down, so that the dispatcher is
    // not left with a pointer to a destroyed controller.
    DeregisterTouches();
    SceneController::OnWillBeDestroyed();
}

void BaseSceneController::Reset() {
    // Goes through the setter so that the registration follows the flag.
    if (!m_ReceiveTouches)
        SetReceiveTouches(true);
    TargetFrameRate = 60;
}

}  // namespace KavoApp
