#pragma once

#include "content/navigation/scene_transition_observer.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoNavigation {

/// Shown while the next scene loads; it lives for one navigation.
class LoadingIndicator : public Engine::Component, public ISceneTransitionObserver {
public:
    static void Describe(Engine::Schema<LoadingIndicator>& schema);

    /// 0 to 1: how far the navigator's target scene has loaded.
    float LoadProgress() const;

    void OnSceneDidTransitionIn(SceneController* sceneController, SceneTransition* transition) override;
};

/// The indicator used when a caller gives none: it shows nothing.
class EmptyLoadProgressIndicator final : public LoadingIndicator {
public:
    static void Describe(Engine::Schema<EmptyLoadProgressIndicator>& schema);
    /// A new node "EmptyLoadProgressIndicator" carrying one.
    static EmptyLoadProgressIndicator* Create();
};

}  // namespace KavoNavigation
