/*
 * Turns a hanging object about its pivot with one angular velocity that touches, gravity and
 * knocks all change. Dragging drives it towards the finger, letting go hands it to gravity and
 * damping, and a body entering the trigger gives it a limited push. OnUpdate applies the velocity
 * in both the held and the free state. Grabbing, releasing and enabling also make it rejoin its
 * depth group.
 */
#include "pudlet/world/utensil.h"

#include <cmath>

#include "foundation/audio/audio_set.h"
#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/world/world_scene_controller.h"

namespace Pudlet::World {

ENGINE_REGISTER(Utensil, "Pudlet.World.Utensil");

constexpr float KNOCK_INTERVAL = 2.0f;  // seconds between knock sounds
// Limits what a single knock adds, not the total velocity.
constexpr float KNOCK_LIMIT = 45.0f;    // degrees a second
constexpr float TWIST_GAIN = 0.875f;
constexpr float TWIST_DAMPING = 0.9f;
constexpr const char* SOUND = "Utensil Sound";

void Utensil::Describe(Engine::Schema<Utensil>& schema) {
    schema.Field("m_Priority", &Utensil::m_Priority);
    schema.Field("m_TouchesPassThrough", &Utensil::m_TouchesPassThrough);
    schema.Field("m_CenterOfMass", &Utensil::m_CenterOfMass);
    schema.Field("m_Damping", &Utensil::m_Damping);
    schema.Field("m_DepthGroup", &Utensil::m_DepthGroup);
}

void Utensil::Reset() {
    m_Priority = 0;
    m_TouchesPassThrough = false;
    m_CenterOfMass = 1.0f;
    m_Damping = 0.01f;
}

Engine::Collider2D* Utensil::Collider() {
    return Engine::CachedInChildren(m_Collider, GetNode(), true);
}

KavoAudio::AudioSet* Utensil::AudioSet() {
    return Engine::CachedInChildren(m_AudioSet, GetNode(), true);
}

void Utensil::PlayUtensilSound() {
    if (KavoAudio::AudioSet* audio = AudioSet())
        audio->Play(SOUND);
}

void Utensil::ResetDepth() {
    // Leaving the group clears the member's group, so it is held on to first.
    KavoUtils::DepthGroup* group = m_DepthGroup.Get();
    if (!group)
        return;
    group->RemoveElement(*this);
    group->AddElement(*this);
    group->CompactElements();
}

Engine::Vector3 Utensil::WorldTouchPosition(const KavoTouch::Touch& touch) const {
    return KavoTouch::CameraUtils::TouchToWorldPoint(touch, GetNode());
}

Engine::Vector2 Utensil::LocalPoint(const KavoTouch::Touch& touch) const {
    return Engine::Vector2(GetNode().InverseTransformPoint(WorldTouchPosition(touch)));
}

bool Utensil::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (m_Touch)
        return false;
    Engine::Collider2D* collider = Collider();
    if (!collider || !collider->OverlapPoint(Engine::Vector2(WorldTouchPosition(*touch))))
        return false;
    m_Touch = touch;
    // Kept in local space, so it marks the grabbed point on the utensil itself however far that
    // turns.
    m_TouchOffset = LocalPoint(*touch);
    PlayUtensilSound();
    ResetDepth();
    return true;
}

void Utensil::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) {
    Engine::Vector2 q = LocalPoint(*touch);
    // Angles are measured from local straight down: (0, -1) gives 0 and (1, 0) gives 90 degrees.
    float a1 = std::atan2(q.x, -q.y) * Engine::Math::RAD_TO_DEG;
    float a0 = std::atan2(m_TouchOffset.x, -m_TouchOffset.y) * Engine::Math::RAD_TO_DEG;
    // The gap between the finger and the grabbed point feeds the velocity and shrinks as the
    // utensil catches up. From rest, a gap of 10 degrees gives 10 * 0.875 * 0.9 = 7.875 degrees a
    // second.
    m_AngularVelocity = (m_AngularVelocity + (a1 - a0) * TWIST_GAIN) * TWIST_DAMPING;
}

void Utensil::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>&) {
    // The velocity is left alone, so the utensil swings on from the speed of the drag.
    m_Touch.reset();
    ResetDepth();
}

void Utensil::OnEnable() {
    if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, m_Priority, !m_TouchesPassThrough);
    ResetDepth();
}

void Utensil::OnDisable() {
    if (auto* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
    // The dispatcher no longer tells it how a held touch ends: forget it, or it never swings free again.
    m_Touch.reset();
}

void Utensil::OnUpdate() {
    float dt = Engine::Time::DeltaTime();
    // While held, gravity and damping are off and the velocity changes only through touch moves.
    if (!m_Touch) {
        WorldSceneController* scene = WorldSceneController::Current();
        float g = scene ? scene->Gravity() : -9.8f;
        float a = GetNode().EulerAngles().z * Engine::Math::DEG_TO_RAD;
        // Gravity is negative, so the pull opposes the tilt. At 90 degrees, with -9.8, a centre of
        // mass of 1 and a 0.02 s frame, it adds about -11.2 degrees a second.
        m_AngularVelocity += std::sin(a) * g * m_CenterOfMass * dt * Engine::Math::RAD_TO_DEG;
        m_AngularVelocity *= 1.0f - m_Damping;
    }
    GetNode().Rotate({0, 0, m_AngularVelocity * dt});
}

void Utensil::OnTriggerEnter2D(Engine::Collider2D& other) {
    float now = Engine::Time::Now();
    if (m_Touch || now <= m_LastTriggerTime + KNOCK_INTERVAL)
        return;
    PlayUtensilSound();
    m_LastTriggerTime = now;
    Engine::Vector3 p = other.GetNode().Position();
    // The body's height is capped at the pivot's, so a body above counts as level with it.
    Engine::Vector3 q = GetNode().InverseTransformPoint({p.x, std::min(p.y, GetNode().Position().y), p.z});
    float angle = std::atan2(q.x, q.y);
    float z = GetNode().EulerAngles().z;
    // The push swings the lower end away from the body. With z at 0 and the body at local (0.5,
    // -1), the angle is about 153 degrees, the sum -153, and the clamp makes it -45.
    m_AngularVelocity += Engine::Math::Clamp(z + angle * -Engine::Math::RAD_TO_DEG, -KNOCK_LIMIT, KNOCK_LIMIT);
}

}  // namespace Pudlet::World
