#pragma once

#include <memory>

#include "content/navigation/scene_transition.h"
#include "platform/scene/ref.h"

namespace Engine {
class Camera;
class Material;
}  // namespace Engine

namespace KavoNavigation {

class FadeTransitionVeil;

/// The stock fade: a full-screen veil on its own layer, drawn by its own camera over every other, whose
/// opacity runs from clear to opaque (out) or from opaque to clear (in).
class FadeTransition final : public SceneTransition {
public:
    static void Describe(Engine::Schema<FadeTransition>& schema);
    /// A clone of the built-in fade template; none when it cannot be loaded.
    static FadeTransition* Create();
    static constexpr const char* TEMPLATE_GUID = "e351f7bdd660e4972aca465aecbb0b37";

    const std::shared_ptr<Engine::Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Engine::Material> material) { m_Material = std::move(material); }
    /// Made on first use: sees only the fade's layer, clears depth only.
    Engine::Camera& GetCamera();
    /// Made on first use, on the camera's near plane, covering its view.
    FadeTransitionVeil& Veil();

    Engine::Routine Run() override;
    void OnSceneDidTransitionOut(SceneController* sceneController, SceneTransition* transition) override;
    void OnSceneWillTransitionIn(SceneController* sceneController, SceneTransition* transition) override;

    static constexpr float NEAR_CLIP = 1.0f;
    static constexpr float FAR_CLIP = 2.0f;
    static constexpr float ORTHOGRAPHIC_SIZE = 1.0f;
    static constexpr float MIN_VEIL_SCALE = 2.0f;  // the quad's half extent is 1, so 2 covers 4:3 and narrower

protected:
    void OnStart() override;

private:
    static Engine::Routine RunAsync(Engine::Ref<FadeTransition> self);

    std::shared_ptr<Engine::Material> m_Material;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<FadeTransitionVeil> m_Veil;
};

}  // namespace KavoNavigation
