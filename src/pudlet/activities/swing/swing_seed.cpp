/*
 * Handles a pinecone that the seat can knock away. Respawn places it upright at its spot and makes
 * it Idle, the only state in which a contact counts. A contact with the seat passes on part of the
 * seat's motion, sets Hit and starts the routine that brings the piece back, so further contacts
 * are ignored until the next Respawn.
 */
#include "pudlet/activities/swing/swing_seed.h"

#include "animation/mesh/mesh_animator.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/swing/swing.h"
#include "pudlet/activities/swing/swing_boxes.h"
#include "pudlet/activities/swing/swing_sound_controller.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingSeed, "Pudlet.Swing.SwingSeed");

constexpr const char* WATCH_ROUTINE = "UpdateAsync";

void SwingSeed::Describe(Engine::Schema<SwingSeed>&) {}

KavoMesh::MeshAnimator* SwingSeed::Animator() {
    return Engine::CachedOnNode(m_Animator, GetNode());
}

void SwingSeed::Respawn() {
    MakeKinematic();
    m_State = SwingSeedState::Idle;
    GetNode().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    GetNode().SetPosition(RespawnPosition);
}

Engine::Bounds SwingSeed::AnimatorBounds() {
    KavoMesh::MeshAnimator* animator = Animator();
    // Without an animator the box shrinks to a point at the node before it is deepened.
    Engine::Bounds box = animator ? animator->Bounds() : Engine::Bounds{GetNode().Position(), Engine::Vector3(0.0f)};
    return SwingBoxes::Deepened(box);
}

Engine::Bounds SwingSeed::RespawnBounds() {
    return SwingBoxes::CentredOn(AnimatorBounds(), RespawnPosition);
}

void SwingSeed::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (m_State != SwingSeedState::Idle)
        return;
    Swing* swing = other.GetNode().GetComponentInParent<Swing>(true);
    if (!swing)
        return;
    Engine::Rigidbody2D* body = Body();
    if (body) {
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        float delta = Engine::Time::DeltaTime();
        // A velocity of 0.2 over a 0.02 s frame gives 10, and half of that is an impulse of 5. A
        // zero frame time gives no impulse instead of a division by zero.
        Engine::Vector2 impulse = delta > 0.0f ? swing->Velocity / delta * IMPULSE_SHARE : Engine::Vector2(0.0f);
        body->AddForceAtPosition(impulse, Engine::Vector2(swing->GetNode().Position()), Engine::ForceMode2D::Impulse);
    }
    if (SwingSoundController* sounds = SwingSoundController::Instance())
        sounds->PineconeHit();
    m_State = SwingSeedState::Hit;
    // Stopping the earlier run first keeps a single return routine per piece.
    StopRoutines(WATCH_ROUTINE);
    StartRoutine(UpdateAsync(), WATCH_ROUTINE);
}

}  // namespace Pudlet::Swing
