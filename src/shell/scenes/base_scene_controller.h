/*
 * Declares the common scene root that concrete shell scenes can derive from. The touch settings
 * are private and change through setters that also update the dispatcher, while the protected
 * hooks keep that registration in step with the component's life. The stored templates serve the
 * short form of navigation; the long form takes instances the caller has made.
 */
#pragma once

#include <memory>

#include "content/navigation/scene_controller.h"
#include "content/resources/scene_reference.h"
#include "foundation/touch/touch_observers.h"

namespace Engine {
class Template;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoNavigation {
class LoadingIndicator;
class SceneTransition;
}  // namespace KavoNavigation

namespace KavoApp {

/// Base of the shell's own scene roots: touch registration, a next scene to preload and go to, navigation with
/// custom transitions and indicators, master-volume fades, the frame-rate target and the back key.
class BaseSceneController : public KavoNavigation::SceneController, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<BaseSceneController>& schema);

    bool ReceiveTouches() const { return m_ReceiveTouches; }
    void SetReceiveTouches(bool receive);
    bool PassTouchesThrough() const { return m_PassTouchesThrough; }
    void SetPassTouchesThrough(bool passThrough);
    int TouchPriority() const { return m_TouchPriority; }
    void SetTouchPriority(int priority);
    const std::shared_ptr<Engine::Template>& CustomLoader() const { return m_CustomLoader; }
    /// Kept only when its root carries a loading indicator.
    void SetCustomLoader(std::shared_ptr<Engine::Template> loader);
    const std::shared_ptr<Engine::Template>& CustomTransition() const { return m_CustomTransition; }
    /// Kept only when its root carries a scene transition.
    void SetCustomTransition(std::shared_ptr<Engine::Template> transition);

    bool NavigateToNextScene();
    // Uses the custom transition and loader and unloads the current scene. False means that there
    // is no navigator or that it refused the scene.
    bool NavigateToScene(const KavoCore::Scenes::SceneReference& sceneReference);
    // The transitions and the indicator may be null, which is what the short form passes when no
    // template is set.
    bool NavigateToScene(const KavoCore::Scenes::SceneReference& sceneReference,
                         KavoNavigation::SceneTransition* transitionOut, KavoNavigation::SceneTransition* transitionIn,
                         KavoNavigation::LoadingIndicator* progressIndicator, bool unloadCurrentScene);

    void FadeMasterVolumeIn(float duration = 1.0f);
    void FadeMasterVolumeOut(float duration = 0.5f);
    static bool ReceiveTouchesIsDisabled(const BaseSceneController& controller) { return !controller.m_ReceiveTouches; }

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnWillBeDestroyed() override;

    // Applied in OnWake(), so a value set later has no effect by itself.
    int32_t TargetFrameRate = 60;
    KavoCore::Scenes::SceneReference NextScene;
    std::string NextSceneName;
    // Read once, in OnStart(), so it must be set before then.
    bool ShouldPreloadNextScene = false;

protected:
    // A derived class that overrides these hooks should call the versions here, or it loses the
    // frame rate, the back key, the touch registration or the preload.
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Reset() override;
    void RegisterTouches();
    void DeregisterTouches();

private:
    void SynchroniseTouches();

    // Change these three through their setters; a direct write would leave the dispatcher with the
    // old registration.
    bool m_ReceiveTouches = true;
    bool m_PassTouchesThrough = false;
    int32_t m_TouchPriority = 0;
    // May be null, and then navigation runs without a custom indicator; the same holds for the
    // transition below.
    std::shared_ptr<Engine::Template> m_CustomLoader;
    std::shared_ptr<Engine::Template> m_CustomTransition;
};

}  // namespace KavoApp
