/*
 * Turns a finger on the worn diaper into the loose one. A touch is kept only if the scene reports
 * a full diaper when it lands or enters; the next update then hides the worn diaper and has the
 * scene create the dirty one under that same touch. Lifting or cancelling the touch throws it. The
 * two flags make this happen once, until ResetDiaper arms them again.
 */
#include "pudlet/activities/diaper/diaper_overlay.h"

#include "animation/mesh/mesh_animator.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/diaper/diaper_scene_controller.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(DiaperOverlay, "Pudlet.Diaper.DiaperOverlay");

void DiaperOverlay::Describe(Engine::Schema<DiaperOverlay>& schema) {
    schema.Base<BabyPuppet::BodyPartOverlay>();
    schema.Field("SceneController", &DiaperOverlay::SceneController);
    schema.Field("DiaperCenter", &DiaperOverlay::DiaperCenter);
    schema.Field("DiaperAnimator", &DiaperOverlay::DiaperAnimator);
    schema.Field("ParticleAnimator", &DiaperOverlay::ParticleAnimator);
    schema.Field("DiaperStretchMesh", &DiaperOverlay::DiaperStretchMesh);
}

DiaperSceneController* DiaperOverlay::Scene() {
    // Looked up on first need, and again whenever the reference is empty.
    if (!SceneController)
        SceneController = DiaperSceneController::Current();
    return SceneController.Get();
}

void DiaperOverlay::OnStart() {
    DirtyDiaperOnPuppet = true;
    PulledDiaperOff = false;
}

void DiaperOverlay::TakeTouch(const std::shared_ptr<KavoTouch::Touch>& touch) {
    DiaperSceneController* scene = Scene();
    // A finger already resting here when the fill ends is not taken; it has to come down or enter
    // again.
    if (scene && scene->IsDiaperFull)
        m_Touch = touch;
}

void DiaperOverlay::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    TakeTouch(touch);
}

void DiaperOverlay::OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    TakeTouch(touch);
}

void DiaperOverlay::OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    ReleaseDiaper(touch);
}

void DiaperOverlay::OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    ReleaseDiaper(touch);
}

void DiaperOverlay::ReleaseDiaper(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Other fingers leaving the area must not throw the diaper, so only the very touch that was
    // taken counts.
    if (!m_Touch || touch != m_Touch)
        return;
    // If the finger lifts before an update has run, clearing the touch keeps the diaper on the
    // baby, and ThrowDiaper finds no loose one to throw.
    m_Touch.reset();
    if (DiaperSceneController* scene = Scene())
        scene->ThrowDiaper();
}

void DiaperOverlay::FillDiaper() {
    if (KavoMesh::MeshAnimator* animator = DiaperAnimator.Get())
        animator->Play();
    if (KavoMesh::MeshAnimator* animator = ParticleAnimator.Get())
        animator->Play();
}

void DiaperOverlay::ResetDiaper() {
    if (KavoMesh::MeshAnimator* animator = DiaperAnimator.Get()) {
        animator->Jump(0);
        animator->Stop();
        // Undoes what the last cycle left on the animator's node, including the hiding done in
        // OnUpdate.
        animator->GetNode().SetLocalScale({1, 1, 1});
        animator->GetNode().SetActive(true);
    }
    PulledDiaperOff = false;
    DirtyDiaperOnPuppet = true;
}

void DiaperOverlay::OnUpdate() {
    BodyPartOverlay::OnUpdate();
    if (!DirtyDiaperOnPuppet || !m_Touch || PulledDiaperOff)
        return;
    if (KavoMesh::MeshAnimator* animator = DiaperAnimator.Get())
        animator->GetNode().SetActive(false);
    if (DiaperStretchMesh)
        DiaperStretchMesh->SetActive(false);
    DirtyDiaperOnPuppet = false;
    // The loose diaper starts where the worn one was seen; without a centre node the overlay's own
    // position serves.
    Engine::Vector3 from = DiaperCenter ? DiaperCenter->Position() : GetNode().Position();
    if (DiaperSceneController* scene = Scene())
        scene->CreateDirtyDiaper(from, m_Touch);
    PulledDiaperOff = true;
}

}  // namespace Pudlet::Diaper
