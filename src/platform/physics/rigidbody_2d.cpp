/*
 * Keeps settings in plain fields and passes them on to a solver body when one exists, so a
 * component can be set up and read back without one. Enabling and disabling register it with
 * PhysicsWorld, which also applies changes of mass and type. Centre-of-mass reads and the forces
 * that depend on the body's placement call SyncAll first, while MovePosition and MoveRotation only
 * leave a target behind.
 */
#include "platform/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(Engine::RigidbodyType2D, {{"Dynamic", Engine::RigidbodyType2D::Dynamic},
                                      {"Kinematic", Engine::RigidbodyType2D::Kinematic},
                                      {"Static", Engine::RigidbodyType2D::Static}});

namespace Engine {
namespace {

b2Vec2 ToSolver(Vector2 v) {
    return {v.x, v.y};
}

Vector2 FromSolver(b2Vec2 v) {
    return {v.x, v.y};
}

// The solver asserts on values that are not finite, which would end the app: such input is ignored.
bool Finite(float value) {
    return std::isfinite(value);
}

bool Finite(Vector2 value) {
    return std::isfinite(value.x) && std::isfinite(value.y);
}

}  // namespace

ENGINE_REGISTER(Rigidbody2D, "Engine.Rigidbody2D");

void Rigidbody2D::Describe(Schema<Rigidbody2D>& schema) {
    schema.Field("BodyType", &Rigidbody2D::m_BodyType);
    schema.Field("Simulated", &Rigidbody2D::m_Simulated);
    schema.Field("Mass", &Rigidbody2D::m_Mass);
    schema.Field("UseAutoMass", &Rigidbody2D::m_UseAutoMass);
    schema.Field("GravityScale", &Rigidbody2D::m_GravityScale);
    schema.Field("LinearDrag", &Rigidbody2D::m_LinearDrag);
    schema.Field("AngularDrag", &Rigidbody2D::m_AngularDrag);
    schema.Field("FreezeRotation", &Rigidbody2D::m_FreezeRotation);
}

Rigidbody2D::~Rigidbody2D() {
    // False for a component that was never enabled, which then has nothing to remove.
    if (m_Registered)
        PhysicsWorld::Get().Remove(*this);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    m_BodyType = type;
    if (m_Body) {
        PhysicsWorld::Get().ApplyBodySettings(*this);
        PhysicsWorld::Get().InvalidateAttachments();  // triggers between fixed colliders depend on it
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    m_Simulated = simulated;
    // SetEnabled asserts that the solver's world is not locked, so this must not run from inside a
    // step, such as from a contact callback.
    if (m_Body)
        m_Body->SetEnabled(simulated);
}

float Rigidbody2D::Mass() const {
    // The solver gives bodies that are not dynamic no mass, so those report the stored value.
    return m_Body && m_BodyType == RigidbodyType2D::Dynamic ? m_Body->GetMass() : m_Mass;
}

void Rigidbody2D::SetMass(float mass) {
    if (!Finite(mass))
        return;
    m_Mass = mass;
    if (m_Body)
        PhysicsWorld::Get().ApplyMass(*this);
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
    m_UseAutoMass = automatic;
    if (m_Body)
        PhysicsWorld::Get().ApplyMass(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!Finite(scale))
        return;
    m_GravityScale = scale;
    if (m_Body)
        m_Body->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    if (!Finite(drag))
        return;
    // Damping divides the velocity by 1 + seconds * drag in each step: drag 1 over 0.02 s leaves
    // about 98 percent. A negative value would speed the body up, hence the clamp.
    drag = std::max(drag, 0.0f);
    m_LinearDrag = drag;
    if (m_Body)
        m_Body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!Finite(drag))
        return;
    drag = std::max(drag, 0.0f);
    m_AngularDrag = drag;
    if (m_Body)
        m_Body->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    m_FreezeRotation = freeze;
    if (m_Body) {
        m_Body->SetFixedRotation(freeze);
        // SetFixedRotation makes the solver recompute the mass from the fixtures, which would
        // discard a mass set by hand, so ApplyMass has to come after it.
        PhysicsWorld::Get().ApplyMass(*this);
    }
}

Vector2 Rigidbody2D::Velocity() const {
    return m_Body ? FromSolver(m_Body->GetLinearVelocity()) : m_Velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!Finite(velocity))
        return;
    m_Velocity = velocity;
    // For a static body the value only stays in the field. SetLinearVelocity wakes a body by
    // itself only when the velocity is not zero, so the explicit wake covers stopping too.
    if (m_Body && m_BodyType != RigidbodyType2D::Static) {
        m_Body->SetLinearVelocity(ToSolver(velocity));
        m_Body->SetAwake(true);
    }
}

float Rigidbody2D::AngularVelocity() const {
    return m_Body ? glm::degrees(m_Body->GetAngularVelocity()) : m_AngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Finite(degreesPerSecond))
        return;
    m_AngularVelocity = degreesPerSecond;
    if (m_Body && m_BodyType != RigidbodyType2D::Static) {
        m_Body->SetAngularVelocity(glm::radians(degreesPerSecond));
        m_Body->SetAwake(true);
    }
}

Vector2 Rigidbody2D::CenterOfMass() const {
    // The attached fixtures decide the centre, so colliders are synced before it is read.
    if (m_Body)
        PhysicsWorld::Get().SyncAll();
    return m_Body ? FromSolver(m_Body->GetLocalCenter()) : Vector2(0.0f);
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    if (!m_Body)
        return Vector2(GetNode().Position());
    PhysicsWorld::Get().SyncAll();
    return FromSolver(m_Body->GetWorldCenter());
}

Vector2 Rigidbody2D::Position() const {
    return m_Body ? FromSolver(m_Body->GetPosition()) : Vector2(GetNode().Position());
}

float Rigidbody2D::Rotation() const {
    // The solver's angle is not wrapped: a body that has spun one and a quarter turns from zero
    // reads 450.
    return m_Body ? glm::degrees(m_Body->GetAngle()) : GetNode().EulerAngles().z;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!Finite(force))
        return;
    if (!m_Body)
        return;
    // An impulse changes the velocity at once by force / mass: 10 on a mass of 2 adds 5 units per
    // second. A force gathers until the next step and acts over its length. The solver ignores
    // both on bodies that are not dynamic.
    if (mode == ForceMode2D::Impulse)
        m_Body->ApplyLinearImpulseToCenter(ToSolver(force), true);
    else
        m_Body->ApplyForceToCenter(ToSolver(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!Finite(force) || !Finite(position))
        return;
    if (!m_Body)
        return;
    PhysicsWorld::Get().SyncAll();  // the lever arm is taken from where the body is now
    if (mode == ForceMode2D::Impulse)
        m_Body->ApplyLinearImpulse(ToSolver(force), ToSolver(position), true);
    else
        m_Body->ApplyForce(ToSolver(force), ToSolver(position), true);
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
    if (!Finite(force) || !m_Body)
        return;
    PhysicsWorld::Get().SyncAll();  // the body's turn is taken as it is now
    // GetWorldVector turns without shifting: on a body turned by 90 degrees, (1, 0) becomes (0,
    // 1).
    b2Vec2 world = m_Body->GetWorldVector(ToSolver(force));
    if (mode == ForceMode2D::Impulse)
        m_Body->ApplyLinearImpulseToCenter(world, true);
    else
        m_Body->ApplyForceToCenter(world, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!Finite(torque))
        return;
    if (!m_Body)
        return;
    // With rotation frozen the solver holds no inverse inertia, so neither mode turns the body.
    if (mode == ForceMode2D::Impulse)
        m_Body->ApplyAngularImpulse(torque, true);
    else
        m_Body->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!Finite(position))
        return;
    // Only the target is stored, even with no body; a second call before it is used replaces the
    // first.
    m_MoveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!Finite(degrees))
        return;
    m_RotateTarget = degrees;
}

bool Rigidbody2D::IsAwake() const {
    return m_Body && m_Body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (m_Body)
        m_Body->SetAwake(true);
}

}  // namespace Engine
