#pragma once

#include <cstdint>
#include <string>

#include "content/navigation/scene_transition_observer.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoNavigation {

/// Covers the old scene ("out") or uncovers the new one ("in") during a navigation; it lives for one navigation.
class SceneTransition : public Engine::Component, public ISceneTransitionObserver {
public:
    enum class Directions { In = 0, Out = 1 };

    static void Describe(Engine::Schema<SceneTransition>& schema);
    /// Clones the object template at a built-in resource path, deactivated; none when it has no transition.
    static SceneTransition* Create(const std::string& resourcePath);
    static const char* DirectionName(Directions direction) { return direction == Directions::In ? "In" : "Out"; }

    int32_t CameraDepth() const { return m_CameraDepth; }
    void SetCameraDepth(int32_t depth) { m_CameraDepth = depth; }
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    int32_t Layer() const { return m_Layer; }
    void SetLayer(int32_t layer) { m_Layer = layer; }
    Directions Direction() const { return m_Direction; }
    void SetDirection(Directions direction) { m_Direction = direction; }

    void Reset() override;
    /// Performs the transition; the navigator hosts it and waits. The base waits one frame.
    virtual Engine::Routine Run();
    /// Both transitions hear this last, so both are gone when a navigation completes.
    void OnSceneDidTransitionIn(SceneController* sceneController, SceneTransition* transition) override;

    static constexpr int32_t DEFAULT_CAMERA_DEPTH = 100;
    static constexpr float DEFAULT_DURATION = 0.5f;  // seconds
    static constexpr int32_t DEFAULT_LAYER = 1;

protected:
    static Engine::Routine WaitOneFrame();

private:
    int32_t m_CameraDepth = DEFAULT_CAMERA_DEPTH;
    float m_Duration = DEFAULT_DURATION;
    int32_t m_Layer = DEFAULT_LAYER;
    Directions m_Direction = Directions::In;
};

}  // namespace KavoNavigation
