/*
 * Moves a towel frame by frame, first after the finger and then in free fall, and shows the food
 * it has wiped up as a growing stain. Initialize hands over the touch, and holding it is what
 * tells the two phases apart. While held, the towel offers itself to the splats controller, and
 * AddFoodStain deepens the stain whose alpha also sets its size. Once the touch ends, the routine
 * swaps the flat mesh for the crumpled one while OnUpdate keeps moving the node.
 */
#include "pudlet/activities/food/towel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/math/easing.h"
#include "foundation/touch/touch.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/food/food_sound_controller.h"
#include "pudlet/activities/food/food_splats_controller.h"
#include "pudlet/activities/food/stretch_spring.h"

namespace Pudlet::Food {

ENGINE_REGISTER(Towel, "Pudlet.Food.Towel");

void Towel::Describe(Engine::Schema<Towel>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("FoodSplatsController", &Towel::m_FoodSplatsController);
    schema.Field("TowelMesh", &Towel::m_TowelMesh);
    schema.Field("CrumpleMesh", &Towel::m_CrumpleMesh);
    schema.Field("TowelStain", &Towel::m_TowelStain);
    schema.Field("CrumpleStain", &Towel::m_CrumpleStain);
    schema.Field("StretchDamping", &Towel::m_StretchDamping);
    schema.Field("Strength", &Towel::m_Strength);
}

// Only the alpha is cleared; the old tint remains underneath and the wiped colours blend into it.
void Towel::Initialize(std::shared_ptr<KavoTouch::Touch> touch) {
    m_Touch = std::move(touch);
    if (Engine::MeshRenderer* stain = m_TowelStain.Get()) {
        Engine::Color colour = stain->GetMaterial()->GetColor();
        colour.a = 0;
        stain->GetMaterial()->SetColor(colour);
    }
}

float Towel::StainAlpha() {
    Engine::MeshRenderer* stain = m_TowelStain.Get();
    return stain ? stain->GetMaterial()->GetColor().a : 0.0f;
}

void Towel::AddFoodStain(const Engine::Color& colour) {
    Engine::MeshRenderer* stain = m_TowelStain.Get();
    if (!stain)
        return;
    Engine::Color old = stain->GetMaterial()->GetColor();
    Engine::Color blended = Engine::Math::Lerp(old, colour, STAIN_BLEND);
    // The blended alpha is replaced by a fixed step, so the splat's own alpha has no effect. From
    // 0, the cap of 0.4 is reached at the 89th splat.
    blended.a = std::clamp(old.a + STAIN_STEP, 0.0f, STAIN_MAX_ALPHA);
    stain->GetMaterial()->SetColor(blended);
}

void Towel::OnUpdate() {
    Engine::Node& node = GetNode();
    if (!m_Touch) {
        m_Velocity.y -= GRAVITY;
    } else if (m_Touch->IsCancelledOrEnded()) {
        // Let go, it flies on with the speed the finger gave it.
        m_Touch.reset();
        StartRoutine(ConvertToCrumpleAsync());
    } else {
        if (FoodSplatsController* splats = m_FoodSplatsController.Get())
            splats->CleanFoodSplats(*this);
        if (Engine::Camera* camera = Engine::Camera::Main()) {
            Engine::Vector2 finger(camera->ScreenToWorldPoint(Engine::Vector3(m_Touch->Position(), 0)));
            // The velocity is set anew from the gap, not added up: 1 unit away gives 0.15 per
            // frame, so the towel slows as it nears the finger.
            m_Velocity = (finger - Engine::Vector2(node.Position())) * FOLLOW;
        }
    }
    node.SetPosition(node.Position() + Engine::Vector3(m_Velocity, 0));
    StepStretchSpring(m_Stretch, m_StretchVelocity, m_TargetStretch, m_Strength, m_StretchDamping);
    // Width is the inverse of height, which keeps the area: a stretch of 1.25 gives a width of
    // 0.8.
    node.SetLocalScale({1 / m_Stretch, m_Stretch, 1});
    Engine::Vector3 position = node.Position();
    if (position.y < LOWEST_Y || std::fabs(position.x) > WIDEST_X) {
        Engine::Node::Destroy(node);
        return;
    }
    // The alpha range 0 to 0.4 maps to a scale of 0.65 to 1, so an alpha of 0.2 aims at 0.825. The
    // stain then creeps toward that size.
    m_TargetStainScale =
        Engine::Math::Lerp(STAIN_MIN_SCALE, 1, Engine::Math::InverseLerp(0, STAIN_MAX_ALPHA, StainAlpha()));
    if (Engine::MeshRenderer* stain = m_TowelStain.Get()) {
        Engine::Node& stainNode = stain->GetNode();
        float scale = stainNode.LocalScale().x;
        stainNode.SetLocalScale(Engine::Vector3(scale + (m_TargetStainScale - scale) * STAIN_GROWTH));
    }
}

Engine::Routine Towel::ConvertToCrumpleAsync() {
    // The ball takes over the stain as it is at the moment of letting go.
    if (m_CrumpleStain && m_TowelStain)
        m_CrumpleStain->GetMaterial()->SetColor(m_TowelStain->GetMaterial()->GetColor());
    float from = m_TowelMesh ? m_TowelMesh->LocalScale().x : 1.0f;
    if (Engine::Node* crumple = m_CrumpleMesh.Get())
        crumple->SetLocalRotation(Engine::Math::Euler(0, 0, Engine::Random::Range(0.0f, 360.0f)));
    if (FoodSoundController* sounds = FoodSoundController::Instance())
        sounds->TowelCrumple();
    float timer = std::numeric_limits<float>::min();
    while (timer <= CRUMPLE_TIME) {
        // Time is added before it is used, so the last pass has t just past 1 and leaves the flat
        // mesh near scale 0 and the ball near 1.
        timer += Engine::Time::DeltaTime();
        float t = timer / CRUMPLE_TIME;
        if (Engine::Node* flat = m_TowelMesh.Get())
            flat->SetLocalScale(Engine::Vector3(KavoEasing::Back::EaseOut(from, 0, t)));
        if (Engine::Node* crumple = m_CrumpleMesh.Get())
            crumple->SetLocalScale(Engine::Vector3(KavoEasing::Back::EaseOut(0, 1, t)));
        co_await Engine::NextFrame();
    }
}

}  // namespace Pudlet::Food
