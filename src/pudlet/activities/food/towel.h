#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/render/mesh_renderer.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/food/food_splats_controller.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine
namespace KavoTouch {
class Touch;
}

namespace Pudlet::Food {

/// A paper towel torn off the dispenser: it follows the finger and wipes the splats it passes, taking on a stain
/// of the food; let go, it crumples into a ball, falls, and is gone once off the screen.
class Towel final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Towel>& schema);

    static constexpr float GRAVITY = 0.0025f;     // units per frame per frame
    static constexpr float FOLLOW = 0.15f;        // of the way to the finger per frame
    static constexpr float STAIN_STEP = 0.0045f;  // alpha each wiped splat adds
    static constexpr float STAIN_MAX_ALPHA = 0.4f;
    static constexpr float STAIN_BLEND = 0.1f;  // of the way to the splat's colour per wiped splat
    static constexpr float STAIN_MIN_SCALE = 0.65f;
    static constexpr float STAIN_GROWTH = 0.0125f;  // of the way to its size per frame
    static constexpr float CRUMPLE_TIME = 0.75f;    // s
    static constexpr float LOWEST_Y = -3;           // units: below this it is gone
    static constexpr float WIDEST_X = 5;            // units either side

    FoodSplatsController* GetFoodSplatsController() const { return m_FoodSplatsController.Get(); }
    Engine::Node* TowelMesh() const { return m_TowelMesh.Get(); }
    Engine::Node* CrumpleMesh() const { return m_CrumpleMesh.Get(); }
    Engine::MeshRenderer* TowelStain() const { return m_TowelStain.Get(); }
    Engine::MeshRenderer* CrumpleStain() const { return m_CrumpleStain.Get(); }
    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    Engine::Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Engine::Vector2 velocity) { m_Velocity = velocity; }
    float Stretch() const { return m_Stretch; }
    void SetStretch(float stretch) { m_Stretch = stretch; }
    float StretchVelocity() const { return m_StretchVelocity; }
    void SetStretchVelocity(float velocity) { m_StretchVelocity = velocity; }
    float TargetStretch() const { return m_TargetStretch; }
    void SetTargetStretch(float stretch) { m_TargetStretch = stretch; }
    float TargetStainScale() const { return m_TargetStainScale; }

    /// Takes the finger; the towel starts clean.
    void Initialize(std::shared_ptr<KavoTouch::Touch> touch);
    /// Each splat the towel starts to wipe tints the stain toward its colour and darkens it a little.
    void AddFoodStain(const Engine::Color& colour);
    float StainAlpha();

private:
    void OnUpdate() override;
    Engine::Routine ConvertToCrumpleAsync();

    Engine::Ref<FoodSplatsController> m_FoodSplatsController;
    Engine::Ref<Engine::Node> m_TowelMesh;
    Engine::Ref<Engine::Node> m_CrumpleMesh;
    Engine::Ref<Engine::MeshRenderer> m_TowelStain;
    Engine::Ref<Engine::MeshRenderer> m_CrumpleStain;
    float m_StretchDamping = 0.9f;
    float m_Strength = 0.2f;

    std::shared_ptr<KavoTouch::Touch> m_Touch;
    Engine::Vector2 m_Velocity{0.0f};  // units per frame
    float m_Stretch = 1;
    float m_StretchVelocity = 0;
    float m_TargetStretch = 1;
    float m_TargetStainScale = STAIN_MIN_SCALE;
};

}  // namespace Pudlet::Food
