#pragma once

#include "content/navigation/scene_transition_observer.h"
#include "content/resources/scene_reference.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoNavigation {

using SceneReference = KavoCore::Scenes::SceneReference;

/// The root component of a scene: everything of the scene lives under its node, and the navigator shows,
/// hides and unloads the scene through it.
class SceneController : public Engine::Component, public ISceneTransitionObserver {
public:
    static void Describe(Engine::Schema<SceneController>& schema);

    const SceneReference& Scene() const { return m_Scene; }
    void SetScene(SceneReference scene) { m_Scene = std::move(scene); }
    /// The scene's own node; destroying it removes the scene's content.
    Engine::Node& Content() const { return GetNode(); }

    /// Whether the scene may be shown; the navigator waits for it before the in-transition.
    virtual bool IsReady() const { return true; }
    /// Called just before the navigator destroys this scene on unload.
    virtual void OnWillBeDestroyed() {}

protected:
    /// Subclasses that override it call the base: it registers with the navigator.
    void OnWake() override;
    void RegisterWithSceneNavigator();

private:
    SceneReference m_Scene;
};

}  // namespace KavoNavigation
