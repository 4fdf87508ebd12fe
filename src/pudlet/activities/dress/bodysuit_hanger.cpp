/*
 * Swings a hanger about its z axis with a simple per-update simulation: forces add to
 * SwingVelocity, damping shrinks it, and the result is added to the node's angle. No time step
 * enters, so the swing's pace follows the update rate. The bodysuit drives the rest, calling Rock
 * for a push and Align to keep its top on the anchor.
 */
#include "pudlet/activities/dress/bodysuit_hanger.h"

#include "platform/input/input.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/bodysuit.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(BodysuitHanger, "Pudlet.Dress.BodysuitHanger");

namespace {

// The z of the cross product of two vectors in the x-y plane.
float CrossZ(Engine::Vector3 a, Engine::Vector3 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void BodysuitHanger::Describe(Engine::Schema<BodysuitHanger>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Anchor", &BodysuitHanger::m_Anchor);
    schema.Field("Gravity", &BodysuitHanger::Gravity);
    schema.Field("SwingDamping", &BodysuitHanger::SwingDamping);
    schema.Field("RockForce", &BodysuitHanger::RockForce);
}

Engine::Vector2 BodysuitHanger::LocalAnchorPoint() const {
    Engine::Node* anchor = m_Anchor.Get();
    return anchor ? Engine::Vector2(anchor->LocalPosition()) : Engine::Vector2(0.0f);
}

float BodysuitHanger::SwingAngle() const {
    return GetNode().LocalEulerAngles().z;
}

void BodysuitHanger::SetSwingAngle(float degrees) {
    GetNode().SetLocalEulerAngles({0, 0, degrees});
}

Engine::Vector3 BodysuitHanger::Down() const {
    return GetNode().TransformDirection({0, -1, 0});
}

// Works out as -Gravity times the sine of the lean from the world's down, so it pulls back: 30
// degrees with Gravity 1 gives -0.5.
float BodysuitHanger::SwingForce() const {
    return Gravity * CrossZ(Down(), {0, -1, 0});
}

float BodysuitHanger::ShakeForce() const {
    Engine::Vector3 motion = Engine::Input::UserAcceleration();
    Engine::Vector2 planar = Engine::Math::ClampMagnitude(Engine::Vector2(motion.x, motion.y), 1.0f);
    return SHAKE_STRENGTH * CrossZ(Down(), {planar, 0});
}

void BodysuitHanger::Rock() {
    SwingVelocity += Engine::Math::Sign(SwingVelocity) * RockForce;
}

void BodysuitHanger::Align(Bodysuit& bodysuit) {
    Engine::Node& node = GetNode();
    Engine::Node& suit = bodysuit.GetNode();
    // The offset below is in the hanger's frame, which is the frame of the suit's local position
    // only for a direct child.
    if (suit.Parent() != &node)
        return;
    Engine::Vector2 top = bodysuit.TopPoint();
    Engine::Vector2 localTop = Engine::Vector2(node.InverseTransformPoint({top, suit.Position().z}));
    Engine::Vector2 d = LocalAnchorPoint() - localTop;
    suit.SetLocalPosition(suit.LocalPosition() + Engine::Vector3(d, 0));
}

void BodysuitHanger::OnUpdate() {
    SwingVelocity += ShakeForce() + SwingForce();
    // The clamp keeps a SwingDamping above 1 from reversing the swing; at 0.05 a speed of 2
    // becomes 1.9.
    SwingVelocity *= Engine::Math::Clamp01(1 - SwingDamping);
    SetSwingAngle(SwingAngle() + SwingVelocity);
}

}  // namespace Pudlet::Dress
