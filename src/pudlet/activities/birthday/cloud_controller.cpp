/*
 * Grows and shrinks the cloud by setting the scale of the mesh animator's node, with one routine
 * for each direction. Both write the same scale, so a hide is meant to follow a finished show.
 */
#include "pudlet/activities/birthday/cloud_controller.h"

#include "animation/mesh/mesh_animator.h"
#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(CloudController, "Pudlet.Birthday.CloudController");

void CloudController::Describe(Engine::Schema<CloudController>& schema) {
    schema.Base<Engine::Component>();
}

KavoMesh::MeshAnimator* CloudController::Cloud() {
    return Engine::CachedInChildren(m_Cloud, GetNode());
}

Engine::Node* CloudController::CloudNode() {
    KavoMesh::MeshAnimator* cloud = Cloud();
    return cloud ? &cloud->GetNode() : nullptr;
}

float CloudController::Scale() {
    Engine::Node* node = CloudNode();
    // The x axis stands for all three, since SetScale sets them alike. No cloud also reads as 0.
    return node ? node->LocalScale().x : 0;
}

void CloudController::SetScale(float scale) {
    if (Engine::Node* node = CloudNode())
        node->SetLocalScale(Engine::Vector3(scale));
}

void CloudController::OnStart() {
    SetScale(0);
    if (KavoMesh::MeshAnimator* cloud = Cloud())
        cloud->Play(0);
}

void CloudController::Show(Gift*) {
    StartRoutine(ShowAsync(), SHOW_ROUTINE);
}

void CloudController::Hide() {
    StartRoutine(HideAsync(), HIDE_ROUTINE);
}

Engine::Routine CloudController::ShowAsync() {
    co_await Engine::Seconds(ShowDelay);
    for (float timer = 0;;) {
        // The timer usually lands past 0.7 s, so the frame after sets exactly 1. The growth is
        // fast first: at 0.35 s the scale is already 0.75.
        if (timer > ShowTime) {
            SetScale(1);
            co_return;
        }
        timer += Engine::Time::DeltaTime();
        SetScale(KavoEasing::Quadratic::EaseOut(0, 1, timer / ShowTime));
        co_await Engine::NextFrame();
    }
}

Engine::Routine CloudController::HideAsync() {
    for (float timer = 0;;) {
        if (timer > HideTime) {
            SetScale(0);
            co_return;
        }
        timer += Engine::Time::DeltaTime();
        // Starts from full size whatever the scale was, and shrinks slowly first: 0.75 is left at
        // 0.15 s, half of the time.
        SetScale(KavoEasing::Quadratic::EaseIn(1, 0, timer / HideTime));
        co_await Engine::NextFrame();
    }
}

}  // namespace Pudlet::Birthday
