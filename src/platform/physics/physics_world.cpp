/*
 * Mirrors scene nodes into a Box2D world, steps it and reports contacts back to components. A step
 * pulls node poses in, solves, writes poses back, then gathers the touching pairs and compares
 * them with those of the step before to send enter, stay and exit. Version numbers on nodes tell
 * an outside move from the world's own write, so each write must be followed by recording the
 * version. Pairs are keyed and signed by instance id, lower id first, and the impact velocities,
 * contact normals and hooks all rely on that order.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/joint_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/shape_builder.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace Engine {
namespace {

constexpr float FRAME_TOLERANCE = 1e-5f;  // matrix entries closer than this build the same outline
constexpr float POINT_BOX = 1e-4f;        // half size of the box a point query searches, in world units
constexpr float MIN_MASS = 1e-4f;         // mass units; the solver needs a dynamic body to weigh something

Collider2D* ColliderOf(const b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// A collider that never moves on its own: no body, or a static one.
bool IsFixed(const Collider2D& collider) {
    const Rigidbody2D* body = collider.AttachedRigidbody();
    return !body || body->BodyType() == RigidbodyType2D::Static;
}

// Lets Sync tell a collider that merely moved from one whose outline must be built again, with
// room for the rounding of the matrix inverse in FrameOf.
bool SameFrame(const Matrix4& a, const Matrix4& b) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            if (std::fabs(a[column][row] - b[column][row]) > FRAME_TOLERANCE)
                return false;
    return true;
}

// An exception from one hook is logged against its component and goes no further, so the other
// components still get their call and the step runs to its end.
template <class Call>
void Guarded(Component& component, const Call& call) {
    try {
        call(component);
    } catch (...) {
        Log::CurrentException(&component);
    }
}

// Calls a contact hook on every component of the collider's node and of its body's node.
template <class Call>
void Deliver(Collider2D& receiver, const Call& call) {
    Node* nodes[2] = {&receiver.GetNode(), nullptr};
    // The body's node is added only when it is a different one; otherwise its components would
    // hear the same contact twice.
    if (Rigidbody2D* body = receiver.AttachedRigidbody(); body && &body->GetNode() != nodes[0])
        nodes[1] = &body->GetNode();
    for (Node* node : nodes) {
        if (!node)
            continue;
        for (Component* component : node->GetComponents<Component>())
            Guarded(*component, call);
    }
}

// Gives a pair one key whichever side is named first: ids 9 and 4 make (4, 9), and so do 4 and 9.
// CollectTouching orders its keys the same way.
std::pair<uint64_t, uint64_t> KeyOf(const Collider2D& a, const Collider2D& b) {
    uint64_t x = a.InstanceId(), y = b.InstanceId();
    return x < y ? std::pair(x, y) : std::pair(y, x);
}

// The search starts at the node itself and climbs. A body that is switched off is passed over, so
// the collider goes to the next active one above, or to none.
Rigidbody2D* FindBody(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent())
        if (auto* body = at->GetComponent<Rigidbody2D>(); body && body->IsActiveAndEnabled())
            return body;
    return nullptr;
}

}  // namespace

// Keeps the solver's own contacts to solid colliders on layers that meet, and notes how fast pairs hit.
struct PhysicsWorld::Listener final : b2ContactFilter, b2ContactListener, b2DestructionListener {
    PhysicsWorld& World;
    explicit Listener(PhysicsWorld& world) : World(world) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Triggers are found by the world's own overlap pass, which also sees pairs the solver skips.
        if (a->IsSensor() || b->IsSensor())
            return false;
        return World.LayersCollide(ColliderOf(*a)->GetNode().Layer(), ColliderOf(*b)->GetNode().Layer());
    }
    // Box2D calls this during its step, when a contact starts to touch and before the contact is
    // solved. The approach speed has to be noted now, since the solver then changes it.
    void BeginContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(*contact->GetFixtureA());
        Collider2D* b = ColliderOf(*contact->GetFixtureB());
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Without manifold points the world manifold is not filled in, so the position of the
        // first body serves instead.
        b2Vec2 at = contact->GetManifold()->pointCount > 0 ? manifold.points[0]
                                                           : contact->GetFixtureA()->GetBody()->GetPosition();
        b2Vec2 relative = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                          contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at);
        Vector2 velocity{relative.x, relative.y};
        // The velocity so far is that of fixture B's collider as seen from fixture A's. Box2D
        // picks that order itself, so it is turned round where needed to mean the higher id seen
        // from the lower.
        if (a->InstanceId() > b->InstanceId())
            velocity = -velocity;
        // Two colliders with several fixtures can begin several contacts in one step; the first
        // one noted stands for the pair.
        World.m_ImpactVelocity.try_emplace(KeyOf(*a, *b), velocity);
    }
    // Box2D calls this for a joint that it destroys along with a body, so that the owner hears of
    // it before the pointer goes stale.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer))
            owner->Forget();
    }
    // Nothing to do for fixtures, as Unbuild clears a collider's list itself.
    void SayGoodbye(b2Fixture*) override {}
};

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld* s_World = new PhysicsWorld();  // lives until exit, like the scene world
    return *s_World;
}

// All mask bits start set, so every layer meets every other until told otherwise. The one listener
// serves as contact filter, contact listener and destruction listener, and must live as long as
// the solver uses it. Step replaces the gravity given here with the one from the settings.
PhysicsWorld::PhysicsWorld() : m_Solver(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    std::fill(std::begin(m_LayerMasks), std::end(m_LayerMasks), Physics2D::ALL_LAYERS);
    m_Listener = std::make_unique<Listener>(*this);
    m_Solver->SetContactFilter(m_Listener.get());
    m_Solver->SetContactListener(m_Listener.get());
    m_Solver->SetDestructionListener(m_Listener.get());
    World::Get().AddPhase(FramePhase::FixedStep, [] { Physics2D::Simulate(Time::FixedDeltaTime()); });
}

// Defined here because deleting the listener needs the complete Listener type, which only this
// source file has.
PhysicsWorld::~PhysicsWorld() = default;

// Layers outside the matrix collide with everything, and the check also keeps the shift in range.
bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a >= Physics2D::LAYER_COUNT || b < 0 || b >= Physics2D::LAYER_COUNT)
        return true;
    return (m_LayerMasks[a] >> b) & 1u;
}

// Colliders

void PhysicsWorld::Add(Collider2D& collider) {
    m_Colliders.push_back(&collider);
    // Sync returns at once for a collider that is not registered, and builds only when something
    // has changed, so both flags are set before the call.
    collider.m_Registered = true;
    collider.m_Changed = true;
    Sync(collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    // Read before Unbuild, which clears m_Attached. Destroying a fixture makes Box2D work out the
    // mass afresh from the outlines, so a mass set by hand has to be applied again at the end.
    Rigidbody2D* body = collider.m_Attached;
    Unbuild(collider);
    std::erase(m_Colliders, &collider);
    collider.m_Registered = false;
    if (body)
        ApplyMass(*body);
}

// Takes the collider out of the solver. Its own static body goes together with the fixtures on it,
// while on a shared body just this collider's fixtures are removed. The changed flag is left set,
// so the next Sync of a registered collider builds it again.
void PhysicsWorld::Unbuild(Collider2D& collider) {
    if (collider.m_OwnBody) {
        m_Solver->DestroyBody(collider.m_OwnBody);
        collider.m_OwnBody = nullptr;
    } else if (collider.m_Attached && collider.m_Attached->m_Body) {
        for (b2Fixture* fixture : collider.m_Fixtures)
            collider.m_Attached->m_Body->DestroyFixture(fixture);
    }
    collider.m_Fixtures.clear();
    collider.m_Attached = nullptr;
    collider.m_Changed = true;
}

namespace {

// The frame a body stands in: its node's world position and the turn of its node's x axis.
b2Transform PoseOf(const Node& node) {
    const Matrix4& world = node.LocalToWorld();
    // Scale drops out of the angle: an x axis of (0, 2) gives 90 degrees, just as (0, 1) does.
    // What the pose leaves out, such as scale or mirroring, stays in the matrix from FrameOf.
    return b2Transform(b2Vec2(world[3].x, world[3].y), b2Rot(std::atan2(world[0].y, world[0].x)));
}

bool IsFinite(const b2Transform& pose) {
    return pose.p.IsValid() && std::isfinite(pose.q.s) && std::isfinite(pose.q.c);
}

bool IsFinite(const Matrix4& frame) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            if (!std::isfinite(frame[column][row]))
                return false;
    return true;
}

// Gives the node's transform as seen from the body, which is the space the fixtures are built in.
// With an unturned body at (10, 0) and a node at (12, 1), the frame moves outlines by (2, 1).
Matrix4 FrameOf(const b2Transform& pose, const Node& node) {
    Matrix4 body(1.0f);
    body[0] = Vector4(pose.q.c, pose.q.s, 0, 0);
    body[1] = Vector4(-pose.q.s, pose.q.c, 0, 0);
    body[3] = Vector4(pose.p.x, pose.p.y, 0, 1);
    Matrix4 frame = glm::inverse(body) * node.LocalToWorld();
    frame[3].z = 0;  // depth plays no part in the plane
    return frame;
}

}  // namespace

// Builds the fixtures from scratch, on the nearest active body above the collider or else on a
// static body of its own. Exactly one of m_OwnBody and m_Attached is set when it runs to the end,
// and Sync counts on that.
void PhysicsWorld::Build(Collider2D& collider) {
    Unbuild(collider);
    Node& node = collider.GetNode();
    Rigidbody2D* attached = FindBody(node);
    b2Body* body = attached ? attached->m_Body : nullptr;
    b2Transform pose = PoseOf(node);
    if (!IsFinite(pose) || !IsFinite(node.LocalToWorld())) {
        collider.m_SeenVersion = node.TransformVersion();
        collider.m_SeenAttachEpoch = m_AttachEpoch;
        collider.m_Changed = true;  // no outline until the node is somewhere again
        return;
    }
    // This also covers a body component that is active but has no solver body yet. The collider
    // stands on its own until a later Sync finds the solver body made.
    if (!body) {
        attached = nullptr;
        b2BodyDef definition;
        definition.type = b2_staticBody;
        definition.position = pose.p;
        definition.angle = pose.q.GetAngle();
        body = collider.m_OwnBody = m_Solver->CreateBody(&definition);
    }
    collider.m_Attached = attached;
    // Kept so that Sync can compare it with the current frame and see whether the outline still
    // fits.
    collider.m_BuiltFrame = FrameOf(body->GetTransform(), node);
    b2FixtureDef definition;
    definition.isSensor = collider.m_IsTrigger;
    // Negative and non-finite values become zero, so the solver's contact mixing never sees them.
    definition.friction = std::isfinite(collider.m_Friction) ? std::max(collider.m_Friction, 0.0f) : 0.0f;
    definition.restitution = std::isfinite(collider.m_Bounciness) ? std::max(collider.m_Bounciness, 0.0f) : 0.0f;
    // With a density of 1 the automatic mass equals the area of the solid outlines: a 2 by 3 box
    // weighs 6.
    definition.density = collider.m_IsTrigger ? 0.0f : 1.0f;  // triggers add no mass
    // ColliderOf reads this address back from a fixture, so a collider has to be removed from the
    // world before it is destroyed.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    auto refuse = [&](const std::string& why) {
        // Once a collider: a shape that is refused is refused again at each rebuild.
        if (!collider.m_ReportedRefusal)
            Log::Error("[Physics2D] A collider on {}: {}, beyond what the solver can take.", node.Name(), why);
        collider.m_ReportedRefusal = true;
    };
    // CreateFixture copies the shape, so the one handed in need not outlive the call.
    auto emit = [&](const b2Shape& shape) {
        definition.shape = &shape;
        collider.m_Fixtures.push_back(body->CreateFixture(&definition));
    };
    ShapeBuilder::Build(collider.Shapes(), collider.m_BuiltFrame, emit, refuse);
    collider.m_SeenVersion = node.TransformVersion();
    collider.m_SeenAttachEpoch = m_AttachEpoch;
    collider.m_FilteredLayer = node.Layer();
    collider.m_Changed = false;
    // Each fixture with density makes Box2D reset the body's mass, which would otherwise wipe out
    // a mass set by hand.
    if (attached)
        ApplyMass(*attached);
}

// Brings one collider in line with its node at the lowest cost that will do: nothing, a new pose
// for its own body, or a full rebuild. The attached body is synced first, because the collider's
// frame is measured against it.
void PhysicsWorld::Sync(Collider2D& collider) {
    if (!collider.m_Registered)
        return;
    Node& node = collider.GetNode();
    if (Rigidbody2D* body = collider.m_Attached)
        SyncBody(*body);
    // Done ahead of the early return below, which looks at transforms and attachments but not at
    // the layer.
    if (node.Layer() != collider.m_FilteredLayer) {
        // The solver keeps its contacts until told to filter them again under the new layer.
        collider.m_FilteredLayer = node.Layer();
        for (b2Fixture* fixture : collider.m_Fixtures)
            fixture->Refilter();
    }
    if (!collider.m_Changed && node.TransformVersion() == collider.m_SeenVersion &&
        m_AttachEpoch == collider.m_SeenAttachEpoch)
        return;
    // A new parent or a body switched on or off can change the answer, so the search is repeated
    // whenever the node or the attach epoch has moved on.
    Rigidbody2D* attached = FindBody(node);
    if (attached)
        SyncBody(*attached);
    if (collider.m_Changed || attached != collider.m_Attached) {
        Build(collider);
        return;
    }
    // Without an own body, attached cannot be null here: a collider with neither body has
    // m_Changed set and was sent to Build above.
    b2Body* body = collider.m_OwnBody ? collider.m_OwnBody : attached->m_Body;
    b2Transform pose = collider.m_OwnBody ? PoseOf(node) : body->GetTransform();
    // A node carried along by its body keeps its frame, so the fixtures stay. Scaling it or
    // shifting it against the body changes the frame. For a collider on its own body the pose is
    // the node's own: moving a wall from x = 1 to x = 5 just moves that body, while doubling its
    // width rebuilds it.
    if (!SameFrame(FrameOf(pose, node), collider.m_BuiltFrame)) {
        Build(collider);
        return;
    }
    if (collider.m_OwnBody)
        collider.m_OwnBody->SetTransform(pose.p, pose.q.GetAngle());
    collider.m_SeenVersion = node.TransformVersion();
    collider.m_SeenAttachEpoch = m_AttachEpoch;
}

// Bodies

void PhysicsWorld::Add(Rigidbody2D& body) {
    Node& node = body.GetNode();
    b2BodyDef definition;
    b2Transform pose = PoseOf(node);
    // A pose that is not finite is left out, and the body starts at the definition's default, the
    // origin.
    if (IsFinite(pose)) {
        definition.position = pose.p;
        definition.angle = pose.q.GetAngle();
    }
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.m_Body = m_Solver->CreateBody(&definition);
    // The solver already has this pose, so SyncBody has nothing to do until the node moves again.
    body.m_WrittenVersion = node.TransformVersion();
    m_Bodies.push_back(&body);
    body.m_Registered = true;
    // Must come before the velocities: the definition makes a static body, and Box2D ignores a
    // velocity set on one.
    ApplyBodySettings(body);
    body.m_Body->SetLinearVelocity(b2Vec2(body.m_Velocity.x, body.m_Velocity.y));
    body.m_Body->SetAngularVelocity(glm::radians(body.m_AngularVelocity));
    // Colliders on this node or below it may now belong to this body instead of the one they are
    // on.
    InvalidateAttachments();
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
    if (!body.m_Body)
        return;
    // The velocity is kept in the component, in degrees for the turn, so that Add can hand it to a
    // new solver body.
    b2Vec2 velocity = body.m_Body->GetLinearVelocity();
    body.m_Velocity = {velocity.x, velocity.y};
    body.m_AngularVelocity = glm::degrees(body.m_Body->GetAngularVelocity());
    // The fixtures have to go before the body does, or the colliders would hold pointers to freed
    // ones. Unbuild marks these colliders as changed, so the next SyncAll finds them another home.
    for (Collider2D* collider : m_Colliders)
        if (collider->m_Attached == &body)
            Unbuild(*collider);
    m_Solver->DestroyBody(body.m_Body);  // its joints say goodbye on the way
    body.m_Body = nullptr;
    std::erase(m_Bodies, &body);
    body.m_Registered = false;
    InvalidateAttachments();
}

void PhysicsWorld::ApplyBodySettings(Rigidbody2D& body) {
    b2Body& solver = *body.m_Body;
    // Indexed by the value of m_BodyType, so the order is tied to that enum: 0 is dynamic, 1
    // kinematic and 2 static.
    constexpr b2BodyType TYPES[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    solver.SetType(TYPES[static_cast<int>(body.m_BodyType)]);
    solver.SetGravityScale(body.m_GravityScale);
    solver.SetLinearDamping(body.m_LinearDrag);
    solver.SetAngularDamping(body.m_AngularDrag);
    solver.SetFixedRotation(body.m_FreezeRotation);
    solver.SetEnabled(body.m_Simulated);
    // Comes last, as changing the type or the frozen rotation makes Box2D reset the mass.
    ApplyMass(body);
}

// The solver's mass comes from the outlines; a set mass rescales it, keeping the centre and the spread.
void PhysicsWorld::ApplyMass(Rigidbody2D& body) {
    if (!body.m_Body || body.m_BodyType != RigidbodyType2D::Dynamic)
        return;
    body.m_Body->ResetMassData();
    if (body.m_UseAutoMass)
        return;
    b2MassData data;
    body.m_Body->GetMassData(&data);
    float mass = std::max(body.m_Mass, MIN_MASS);
    // Box2D gives the inertia about the body's origin, and the part due to the offset of the
    // centre is taken off before scaling. With mass 2, inertia 10 and the centre 1 unit away, 8
    // remains; a set mass of 4 makes that 16, and putting the offset back gives 20.
    float aboutCentre = data.I - data.mass * b2Dot(data.center, data.center);
    // Also guards the division by data.mass below, for a body with no solid outline.
    bool fromOutline = data.mass > 0 && aboutCentre > 0 && !body.m_FreezeRotation;
    data.I = fromOutline ? aboutCentre * (mass / data.mass) + mass * b2Dot(data.center, data.center) : 0.0f;
    data.mass = mass;
    body.m_Body->SetMassData(&data);
}

void PhysicsWorld::SyncBody(Rigidbody2D& body) {
    if (!body.m_Body)
        return;
    Node& node = body.GetNode();
    // Equal versions mean that the node has not moved since the world last read or wrote it, so
    // the solver's pose stands.
    if (node.TransformVersion() == body.m_WrittenVersion)
        return;
    b2Transform pose = PoseOf(node);
    // Recorded even for a pose that is refused, so the same bad transform is not looked at again.
    body.m_WrittenVersion = node.TransformVersion();
    if (!IsFinite(pose))
        return;  // the solver would abort on it; the body stays where it was
    body.m_Body->SetTransform(pose.p, pose.q.GetAngle());
    // SetTransform does not wake a sleeping body, which would otherwise hang in the air at its new
    // place.
    body.m_Body->SetAwake(true);
}

// Static and disabled bodies are never moved by the solver, and a sleeping one has not moved since
// its last write, so they are skipped. Step sets evenAsleep for a body whose node was carried off
// by its parent.
void PhysicsWorld::WriteBack(Rigidbody2D& body, bool evenAsleep) {
    b2Body* solver = body.m_Body;
    if (!solver || solver->GetType() == b2_staticBody || !solver->IsEnabled() || (!solver->IsAwake() && !evenAsleep))
        return;
    Node& node = body.GetNode();
    b2Transform was = PoseOf(node);
    b2Transform now = solver->GetTransform();
    Vector3 position = node.Position();
    if (now.p.x != was.p.x || now.p.y != was.p.y)
        node.SetPosition({now.p.x, now.p.y, position.z});
    // The turn is added to the rotation the node has, which keeps any tilt out of the plane. Going
    // from 179 to -179 degrees gives -358, which is the same rotation as +2.
    float turn = now.q.GetAngle() - was.q.GetAngle();
    if (std::fabs(turn) > 0)
        node.SetRotation(glm::angleAxis(turn, Vector3(0, 0, 1)) * node.Rotation());
    // Taken after both writes; otherwise the next SyncBody would take them for an outside move and
    // set the pose again.
    body.m_WrittenVersion = node.TransformVersion();
}

// Moves asked for by MovePosition and MoveRotation become one step's velocity, then the old velocity returns.
void PhysicsWorld::ApplyMoves(float seconds) {
    for (Rigidbody2D* body : m_Bodies) {
        b2Body* solver = body->m_Body;
        if (!solver || (!body->m_MoveTarget && !body->m_RotateTarget))
            continue;
        b2Vec2 velocity = solver->GetLinearVelocity();
        body->m_SavedVelocity = {velocity.x, velocity.y};
        body->m_SavedAngularVelocity = solver->GetAngularVelocity();
        if (body->m_MoveTarget) {
            b2Vec2 target(body->m_MoveTarget->x, body->m_MoveTarget->y);
            // The speed that covers the gap in one step: 1 unit in 0.02 seconds needs 50 units per
            // second.
            solver->SetLinearVelocity((1.0f / seconds) * (target - solver->GetPosition()));
        }
        if (body->m_RotateTarget) {
            // The solver's angle runs on past a full turn: the goal is the nearest angle that looks like the target.
            float turn = std::remainder(glm::radians(*body->m_RotateTarget) - solver->GetAngle(), 2.0f * b2_pi);
            // The goal is stored on the solver's own count of turns for EndMoves. A solver angle
            // of 370 degrees and a target of 0 give a turn of -10 and a goal of 360.
            body->m_RotateTarget = glm::degrees(solver->GetAngle() + turn);
            solver->SetAngularVelocity(turn / seconds);
        }
        solver->SetAwake(true);
    }
}

void PhysicsWorld::EndMoves() {
    for (Rigidbody2D* body : m_Bodies) {
        b2Body* solver = body->m_Body;
        if (!solver || (!body->m_MoveTarget && !body->m_RotateTarget))
            continue;
        // A kinematic body meets nothing on the way, so it lands exactly where it was sent; a body whose rotation
        // is frozen is turned by nothing else, so it lands exactly on the angle it was sent to.
        if (solver->GetType() == b2_kinematicBody) {
            b2Vec2 position =
                body->m_MoveTarget ? b2Vec2(body->m_MoveTarget->x, body->m_MoveTarget->y) : solver->GetPosition();
            float angle = body->m_RotateTarget ? glm::radians(*body->m_RotateTarget) : solver->GetAngle();
            solver->SetTransform(position, angle);
        } else if (body->m_RotateTarget && solver->IsFixedRotation()) {
            solver->SetTransform(solver->GetPosition(), glm::radians(*body->m_RotateTarget));
        }
        // Only the part that was overridden gets its old velocity back; a body that was only moved
        // keeps the spin the solver left it with.
        if (body->m_MoveTarget)
            solver->SetLinearVelocity(b2Vec2(body->m_SavedVelocity.x, body->m_SavedVelocity.y));
        if (body->m_RotateTarget)
            solver->SetAngularVelocity(body->m_SavedAngularVelocity);
        // A request lasts for one step, so the targets are cleared once they have been used.
        body->m_MoveTarget.reset();
        body->m_RotateTarget.reset();
    }
}

// Joints

void PhysicsWorld::Add(Joint2D& joint) {
    m_Joints.push_back(&joint);
}

void PhysicsWorld::Remove(Joint2D& joint) {
    std::erase(m_Joints, &joint);
}

// A bare static body at the origin, made at first use and shared from then on.
b2Body& PhysicsWorld::Ground() {
    if (!m_Ground) {
        b2BodyDef definition;
        m_Ground = m_Solver->CreateBody(&definition);
    }
    return *m_Ground;
}

// The step

void PhysicsWorld::SyncAll() {
    // Bodies come first, as colliders measure their frames against them, and joints last, once the
    // bodies and fixtures are in place.
    for (Rigidbody2D* body : m_Bodies)
        SyncBody(*body);
    for (Collider2D* collider : m_Colliders)
        Sync(*collider);
    for (Joint2D* joint : m_Joints)
        joint->Sync();
}

void PhysicsWorld::Step(float seconds) {
    // ApplyMoves divides by the step length, so a zero step must not get that far.
    if (seconds <= 0)
        return;
    // Gravity that is not finite is not passed on, and the solver keeps the last good value.
    if (std::isfinite(m_Settings.Gravity.x) && std::isfinite(m_Settings.Gravity.y))
        m_Solver->SetGravity(b2Vec2(m_Settings.Gravity.x, m_Settings.Gravity.y));
    SyncAll();
    ApplyMoves(seconds);
    // Emptied right before the solver runs, because BeginContact fills it during the step and
    // Dispatch reads it after.
    m_ImpactVelocity.clear();
    m_Solver->Step(seconds, std::max(1, m_Settings.VelocityIterations), std::max(1, m_Settings.PositionIterations));
    // Has to precede the write back, so that the exact landing poses are the ones that reach the
    // nodes.
    EndMoves();
    for (Rigidbody2D* body : m_Bodies)
        WriteBack(*body);
    // A body written back before the body above it was carried off by that parent's write: it is put back.
    for (Rigidbody2D* body : m_Bodies)
        if (body->GetNode().TransformVersion() != body->m_WrittenVersion)
            WriteBack(*body, true);
    std::map<PairKey, Pair> now;
    CollectTouching(now);
    CollectTriggers(now);
    Dispatch(now);
}

void PhysicsWorld::CollectTouching(std::map<PairKey, Pair>& now) {
    for (b2Contact* contact = m_Solver->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled())
            continue;
        Collider2D* a = ColliderOf(*contact->GetFixtureA());
        Collider2D* b = ColliderOf(*contact->GetFixtureB());
        bool flipped = a->InstanceId() > b->InstanceId();
        if (flipped)
            std::swap(a, b);
        // Several contacts between the same two colliders, one for each pair of touching fixtures
        // or children, add their points to a single entry.
        Pair& pair = now[{a->InstanceId(), b->InstanceId()}];
        pair.A = a;
        pair.B = b;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from its fixture A to B; ours from the pair's A to B.
        b2Vec2 normal = flipped ? -manifold.normal : manifold.normal;
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            b2Vec2 point = manifold.points[i];
            pair.Points.push_back({{point.x, point.y}, {normal.x, normal.y}, manifold.separations[i]});
        }
    }
}

// Rules out a collider with itself, two colliders that are both fixed, and two on the same body;
// what is left is up to the layer matrix.
bool PhysicsWorld::MayTrigger(const Collider2D& a, const Collider2D& b) const {
    if (&a == &b || (IsFixed(a) && IsFixed(b)))
        return false;
    if (a.m_Attached && a.m_Attached == b.m_Attached)
        return false;
    return LayersCollide(a.GetNode().Layer(), b.GetNode().Layer());
}

// The solver leaves out pairs with no dynamic body, such as a kinematic sensor over a collider moved by its node,
// so every trigger pair is found here, by exact overlap.
void PhysicsWorld::CollectTriggers(std::map<PairKey, Pair>& now) {
    struct Finder final : b2QueryCallback {
        std::vector<b2Fixture*> Found;
        bool ReportFixture(b2Fixture* fixture) override {
            Found.push_back(fixture);
            return true;
        }
    } finder;
    for (Collider2D* trigger : m_Colliders) {
        if (!trigger->m_IsTrigger)
            continue;
        for (b2Fixture* fixture : trigger->m_Fixtures) {
            // Box2D takes the fixtures of a disabled body out of its tree, so they have no box to
            // ask for below.
            if (!fixture->GetBody()->IsEnabled())
                continue;
            for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                finder.Found.clear();
                // The tree keeps boxes with a margin, so this reports near misses too, and the
                // trigger's own fixtures. MayTrigger drops the latter and b2TestOverlap the
                // former.
                m_Solver->QueryAABB(&finder, fixture->GetAABB(child));
                for (b2Fixture* other : finder.Found) {
                    Collider2D* collider = ColliderOf(*other);
                    if (!MayTrigger(*trigger, *collider))
                        continue;
                    PairKey key = KeyOf(*trigger, *collider);
                    // Two triggers find each other from both sides, and a collider with many
                    // fixtures turns up many times; the first overlap settles the pair.
                    if (now.contains(key))
                        continue;
                    bool touching = false;
                    for (int32 index = 0; index < other->GetShape()->GetChildCount() && !touching; ++index)
                        touching = b2TestOverlap(fixture->GetShape(), child, other->GetShape(), index,
                                                 fixture->GetBody()->GetTransform(), other->GetBody()->GetTransform());
                    if (!touching)
                        continue;
                    Pair& pair = now[key];
                    pair.A = trigger->InstanceId() < collider->InstanceId() ? trigger : collider;
                    pair.B = pair.A.Get() == trigger ? collider : trigger;
                    pair.Trigger = true;
                }
            }
        }
    }
}

// The velocity of B as seen from A at a world point, the same sense as the impacts noted in
// BeginContact. A collider with no body counts as still: with A moving right at 3 and B fixed, the
// result is (-3, 0).
Vector2 PhysicsWorld::RelativeVelocity(const Pair& pair, Vector2 at) const {
    auto velocity = [at](Collider2D* collider) {
        Rigidbody2D* body = collider ? collider->m_Attached : nullptr;
        if (!body || !body->m_Body)
            return Vector2(0.0f);
        b2Vec2 v = body->m_Body->GetLinearVelocityFromWorldPoint(b2Vec2(at.x, at.y));
        return Vector2(v.x, v.y);
    };
    return velocity(pair.B.Get()) - velocity(pair.A.Get());
}

void PhysicsWorld::Dispatch(std::map<PairKey, Pair>& now) {
    enum class Phase { Exit, Enter, Stay };
    struct Event {
        Phase When;
        Pair What;
    };
    // The events hold copies of the pairs, so hooks can run without anything iterating over the
    // maps they came from.
    std::vector<Event> events;
    // A side whose node was switched off since says nothing: a late exit would reach it, or be about it, while
    // it is out of play.
    auto switchedOff = [](const Ref<Collider2D>& side) { return side && !side->GetNode().ActiveInHierarchy(); };
    // An exit carries the pair as it was stored in the last step, with its last contact points and
    // velocity.
    for (auto& [key, pair] : m_Touching)
        if (!now.contains(key) && !switchedOff(pair.A) && !switchedOff(pair.B))
            events.push_back({Phase::Exit, pair});
    for (auto& [key, pair] : now) {
        bool entered = !m_Touching.contains(key);
        if (entered && !pair.Trigger) {
            // A new contact reports the speed from before the solver acted; the bodies' speeds by
            // now may already show the bounce. Those are used only when no impact was noted.
            auto impact = m_ImpactVelocity.find(key);
            pair.Impact = impact != m_ImpactVelocity.end()
                              ? impact->second
                              : RelativeVelocity(pair, pair.Points.empty() ? Vector2(0.0f) : pair.Points[0].Point);
        } else if (!pair.Trigger) {
            pair.Impact = RelativeVelocity(pair, pair.Points.empty() ? Vector2(0.0f) : pair.Points[0].Point);
        }
        events.push_back({entered ? Phase::Enter : Phase::Stay, pair});
    }
    // Replaced before any hook runs, so the record for the next step is complete whatever the
    // hooks do.
    m_Touching = std::move(now);
    for (Event& event : events)
        Send(event.When == Phase::Exit ? 2 : event.When == Phase::Enter ? 0 : 1, event.What);
}

// Tells both sides of a pair; `phase` is 0 for enter, 1 for stay, 2 for exit.
void PhysicsWorld::Send(int phase, const Pair& pair) {
    for (int side = 0; side < 2; ++side) {
        // Read afresh for each side, as a hook called for the first side may have destroyed either
        // collider.
        Collider2D* own = side == 0 ? pair.A.Get() : pair.B.Get();
        Collider2D* other = side == 0 ? pair.B.Get() : pair.A.Get();
        if (!own || !other)
            continue;  // a side destroyed since: nothing to tell, or nothing to tell about
        if (pair.Trigger) {
            Deliver(*own, [phase, other](Component& component) {
                if (phase == 0)
                    component.OnTriggerEnter2D(*other);
                else if (phase == 1)
                    component.OnTriggerStay2D(*other);
                else
                    component.OnTriggerExit2D(*other);
            });
            continue;
        }
        Collision2D collision;
        collision.Collider = other;
        collision.Rigidbody = other->m_Attached;
        collision.OwnCollider = own;
        collision.OwnRigidbody = own->m_Attached;
        // Impact and normals are stored from A's side, so B gets the velocity reversed. The normal
        // handed over points towards the receiver: with B to the right of A and a stored normal of
        // (1, 0), A gets (-1, 0) and B gets (1, 0).
        float sign = side == 0 ? 1.0f : -1.0f;
        collision.RelativeVelocity = sign * pair.Impact;
        for (const ContactPoint2D& point : pair.Points)
            collision.Contacts.push_back({point.Point, -sign * point.Normal, point.Separation});
        Deliver(*own, [phase, &collision](Component& component) {
            if (phase == 0)
                component.OnCollisionEnter2D(collision);
            else if (phase == 1)
                component.OnCollisionStay2D(collision);
            else
                component.OnCollisionExit2D(collision);
        });
    }
}

// Queries

bool PhysicsWorld::Accepts(const b2Fixture& fixture, uint32_t layerMask) const {
    if (fixture.IsSensor() && !m_Settings.QueriesHitTriggers)
        return false;
    int layer = ColliderOf(fixture)->GetNode().Layer();
    // The range test comes before the shift. A collider on a layer outside the mask is never found
    // by a filtered query, although LayersCollide lets it touch others.
    return layer >= 0 && layer < Physics2D::LAYER_COUNT && ((layerMask >> layer) & 1u);
}

// Hands over each accepted fixture whose tree box meets the given box, until visit returns false.
// The tree boxes are loose, so visit has to do any exact test, and callers sync beforehand if
// nodes may have moved.
void PhysicsWorld::Query(Vector2 min, Vector2 max, uint32_t layerMask, const std::function<bool(b2Fixture&)>& visit) {
    struct Finder final : b2QueryCallback {
        const PhysicsWorld* World;
        uint32_t Mask;
        const std::function<bool(b2Fixture&)>* Visit;
        bool ReportFixture(b2Fixture* fixture) override {
            // A fixture that is refused returns true, so the search goes on past it.
            return !World->Accepts(*fixture, Mask) || (*Visit)(*fixture);
        }
    } finder;
    finder.World = this;
    finder.Mask = layerMask;
    finder.Visit = &visit;
    b2AABB box;
    box.lowerBound = b2Vec2(min.x, min.y);
    box.upperBound = b2Vec2(max.x, max.y);
    m_Solver->QueryAABB(&finder, box);
}

// Finds the nearest hit from start to end, across all accepted colliders or on one alone. When a
// single collider is given, neither the layer mask nor the trigger setting applies.
RaycastHit2D PhysicsWorld::Cast(Vector2 start, Vector2 end, uint32_t layerMask, const Collider2D* only) {
    RaycastHit2D best;
    Vector2 span = end - start;
    float length = glm::length(span);
    auto consider = [&](b2Fixture& fixture, float fraction, Vector2 point, Vector2 normal) {
        // Keeps the nearest hit whatever order the fixtures come in; at equal fractions the first
        // one stays.
        if (best && fraction >= best.Fraction)
            return;
        best.Collider = ColliderOf(fixture);
        best.Rigidbody = best.Collider->m_Attached;
        best.Point = point;
        best.Normal = normal;
        best.Fraction = fraction;
        best.Distance = fraction * length;
    };
    std::vector<b2Fixture*> fixtures;
    if (only)
        fixtures = only->m_Fixtures;
    else
        Query(start - POINT_BOX, start + POINT_BOX, layerMask, [&](b2Fixture& fixture) {
            fixtures.push_back(&fixture);
            return true;
        });
    // Starting inside an outline is a hit at the start, when the settings say so.
    if (m_Settings.QueriesStartInColliders)
        for (b2Fixture* fixture : fixtures)
            if ((only || Accepts(*fixture, layerMask)) && fixture->TestPoint(b2Vec2(start.x, start.y)))
                consider(*fixture, 0.0f, start, length > 0 ? -span / length : Vector2(0.0f));
    // A hit at the start has fraction 0 and cannot be beaten, and Box2D cannot cast a ray of no
    // length.
    if (best || length <= 0)
        return best;
    b2RayCastInput input;
    input.p1 = b2Vec2(start.x, start.y);
    input.p2 = b2Vec2(end.x, end.y);
    input.maxFraction = 1;
    auto test = [&](b2Fixture& fixture) {
        // A chain has one child for each edge, and each is cast against separately. On a ray from
        // (0, 0) to (10, 0), a fraction of 0.3 gives the point (3, 0) and a distance of 3.
        for (int32 child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
            b2RayCastOutput output;
            if (fixture.RayCast(&output, input, child)) {
                b2Vec2 point = input.p1 + output.fraction * (input.p2 - input.p1);
                consider(fixture, output.fraction, {point.x, point.y}, {output.normal.x, output.normal.y});
            }
        }
    };
    if (only) {
        for (b2Fixture* fixture : only->m_Fixtures)
            test(*fixture);
        return best;
    }
    struct Caster final : b2RayCastCallback {
        const PhysicsWorld* World;
        uint32_t Mask;
        std::function<void(b2Fixture&)> Test;
        float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
            if (!World->Accepts(*fixture, Mask))
                return -1;  // pass through it
            Test(*fixture);
            // Cuts the ray at this hit, so the tree skips what lies beyond it.
            return fraction;
        }
    } caster;
    caster.World = this;
    caster.Mask = layerMask;
    caster.Test = test;
    m_Solver->RayCast(&caster, input.p1, input.p2);
    return best;
}

}  // namespace Engine
