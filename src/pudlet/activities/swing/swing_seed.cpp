#include "pudlet/activities/swing/swing_seed.h"

#include "animation/mesh/mesh_animator.h"
#include "foundation/touch/camera_utils.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/swing/swing.h"
#include "pudlet/activities/swing/swing_background.h"
#include "pudlet/activities/swing/swing_boxes.h"
#include "pudlet/activities/swing/swing_scene_controller.h"
#include "pudlet/activities/swing/swing_sound_controller.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingSeed, "Pudlet.Swing.SwingSeed");

constexpr const char* WATCH_ROUTINE = "UpdateAsync";

void SwingSeed::Describe(Engine::Schema<SwingSeed>&) {}

Engine::Rigidbody2D* SwingSeed::Body() {
    if (!m_Body)
        m_Body = GetNode().GetComponent<Engine::Rigidbody2D>();
    return m_Body.Get();
}

KavoMesh::MeshAnimator* SwingSeed::Animator() {
    if (!m_Animator)
        m_Animator = GetNode().GetComponent<KavoMesh::MeshAnimator>();
    return m_Animator.Get();
}

Engine::Camera* SwingSeed::GetCamera() {
    if (!m_Camera)
        m_Camera = KavoTouch::CameraUtils::FindRootCamera(&GetNode());
    return m_Camera.Get();
}

SwingSceneController* SwingSeed::SceneController() {
    if (!m_SceneController)
        m_SceneController = GetNode().GetComponentInParent<SwingSceneController>(true);
    return m_SceneController.Get();
}

void SwingSeed::OnStart() {
    RespawnPosition = GetNode().Position();
    Respawn();
}

void SwingSeed::MakeKinematic() {
    if (Engine::Rigidbody2D* body = Body()) {
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

void SwingSeed::Respawn() {
    MakeKinematic();
    m_State = SwingSeedState::Idle;
    GetNode().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    GetNode().SetPosition(RespawnPosition);
}

Engine::Bounds SwingSeed::AnimatorBounds() {
    KavoMesh::MeshAnimator* animator = Animator();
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
        Engine::Vector2 impulse = delta > 0.0f ? swing->Velocity / delta * IMPULSE_SHARE : Engine::Vector2(0.0f);
        body->AddForceAtPosition(impulse, Engine::Vector2(swing->GetNode().Position()), Engine::ForceMode2D::Impulse);
    }
    if (SwingSoundController* sounds = SwingSoundController::Instance())
        sounds->PineconeHit();
    m_State = SwingSeedState::Hit;
    StopRoutines(WATCH_ROUTINE);
    StartRoutine(UpdateAsync(), WATCH_ROUTINE);
}

Engine::Routine SwingSeed::UpdateAsync() {
    while (true) {
        SwingSceneController* scene = SceneController();
        SwingBackground* background = scene ? scene->GetBackground() : nullptr;
        if (!background || !SwingBoxes::IsOverBackground(AnimatorBounds(), background->Bounds()))
            break;
        co_await Engine::NextFrame();
    }
    MakeKinematic();
    m_State = SwingSeedState::Respawn;
    GetNode().SetPosition(PARKED);
    while (true) {
        Engine::Camera* camera = GetCamera();
        if (!camera || !RespawnBounds().Intersects(SwingBoxes::CameraBounds(*camera)))
            break;
        co_await Engine::NextFrame();
    }
    Respawn();
}

}  // namespace Pudlet::Swing
