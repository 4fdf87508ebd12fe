/*
 * Lets a finger pull the hanging strip and turns the pull into a loose towel. The observer's
 * delegates only store or drop the touch; OnUpdate reads it each frame to move the strip, stretch
 * it by a spring, or call CreateTowel once the finger is below the bottom mark. CreateTowel passes
 * touch and spring state to the towel and then resets its own, so a fresh strip grows from
 * nothing.
 */
#include "pudlet/activities/food/towel_dispenser.h"

#include <algorithm>
#include <cmath>

#include "foundation/touch/touch.h"
#include "foundation/touch/touch_area_observer.h"
#include "platform/device/device.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/food/food_scene_controller.h"
#include "pudlet/activities/food/stretch_spring.h"
#include "pudlet/activities/food/towel.h"

namespace Pudlet::Food {

ENGINE_REGISTER(TowelDispenser, "Pudlet.Food.TowelDispenser");

void TowelDispenser::Describe(Engine::Schema<TowelDispenser>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("SceneController", &TowelDispenser::m_SceneController);
    schema.Field("TowelPrefab", &TowelDispenser::m_TowelPrefab);
    schema.Field("TowelStretcher", &TowelDispenser::m_TowelStretcher);
    schema.Field("TopTransform", &TowelDispenser::m_TopTransform);
    schema.Field("BottomTransform", &TowelDispenser::m_BottomTransform);
    schema.Field("StretchDamping", &TowelDispenser::m_StretchDamping);
    schema.Field("Strength", &TowelDispenser::m_Strength);
    schema.Operation("EndTouch", &TowelDispenser::EndTouch);
}

// Without a marker the dispenser's own height stands in, here and in Bottom.
float TowelDispenser::Top() const {
    return m_TopTransform ? m_TopTransform->Position().y : GetNode().Position().y;
}

float TowelDispenser::Bottom() const {
    return m_BottomTransform ? m_BottomTransform->Position().y : GetNode().Position().y;
}

// A cancelled touch (every tap of a single frame arrives so) lets go as a lifted finger does, or the strip
// would stay held by a finger that is gone.
void TowelDispenser::OnWake() {
    if (auto* observer = GetNode().GetComponent<KavoTouch::TouchAreaObserver>()) {
        // The delegates hold a reference they look up on each call rather than a bare this, so a
        // call after the dispenser has gone does nothing.
        Engine::Ref<TowelDispenser> self = this;
        observer->TouchDownDelegate = [self](KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
            if (TowelDispenser* dispenser = self.Get())
                dispenser->OnTouchDown(touch);
        };
        auto up = [self](KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
            if (TowelDispenser* dispenser = self.Get())
                dispenser->OnTouchUp(touch);
        };
        observer->TouchUpDelegate = up;
        observer->TouchCancelledDelegate = up;
    }
    // Starting from 0 with a target of 0.85, the strip grows into view.
    m_Stretch = 0;
    m_TargetStretch = START_STRETCH;
}

void TowelDispenser::OnStart() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    // The screen's right edge in pixels is turned into a world x; height and depth stay as placed.
    // Without a camera the dispenser stays where it is.
    Engine::Vector3 position = GetNode().Position();
    float width = static_cast<float>(Engine::Device::ScreenSize().x);
    Engine::Vector3 edge = camera->ScreenToWorldPoint(Engine::Vector3(width, 0, 0));
    GetNode().SetPosition({edge.x, position.y, position.z});
}

void TowelDispenser::OnTouchDown(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // The first finger keeps the strip, and others are ignored until it lets go.
    if (!m_Touch)
        m_Touch = touch;
}

void TowelDispenser::OnTouchUp(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Another finger lifting from the area must not release the strip.
    if (m_Touch && touch == m_Touch)
        EndTouch();
}

void TowelDispenser::EndTouch() {
    m_Touch.reset();
    m_TargetStretch = START_STRETCH;
}

// Each call covers a fifth of the gap: from 1 unit away the strip moves 0.2, then 0.16, and so
// never overshoots. The caller must have checked that the strip exists.
void TowelDispenser::MoveStripToward(float y) {
    Engine::Node& strip = *m_TowelStretcher;
    Engine::Vector3 position = strip.Position();
    Engine::Vector3 target(position.x, y, position.z);
    strip.SetPosition(Engine::Math::MoveTowards(position, target, FOLLOW * std::fabs(y - position.y)));
}

void TowelDispenser::OnUpdate() {
    if (!m_TowelStretcher)
        return;
    Engine::Node& strip = *m_TowelStretcher;
    if (m_Touch) {
        Engine::Camera* camera = Engine::Camera::Main();
        Engine::Vector3 finger =
            camera ? camera->ScreenToWorldPoint(Engine::Vector3(m_Touch->Position(), 0)) : strip.Position();
        // A finger that strays more than 1 unit sideways loses the strip and has to touch down
        // again to take it.
        if (std::fabs(finger.x - strip.Position().x) > SIDE_REACH) {
            EndTouch();
        } else if (finger.y < Top()) {
            if (finger.y < Bottom()) {
                CreateTowel();
                // CreateTowel has already reset the strip, so this frame must not step the spring
                // on top of it.
                return;
            }
            // With the top at 1, the bottom at -1 and the finger at 0, pulled is 0.5, the target
            // stretch 1.075, and the strip heads for 0.5. A finger above the top changes nothing.
            float pulled = Engine::Math::InverseLerp(Top(), Bottom(), finger.y);
            m_TargetStretch = Engine::Math::Lerp(START_STRETCH, END_SCALE, pulled);
            MoveStripToward(finger.y + GRIP_ABOVE);
        }
    } else {
        MoveStripToward(Top());
    }
    StepStretchSpring(m_Stretch, m_StretchVelocity, m_TargetStretch, m_Strength, m_StretchDamping);
    // The width narrows as the strip lengthens, to about 0.77 at 1.3, but is held at 1 while the
    // strip is short; a stretch of 0.2 would otherwise make it 5 wide.
    strip.SetLocalScale({std::min(1.0f, 1 / m_Stretch), m_Stretch, 1});
}

Towel* TowelDispenser::CreateTowel() {
    Engine::Node* prefab = m_TowelPrefab.Get();
    Engine::Node* strip = m_TowelStretcher.Get();
    if (!prefab || !strip)
        return nullptr;
    Engine::Node& node = Engine::Node::Clone(*prefab, &GetNode());
    node.SetActive(true);
    Towel* towel = node.GetComponent<Towel>();
    Engine::Vector3 bottom = m_BottomTransform ? m_BottomTransform->Position() : strip->Position();
    // The towel starts at the bottom mark, nearer the camera than the strip.
    node.SetPosition({bottom.x, bottom.y, bottom.z - TOWEL_LIFT});
    node.SetLocalScale(strip->LocalScale());
    if (towel) {
        // The towel inherits finger, stretch and stretch velocity, so it carries on the strip's
        // movement and settles at 1. This must come before the resets below, which clear those
        // values.
        towel->Initialize(m_Touch);
        towel->SetTargetStretch(1);
        towel->SetStretch(m_Stretch);
        towel->SetStretchVelocity(m_StretchVelocity);
    }
    m_Touch.reset();
    m_Stretch = 0;
    m_TargetStretch = START_STRETCH;
    Engine::Vector3 stripPosition = strip->Position();
    strip->SetPosition({stripPosition.x, Top(), stripPosition.z});
    strip->SetLocalScale({1, 0, 1});
    // Without this the new strip would start with the speed of the one torn off.
    m_StretchVelocity = 0;
    if (towel)
        if (FoodSceneController* scene = m_SceneController.Get())
            scene->GotTowel(*towel);
    return towel;
}

}  // namespace Pudlet::Food
