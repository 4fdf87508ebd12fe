/*
 * Ties the body on a node to another body, or to the world's ground body, through a Box2D joint
 * made from the component's settings. Setters only store values and raise the changed mark; Sync
 * later compares that mark and the two bodies with what was last built, and replaces the joint if
 * anything differs. The base class works out the ends in world space, and each subclass's Create
 * turns them into its own solver definition. m_Joint is the one handle to the result, cleared by
 * Destroy when the component gives the joint up and by Forget when the solver already has.
 */
#include "platform/physics/joint_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Engine {
namespace {

b2Vec2 ToSolver(Vector2 v) {
    return {v.x, v.y};
}

// The solver asserts on values that are not finite, which would end the app: such settings are ignored.
bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

ENGINE_REGISTER(Joint2D, "Engine.Joint2D");
ENGINE_REGISTER(DistanceJoint2D, "Engine.DistanceJoint2D");
ENGINE_REGISTER(SpringJoint2D, "Engine.SpringJoint2D");
ENGINE_REGISTER(SliderJoint2D, "Engine.SliderJoint2D");

void Joint2D::Describe(Schema<Joint2D>& schema) {
    schema.Field("ConnectedBody", &Joint2D::m_ConnectedBody);
    schema.Field("Anchor", &Joint2D::m_Anchor);
    schema.Field("ConnectedAnchor", &Joint2D::m_ConnectedAnchor);
    schema.Field("EnableCollision", &Joint2D::m_EnableCollision);
}

Joint2D::~Joint2D() {
    Destroy();
    // OnDisable clears the flag, so a joint that was disabled first is not removed from the world
    // twice.
    if (m_Registered)
        PhysicsWorld::Get().Remove(*this);
}

void Joint2D::OnEnable() {
    PhysicsWorld::Get().Add(*this);
    m_Registered = true;
    m_Changed = true;
}

void Joint2D::OnDisable() {
    Destroy();
    PhysicsWorld::Get().Remove(*this);
    m_Registered = false;
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    m_ConnectedBody = body;
    MarkChanged();
}

void Joint2D::SetAnchor(Vector2 anchor) {
    if (!Finite(anchor))
        return;
    m_Anchor = anchor;
    MarkChanged();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
    if (!Finite(anchor))
        return;
    m_ConnectedAnchor = anchor;
    MarkChanged();
}

void Joint2D::SetEnableCollision(bool enable) {
    m_EnableCollision = enable;
    MarkChanged();
}

// Leaves m_Joint null, so calling it again does nothing.
void Joint2D::Destroy() {
    if (m_Joint)
        PhysicsWorld::Get().Solver().DestroyJoint(m_Joint);
    m_Joint = nullptr;
}

// Must not call DestroyJoint: Box2D frees a body's joints along with the body, so the pointer is
// already dead here. Dropping it keeps a later Destroy from freeing the joint again.
void Joint2D::Forget() {
    m_Joint = nullptr;
    m_Changed = true;
}

// Rebuilds when a setting changed or either body came or went.
void Joint2D::Sync() {
    auto* own = GetComponent<Rigidbody2D>();
    b2Body* a = own ? own->m_Body : nullptr;
    Rigidbody2D* connected = m_ConnectedBody.Get();
    // Without a connected body the other end is the ground. A connected component that has no
    // solver body yet gives null instead, and no joint is made below.
    b2Body* b = connected ? connected->m_Body : &PhysicsWorld::Get().Ground();
    // m_Joint is part of the test, so a joint that could not be built is tried again at each Sync,
    // for example until the missing body appears.
    if (!m_Changed && m_Joint && a == m_BuiltA && b == m_BuiltB)
        return;
    // The old joint goes first, even if no new one can be made; otherwise the solver would go on
    // enforcing outdated settings.
    Destroy();
    m_Changed = false;
    m_BuiltA = a;
    m_BuiltB = b;
    // A joint needs two different bodies, so connecting a body to itself builds nothing.
    if (!a || !b || a == b)
        return;
    Vector2 anchorA(GetNode().TransformPoint(Vector3(m_Anchor, 0)));
    // The connected anchor is local to the connected node, but already a world point when the
    // ground is the other end.
    Vector2 anchorB =
        connected ? Vector2(connected->GetNode().TransformPoint(Vector3(m_ConnectedAnchor, 0))) : m_ConnectedAnchor;
    // The setters check the local anchors, but the node's transform can still turn a finite anchor
    // into a non-finite world point.
    if (!Finite(anchorA) || !Finite(anchorB))
        return;
    m_Joint = Create(PhysicsWorld::Get().Solver(), {a, b, anchorA, anchorB, m_EnableCollision});
    // Lets code that is handed the solver's joint find its way back to this component.
    m_Joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

// Distance

void DistanceJoint2D::Describe(Schema<DistanceJoint2D>& schema) {
    schema.Base<Joint2D>();
    schema.Field("Distance", &DistanceJoint2D::m_Distance);
    schema.Field("MaxDistanceOnly", &DistanceJoint2D::m_MaxDistanceOnly);
}

void DistanceJoint2D::SetDistance(float distance) {
    if (!std::isfinite(distance))
        return;
    m_Distance = distance;
    MarkChanged();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool only) {
    m_MaxDistanceOnly = only;
    MarkChanged();
}

b2Joint* DistanceJoint2D::Create(b2World& world, const Ends& ends) {
    b2DistanceJointDef definition;
    definition.Initialize(ends.A, ends.B, ToSolver(ends.AnchorA), ToSolver(ends.AnchorB));
    definition.collideConnected = ends.Collide;
    // Initialize has set the lengths from the current gap between the anchors, so these lines must
    // follow it. Zero and negative distances are accepted by the setter and raised here to Box2D's
    // small minimum.
    definition.length = std::max(m_Distance, b2_linearSlop);
    definition.maxLength = definition.length;
    // Distance 3 allows lengths 3 to 3 as a rod, or 0 to 3 as a rope that can go slack.
    definition.minLength = m_MaxDistanceOnly ? 0.0f : definition.length;
    return world.CreateJoint(&definition);
}

// Spring

void SpringJoint2D::Describe(Schema<SpringJoint2D>& schema) {
    schema.Base<Joint2D>();
    schema.Field("Distance", &SpringJoint2D::m_Distance);
    schema.Field("Frequency", &SpringJoint2D::m_Frequency);
    schema.Field("DampingRatio", &SpringJoint2D::m_DampingRatio);
}

void SpringJoint2D::SetDistance(float distance) {
    if (!std::isfinite(distance))
        return;
    m_Distance = distance;
    MarkChanged();
}

void SpringJoint2D::SetFrequency(float hertz) {
    if (!std::isfinite(hertz))
        return;
    m_Frequency = hertz;
    MarkChanged();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    if (!std::isfinite(ratio))
        return;
    m_DampingRatio = ratio;
    MarkChanged();
}

b2Joint* SpringJoint2D::Create(b2World& world, const Ends& ends) {
    b2DistanceJointDef definition;
    definition.Initialize(ends.A, ends.B, ToSolver(ends.AnchorA), ToSolver(ends.AnchorB));
    definition.collideConnected = ends.Collide;
    definition.length = std::max(m_Distance, b2_linearSlop);
    // The wide range leaves the length free, so the spring alone pulls towards the rest length;
    // equal limits would make it rigid.
    definition.minLength = 0;
    definition.maxLength = std::numeric_limits<float>::max();
    // Stiffness and damping are worked out from the bodies' masses at this moment, so that the
    // same frequency suits light and heavy bodies. A negative frequency counts as 0, which gives
    // no spring force.
    b2LinearStiffness(definition.stiffness, definition.damping, std::max(m_Frequency, 0.0f), m_DampingRatio, ends.A,
                      ends.B);
    return world.CreateJoint(&definition);
}

// Slider

void SliderJoint2D::Describe(Schema<SliderJoint2D>& schema) {
    schema.Base<Joint2D>();
    schema.Field("Angle", &SliderJoint2D::m_Angle);
    schema.Field("UseLimits", &SliderJoint2D::m_UseLimits);
    schema.Field("LowerTranslation", &SliderJoint2D::m_Lower);
    schema.Field("UpperTranslation", &SliderJoint2D::m_Upper);
    schema.Field("UseMotor", &SliderJoint2D::m_UseMotor);
    schema.Field("MotorSpeed", &SliderJoint2D::m_MotorSpeed);
    schema.Field("MaxMotorForce", &SliderJoint2D::m_MaxMotorForce);
}

void SliderJoint2D::SetAngle(float degrees) {
    if (!std::isfinite(degrees))
        return;
    m_Angle = degrees;
    MarkChanged();
}

void SliderJoint2D::SetLimits(bool use, float lower, float upper) {
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return;
    m_UseLimits = use;
    // Accepts the limits in either order: 2 and -1 are stored as -1 and 2.
    m_Lower = std::min(lower, upper);
    m_Upper = std::max(lower, upper);
    MarkChanged();
}

void SliderJoint2D::SetMotor(bool use, float speed, float maxForce) {
    if (!std::isfinite(speed) || !std::isfinite(maxForce))
        return;
    m_UseMotor = use;
    m_MotorSpeed = speed;
    m_MaxMotorForce = maxForce;
    MarkChanged();
}

// Reads 0 while no joint is built. The cast holds because this class's Create makes only prismatic
// joints.
float SliderJoint2D::Translation() const {
    const auto* joint = static_cast<const b2PrismaticJoint*>(SolverJoint());
    return joint ? joint->GetJointTranslation() : 0.0f;
}

b2Joint* SliderJoint2D::Create(b2World& world, const Ends& ends) {
    b2PrismaticJointDef definition;
    // The angle becomes a unit direction in world space: 0 degrees gives (1, 0) and 90 gives about
    // (0, 1). Box2D stores it relative to the first body, so the line then turns with the
    // connected end.
    float radians = glm::radians(m_Angle);
    // The connected end holds the line; the own body slides along it.
    definition.Initialize(ends.B, ends.A, ToSolver(ends.AnchorA), b2Vec2(std::cos(radians), std::sin(radians)));
    // Both bodies are initialised from the own anchor alone, so translation starts at 0 on every
    // build, and the limits count from there.
    definition.collideConnected = ends.Collide;
    definition.enableLimit = m_UseLimits;
    definition.lowerTranslation = m_Lower;
    definition.upperTranslation = m_Upper;
    definition.enableMotor = m_UseMotor;
    // With the connected end as first body, a positive speed drives the own body along the
    // direction above.
    definition.motorSpeed = m_MotorSpeed;
    definition.maxMotorForce = std::max(m_MaxMotorForce, 0.0f);
    return world.CreateJoint(&definition);
}

}  // namespace Engine
