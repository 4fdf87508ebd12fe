#pragma once

#include "content/navigation/scene_controller.h"
#include "content/navigation/scene_navigator.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Panning {
class PanController;
}
namespace KavoPlayset::Stagings {
class StagingController;
}

namespace KavoPlayset::Scene {

/// The root of every generic playset scene, and the one component that runs the playset's frame: stagings, rigs,
/// spot drivers, socket drivers and the pan, in that order, once a frame in its late update. It owns the pause
/// flag, keeps the playset's sound gates closed until the first unpaused frame, fades the music in, and wires
/// the shell's home button, which it reaches by type name only.
class PlaysetSceneController : public KavoNavigation::SceneController, public KavoNavigation::IPausableSceneController {
public:
    static void Describe(Engine::Schema<PlaysetSceneController>& schema);

    static constexpr int FRAME_RATE_TARGET = 60;  // frames per second

    /// Set only by whoever hosts the scene; while set, the playset's frame stands still and its sounds are gated.
    bool IsPaused() const override { return m_IsPaused; }
    void SetIsPaused(bool paused) override { m_IsPaused = paused; }

    /// What the home button does: fades the music out and asks the shell's navigator to go back to the project.
    void OnHomeButtonClick();

    void OnSceneWillTransitionIn(KavoNavigation::SceneController* sceneController,
                                 KavoNavigation::SceneTransition* transition) override;
    void OnSceneDidTransitionIn(KavoNavigation::SceneController* sceneController,
                                KavoNavigation::SceneTransition* transition) override;

protected:
    void OnWake() override;
    void OnLateUpdate() override;

private:
    static void SetSoundGates(bool open);
    Panning::PanController* PanController();
    Stagings::StagingController* StagingController();
    void InitStagings();
    void UpdateRigs();
    void UpdateSpots();
    void UpdateSockets();
    void UpdatePan();

    Engine::Ref<Panning::PanController> m_PanController;
    Engine::Ref<Stagings::StagingController> m_StagingController;
    bool m_IsPaused = false;
};

}  // namespace KavoPlayset::Scene
