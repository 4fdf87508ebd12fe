/*
 * Moves one balloon from its gift to its place and then up out of view, or pops it on a tap.
 * SetTargetPosition has to come before ShowAndFloat, whose routine steers by TargetPosition.
 * IsAlive is the signal to the outside: it turns true in ShowAndFloat and false again when the
 * balloon has flown high enough or its pop has had its time. The touch callbacks only feed Grab
 * and Release, which follow one touch at a time.
 */
#include "pudlet/activities/birthday/balloon.h"

#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animation_source.h"
#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "foundation/audio/audio_set.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/birthday/birthday_scene_controller.h"
#include "pudlet/activities/birthday/puppet_master.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(Balloon, "Pudlet.Birthday.Balloon");

constexpr const char* FLOAT_ROUTINE = "MoveAndHoverAsync";
constexpr const char* REMOVE_ROUTINE = "RemoveAsync";

void Balloon::Describe(Engine::Schema<Balloon>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Meshes", &Balloon::Meshes);
    schema.Field("IdleMeshAnimation", &Balloon::m_IdleMeshAnimation);
    schema.Field("PopMeshAnimation", &Balloon::m_PopMeshAnimation);
}

KavoMesh::MeshAnimatorMultiplexer* Balloon::Multiplexer() {
    return Engine::CachedOnNode(m_Multiplexer, GetNode());
}

PuppetMaster* Balloon::GetPuppetMaster() {
    // Only a successful search is kept; while there is no scene controller above, each call looks
    // again.
    if (!m_PuppetMaster)
        if (auto* scene = GetNode().GetComponentInParent<BirthdaySceneController>(true))
            m_PuppetMaster = scene->GetPuppetMaster();
    return m_PuppetMaster.Get();
}

KavoAudio::AudioSet* Balloon::Sounds() {
    if (!m_Sounds)
        m_Sounds = GetNode().GetComponentInChildren<KavoAudio::AudioSet>(true);
    return m_Sounds.Get();
}

Engine::Vector2 Balloon::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void Balloon::SetPosition(Engine::Vector2 position) {
    GetNode().SetPosition({position.x, position.y, GetNode().Position().z});
}

// The offset counts from where the balloon is at the time of the call, so calling this during the
// drift would move the goal along.
void Balloon::SetTargetPosition(Engine::Vector2 offset) {
    TargetPosition = Position() + offset;
}

void Balloon::ShowAnimator(const char* key) {
    if (KavoMesh::MeshAnimatorMultiplexer* mux = Multiplexer())
        mux->Play(mux->GetAnimator(key));
}

void Balloon::ShowAndFloat() {
    if (!Meshes.empty()) {
        // Idle and pop come from the same design, so the balloon bursts in the look it floated in.
        // The index stays in range because the whole-number Range leaves out its upper end.
        const BalloonMeshPair& design =
            Meshes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(Meshes.size())))];
        if (KavoMesh::MeshAnimationSource* idle = m_IdleMeshAnimation.Get())
            idle->SetAnimation(design.Idle);
        if (KavoMesh::MeshAnimationSource* pop = m_PopMeshAnimation.Get())
            pop->SetAnimation(design.Pop);
    }
    // Gives 0.00085 to 0.00185 units per frame each frame, so balloons released together rise at
    // different rates.
    AdjustedGravity = Engine::Random::Range(0.0005f, 0.0015f) + Gravity;
    GetNode().SetActive(true);
    IsAlive = true;
    ShowAnimator(IDLE);
    StartRoutine(MoveAndHoverAsync(), FLOAT_ROUTINE);
}

Engine::Routine Balloon::MoveAndHoverAsync() {
    // Each frame covers 4% of the distance left, so the drift slows as it nears and would never
    // quite arrive without ArriveDistance. From 3 units away the first step is 0.12, and about 113
    // frames bring it within 0.03.
    while (glm::distance(Position(), TargetPosition) > ArriveDistance) {
        Velocity = (TargetPosition - Position()) * DriftResponse;
        SetPosition(Position() + Velocity);
        co_await Engine::NextFrame();
    }
    if (KavoAudio::AudioSet* sounds = Sounds())
        sounds->Play("Balloon Flight");
    // Up and away, keeping the last drift's sideways speed.
    for (;;) {
        if (Position().y > FlyAwayHeight) {
            IsAlive = false;
            co_return;
        }
        Velocity.y += AdjustedGravity;
        SetPosition(Position() + Velocity);
        co_await Engine::NextFrame();
    }
}

// Leaves the pop animation a second before the balloon counts as gone. The node stays; it goes
// with the gift.
Engine::Routine Balloon::RemoveAsync() {
    co_await Engine::Seconds(PoppedTime);
    IsAlive = false;
}

void Balloon::Grab(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // A second finger is ignored while one holds the balloon, and a popped balloon takes no new
    // touch, so it cannot pop twice.
    if (!Popped && !m_Touch)
        m_Touch = touch;
}

void Balloon::Release(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (!m_Touch || m_Touch != touch)
        return;
    if (touch->IsTap()) {
        Popped = true;
        ShowAnimator(POP);
        if (PuppetMaster* driver = GetPuppetMaster())
            driver->OnBalloonPop(GetNode());
        // Ends the drift or climb so the burst stays in place. It has to come before RemoveAsync
        // starts, or it would stop that routine as well.
        StopAllRoutines();
        StartRoutine(RemoveAsync(), REMOVE_ROUTINE);
    }
    m_Touch.reset();
}

void Balloon::OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

void Balloon::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

void Balloon::OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

// Sliding off keeps the hold: m_Touch stays set until Release gets the same touch.
void Balloon::OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {}

void Balloon::OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

}  // namespace Pudlet::Birthday
