/*
 * Makes a spring joint act as a rope that can be drawn up or let down with its toy. Waking records
 * the joint's length and draws the rope up; PickUp and PutDown then switch the joint's rest length
 * and anchor, and each physics step decides whether the spring acts at all. The spawner above it
 * supplies the toy, whose dragging suspends the pull.
 */
#include "pudlet/activities/playtime/rope_end.h"

#include "platform/physics/joint_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/rope_toy_spawner.h"
#include "pudlet/activities/playtime/toy.h"

namespace Pudlet::Play {

ENGINE_REGISTER(RopeEnd, "Pudlet.Play.RopeEnd");

namespace {

constexpr Engine::Vector2 PICKED_UP_ANCHOR{0, 1};  // in the top's own frame

}  // namespace

void RopeEnd::Describe(Engine::Schema<RopeEnd>&) {}

Engine::Rigidbody2D* RopeEnd::Body() {
    return Engine::CachedOnNode(m_Body, GetNode());
}

Engine::SpringJoint2D* RopeEnd::Joint() {
    return Engine::CachedOnNode(m_Joint, GetNode());
}

Engine::Node* RopeEnd::ConnectedTransform() {
    if (!m_ConnectedTransform) {
        Engine::SpringJoint2D* joint = Joint();
        Engine::Rigidbody2D* connected = joint ? joint->ConnectedBody() : nullptr;
        m_ConnectedTransform = connected ? &connected->GetNode() : nullptr;
    }
    return m_ConnectedTransform.Get();
}

RopeToySpawner* RopeEnd::Spawner() {
    return Engine::CachedInParent(m_Spawner, GetNode());
}

void RopeEnd::OnWake() {
    if (Engine::SpringJoint2D* joint = Joint()) {
        // Must be read before PickUp, which sets the distance to 0; otherwise PutDown would have
        // no length to restore.
        InitialDistance = joint->Distance();
        InitialFrequency = joint->Frequency();
    }
    PickUp();
}

void RopeEnd::PickUp() {
    if (Engine::SpringJoint2D* joint = Joint()) {
        joint->SetConnectedAnchor(PICKED_UP_ANCHOR);
        joint->SetDistance(0);
    }
    State = RopeEndState::Up;
}

void RopeEnd::PutDown() {
    if (Engine::SpringJoint2D* joint = Joint()) {
        joint->SetConnectedAnchor({0, 0});
        joint->SetDistance(InitialDistance);
    }
    State = RopeEndState::Down;
}

void RopeEnd::OnFixedStep() {
    RopeToySpawner* spawner = Spawner();
    Toy* toy = spawner ? spawner->GetToy() : nullptr;
    bool dragging = toy && toy->IsDragging();
    Engine::SpringJoint2D* joint = Joint();
    Engine::Node* top = ConnectedTransform();
    if (joint && top) {
        // Like a slack rope: it pulls only when stretched, and not at all while the child pulls the toy.
        Engine::Vector3 span = GetNode().Position() - top->Position();
        float length = glm::length(Engine::Vector2(span.x, span.y));
        // Let down with a length of 2, the spring is off at 1.5 and on at 2.5; drawn up, the
        // length is 0, so nearly any gap turns it on.
        joint->SetEnabled(length > joint->Distance() && !dragging);
    }
    Engine::Rigidbody2D* body = Body();
    // Only the sideways speed is scaled, so the rise itself is untouched; the factor applies once
    // per step and thus compounds.
    if (State == RopeEndState::Up && body) {
        Engine::Vector2 velocity = body->Velocity();
        body->SetVelocity({velocity.x * UP_DAMPING, velocity.y});
    }
}

}  // namespace Pudlet::Play
