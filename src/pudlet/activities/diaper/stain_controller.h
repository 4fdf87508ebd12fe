#pragma once

#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Pudlet::Diaper {

class DiaperSceneController;

/// The stain on the baby's skin: it fades in after each fill, is wiped away step by step by the tissues once
/// the diaper is off, finishes by itself when almost gone, and then tells the scene.
class StainController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StainController>& schema);

    static constexpr int STAIN_STEPS = 4;
    static constexpr float FADE_IN_DELAY = 1.2f;  // s after the fill
    static constexpr float FADE_IN_TIME = 0.5f;   // s
    static constexpr float FULL_ALPHA = 0.5f;
    static constexpr float SELF_FADE_ALPHA = 0.1f;
    static constexpr float SELF_FADE_STEP = 0.0025f;  // per frame

    Engine::Ref<DiaperSceneController> SceneController;
    std::vector<std::shared_ptr<Engine::Mesh>> StainMeshes;
    bool IsReady = false;
    bool CleanedUp = false;

    Engine::Color StainColor() const { return m_StainColor; }
    float StainAlpha() const { return m_StainAlpha; }
    int StainLevel() const { return m_StainLevel; }
    /// Whether the last stain has finished fading in; until then nothing wipes it or fades it out.
    bool HasFadedIn() const { return m_FadedIn; }
    Engine::MeshRenderer* GetRenderer();

    void CreateStain();
    /// One wipe: the stain loses this much opacity.
    void FadeOutStain(float amount);
    void ReadyToClean() { IsReady = true; }
    bool AlphaBelowThreshold() const;
    /// Whether a tissue on the stain wipes it now.
    bool CanBeWiped() const { return IsReady && !CleanedUp && m_FadedIn; }

private:
    void OnStart() override;
    void OnUpdate() override;
    DiaperSceneController* Scene();
    void ApplyAlpha();
    Engine::Routine FadeInStainAsync();

    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    Engine::Color m_StainColor{1.0f};
    float m_StainAlpha = 0;
    int m_StainLevel = STAIN_STEPS;
    bool m_FadedIn = false;
};

}  // namespace Pudlet::Diaper
