// The bottle's milk steps, every frame after its state's own work: squirts, the surface line, sloshing and the
// upright milk body.
#include <algorithm>

#include "devtools/debug_cross.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/node.h"
#include "pudlet/activities/drink/bottle.h"
#include "pudlet/activities/drink/drink_sound_controller.h"
#include "pudlet/activities/drink/milk.h"
#include "pudlet/activities/drink/milk_particles.h"

namespace Pudlet::Drink {

constexpr float SQUIRT_STEP = 0.125f;      // units moved in one frame that squirt
constexpr float SQUIRT_SPIN = 2.5f;        // degrees per second of spin that squirt
constexpr float DISTURBANCE_DECAY = 0.9f;  // share lost per second
constexpr float MIN_SLOSH = 0.1f;          // an almost empty bottle sloshes as a tenth-full one
constexpr float CROSS_SIZE = 0.1f;         // units
constexpr Engine::Color CROSS_COLOUR{1, 0, 0, 1};

void Bottle::UpdateMilk() {
    CheckIfShouldPlayParticles();
    if (!m_IsDrinkable)
        return;
    SetMilkSurfaceLine();
    DecayDisturbanceLevel();
    SetMilkDisturbance();
    StabilizeMilk();
}

void Bottle::CheckIfShouldPlayParticles() {
    if (m_State == BottleState::Drinking || m_State == BottleState::AttachedToTentacle || IsEmpty() || !m_IsDrinkable ||
        !m_MilkParticles)
        return;
    float dt = Engine::Time::DeltaTime();
    Engine::Vector3 velocity = Velocity();
    bool moved = dt > 0 && glm::dot(velocity, velocity) > (SQUIRT_STEP / dt) * (SQUIRT_STEP / dt);
    Engine::Rigidbody2D* body = Rigidbody();
    bool spun =
        body && body->BodyType() == Engine::RigidbodyType2D::Dynamic && std::abs(body->AngularVelocity()) > SQUIRT_SPIN;
    if (!moved && !spun)
        return;
    m_MilkParticles->Play();
    DrinkSoundController::Instance()->Squirt();
}

std::pair<Engine::Vector2, Engine::Vector2> Bottle::GetPenetrationLine() {
    float level = Engine::Math::Lerp(m_MilkLevelMin, m_MilkLevelMax, m_FillPercent);
    Engine::Collider2D* collider = MilkCollider();
    float h = collider ? collider->GetBounds().Size().y : 0.0f;
    Engine::Vector3 root = GetNode().Position();
    Engine::Vector2 start{root.x - m_MaxWidth / 2, root.y + level * h};
    Engine::Vector2 end = start + Engine::Vector2(m_MaxWidth, 0);
    KavoDebug::Debug::DrawCross({start, root.z}, CROSS_COLOUR, CROSS_SIZE, 0, true);
    KavoDebug::Debug::DrawCross({end, root.z}, CROSS_COLOUR, CROSS_SIZE, 0, true);
    return {start, end};
}

// The surface is where the line crosses this bottle's own milk shape, from either side. Casting against the
// shape alone keeps a neighbouring bottle's milk from cutting the line short; when a cast misses (the bottle
// tipped so far that the line runs past the shape), the surface stays where it was rather than collapsing
// onto the world's origin.
void Bottle::SetMilkSurfaceLine() {
    Engine::Collider2D* collider = MilkCollider();
    if (!collider || !m_Milk || (m_MilkMask & (1u << collider->GetNode().Layer())) == 0)
        return;
    auto [start, end] = GetPenetrationLine();
    Engine::Vector2 across = end - start;
    float length = glm::length(across);
    Engine::RaycastHit2D from = collider->Raycast(start, across, length);
    Engine::RaycastHit2D back = collider->Raycast(end, -across, length);
    if (!from || !back)
        return;
    m_Milk->SetSurface({from.Point, back.Point});
}

void Bottle::DecayDisturbanceLevel() {
    m_MilkDisturbanceLevel =
        Engine::Math::Clamp01(m_MilkDisturbanceLevel * (1 - DISTURBANCE_DECAY * Engine::Time::DeltaTime()));
}

void Bottle::SetMilkDisturbance() {
    Engine::Vector2 velocity(Velocity());
    m_MilkDisturbanceLevel += glm::dot(velocity, velocity) * Engine::Time::DeltaTime();
    m_MilkDisturbanceLevel = std::clamp(m_MilkDisturbanceLevel, 0.0f, std::clamp(m_FillPercent, MIN_SLOSH, 1.0f));
    if (m_Milk)
        m_Milk->SetDisturbanceLevel(m_MilkDisturbanceLevel);
}

void Bottle::StabilizeMilk() {
    if (!m_Milk)
        return;
    Engine::Node& body = m_BottleTransform ? *m_BottleTransform : GetNode();
    m_Milk->GetNode().SetRotation(Engine::Quaternion(1, 0, 0, 0));
    m_Milk->GetNode().SetPosition(body.Position() - m_MilkToBottleOffset);
}

}  // namespace Pudlet::Drink
