/*
 * Lets a piece of scenery react to the seat passing over it or to a finger. Both paths need the
 * Ready state and go through React, which plays the pool's next animation and moves to Animating,
 * and then tell the scene controller. When an animation stops, the piece is Ready again, or
 * Waiting if something still overlaps it, and in that case the end of the overlap frees it. Pieces
 * under one scene controller share its clock, which spaces out reactions to contact.
 */
#include "pudlet/activities/swing/swing_trigger.h"

#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "animation/mesh/mesh_animator_observer.h"
#include "animation/mesh/mesh_animator_pool.h"
#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/swing/swing_scene_controller.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingTrigger, "Pudlet.Swing.SwingTrigger");

namespace {

constexpr const char* IDLE = "Idle";

}  // namespace

void SwingTrigger::Describe(Engine::Schema<SwingTrigger>& schema) {
    schema.Field("IsAlwaysAllowed", &SwingTrigger::IsAlwaysAllowed);
}

Engine::Collider2D* SwingTrigger::Collider() {
    return Engine::CachedOnNode(m_Collider, GetNode());
}

KavoMesh::MeshAnimatorMultiplexer* SwingTrigger::Mux() {
    return Engine::CachedOnNode(m_Mux, GetNode());
}

KavoMesh::MeshAnimatorPool* SwingTrigger::Pool() {
    return Engine::CachedOnNode(m_Pool, GetNode());
}

SwingSceneController* SwingTrigger::SceneController() {
    return Engine::CachedInParent(m_SceneController, GetNode());
}

void SwingTrigger::OnEnable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, 0, true);
}

void SwingTrigger::OnDisable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

void SwingTrigger::OnStart() {
    if (KavoMesh::MeshAnimatorMultiplexer* mux = Mux())
        mux->Play(mux->GetAnimator(IDLE));
    if (KavoMesh::MeshAnimatorPool* pool = Pool()) {
        // The delegates hold a reference instead of a bare this, so a stop reported after this
        // component is gone is dropped.
        Engine::Ref<SwingTrigger> self(this);
        for (const auto& animator : *pool->AllAnimators()) {
            if (!animator)
                continue;
            auto& observer = animator->GetNode().AddComponent<KavoMesh::MeshAnimatorObserver>();
            observer.SetStopDelegate([self](KavoMesh::MeshAnimator& a) {
                if (self)
                    self->OnMeshAnimatorStop(a);
            });
        }
    }
}

void SwingTrigger::React() {
    m_State = SwingTriggerState::Animating;
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    KavoMesh::MeshAnimatorPool* pool = Pool();
    if (mux && pool)
        mux->Play(pool->NextAnimator());
    SwingSceneController* scene = SceneController();
    // Resetting the shared clock also holds back the other pieces: with a wait of zero or more, 0
    // > wait fails, even within the same step. Pieces that are always allowed neither ask the
    // clock nor reset it.
    if (scene && !IsAlwaysAllowed)
        scene->TimeSinceLastTrigger = 0;
}

void SwingTrigger::OnTriggerStay2D(Engine::Collider2D&) {
    // Recorded before the tests below, because OnMeshAnimatorStop needs to know of the overlap
    // even when this contact causes no reaction.
    IsColliding = true;
    SwingSceneController* scene = SceneController();
    if (m_State != SwingTriggerState::Ready || !scene || !(IsAlwaysAllowed || scene->AllowTriggerEnter()))
        return;
    React();
    scene->OnSwingTriggerEnter(*this);
}

void SwingTrigger::OnTriggerExit2D(Engine::Collider2D&) {
    IsColliding = false;
    // Only Waiting is released here. A piece still animating keeps its state, and its stop handler
    // then finds no overlap and goes straight to Ready.
    if (m_State == SwingTriggerState::Waiting)
        m_State = SwingTriggerState::Ready;
}

bool SwingTrigger::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    Engine::Collider2D* collider = Collider();
    // A touch needs a ready piece but does not ask for the pause between triggers, although React
    // still resets that clock unless the piece is always allowed.
    if (m_State != SwingTriggerState::Ready || !collider || !touch)
        return false;
    Engine::Camera* camera = KavoTouch::CameraUtils::FindRootCamera(&GetNode());
    Engine::Vector3 point = camera ? KavoTouch::CameraUtils::TouchToWorldPoint(*touch, GetNode(), *camera)
                                   : KavoTouch::CameraUtils::TouchToWorldPoint(*touch, GetNode());
    // The hit test uses only x and y of the world point, so depth plays no part.
    if (!collider->OverlapPoint(Engine::Vector2(point)))
        return false;
    React();
    if (SwingSceneController* scene = SceneController())
        scene->OnSwingTriggerTouchBegan(*this);
    return true;
}

void SwingTrigger::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) {}

void SwingTrigger::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>&) {}

void SwingTrigger::OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>&) {}

void SwingTrigger::OnMeshAnimatorJump(KavoMesh::MeshAnimator&) {}

void SwingTrigger::OnMeshAnimatorPlay(KavoMesh::MeshAnimator&) {}

void SwingTrigger::OnMeshAnimatorStop(KavoMesh::MeshAnimator&) {
    if (m_State != SwingTriggerState::Animating)
        return;
    // Waiting prevents a seat that stays over the piece from setting it off again and again; it
    // has to leave first. The state changes before the idle animation is played, so a stop
    // reported during that call is ignored by the test above.
    m_State = IsColliding ? SwingTriggerState::Waiting : SwingTriggerState::Ready;
    if (KavoMesh::MeshAnimatorMultiplexer* mux = Mux())
        mux->Play(mux->GetAnimator(IDLE));
}

}  // namespace Pudlet::Swing
