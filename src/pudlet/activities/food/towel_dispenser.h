#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/food/food_scene_controller.h"

namespace Engine {
template <class T>
class Schema;
class Node;
}  // namespace Engine
namespace KavoTouch {
class Touch;
class TouchArea;
}  // namespace KavoTouch

namespace Pudlet::Food {

class Towel;

/// The paper-towel dispenser at the right edge of the screen: a finger pulls its hanging strip down, and below
/// the bottom mark a towel tears off under the finger.
class TowelDispenser final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TowelDispenser>& schema);

    static constexpr float START_STRETCH = 0.85f;  // the strip's stretch at rest
    static constexpr float END_SCALE = 1.3f;       // its stretch at the bottom mark
    static constexpr float SIDE_REACH = 1;         // units sideways a finger may stray from the strip
    static constexpr float GRIP_ABOVE = 0.5f;      // units from the finger up to the strip's top
    static constexpr float FOLLOW = 0.2f;          // of the way to its place the strip moves per frame
    static constexpr float TOWEL_LIFT = 2;         // units toward the camera of a new towel

    FoodSceneController* SceneController() const { return m_SceneController.Get(); }
    Engine::Node* TowelPrefab() const { return m_TowelPrefab.Get(); }
    Engine::Node* TowelStretcher() const { return m_TowelStretcher.Get(); }
    float Top() const;
    float Bottom() const;
    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    float Stretch() const { return m_Stretch; }
    float StretchVelocity() const { return m_StretchVelocity; }
    float TargetStretch() const { return m_TargetStretch; }

    /// Lets go of the strip, which springs back to rest.
    void EndTouch();
    /// Tears a towel off; it takes over the finger.
    Towel* CreateTowel();

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTouchDown(const std::shared_ptr<KavoTouch::Touch>& touch);
    void OnTouchUp(const std::shared_ptr<KavoTouch::Touch>& touch);
    void MoveStripToward(float y);

    Engine::Ref<FoodSceneController> m_SceneController;
    Engine::Ref<Engine::Node> m_TowelPrefab;
    Engine::Ref<Engine::Node> m_TowelStretcher;
    Engine::Ref<Engine::Node> m_TopTransform;
    Engine::Ref<Engine::Node> m_BottomTransform;
    float m_StretchDamping = 0.9f;
    float m_Strength = 0.2f;

    std::shared_ptr<KavoTouch::Touch> m_Touch;
    float m_Stretch = 0;
    float m_StretchVelocity = 0;
    float m_TargetStretch = START_STRETCH;
};

}  // namespace Pudlet::Food
