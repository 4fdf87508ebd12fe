/*
 * Moves the loose diaper by a single velocity with two sources: the gap to the finger while a
 * touch is held, and gravity once it is not. Step sends both cases down the same path: test the
 * play area, place the node, deform the mesh, then switch to the masked look on the way into the
 * can. OnTouchBegan starts a hold and Release ends it, reached from the touch callbacks or from
 * Step's own look at the touch. StartStep prepares a round by fetching the can and clearing
 * velocity, squash and the material flag.
 */
#include "pudlet/activities/diaper/dirty_diaper.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/easing.h"
#include "foundation/touch/touch.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/diaper/diaper_scene_controller.h"
#include "pudlet/activities/diaper/diaper_sound_controller.h"
#include "pudlet/activities/diaper/puppet_master.h"
#include "pudlet/activities/diaper/timer_start.h"
#include "pudlet/activities/diaper/trashcan.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(DirtyDiaper, "Pudlet.Diaper.DirtyDiaper");

// World z of the diaper while held, one unit nearer the camera than MASKED_DEPTH.
constexpr float HELD_DEPTH = -1.05f;
constexpr float MASKED_DEPTH = -0.05f;

void DirtyDiaper::Describe(Engine::Schema<DirtyDiaper>& schema) {
    schema.Base<Trashable>();
    schema.Field("SceneController", &DirtyDiaper::SceneController);
    schema.Field("MeshContainer", &DirtyDiaper::MeshContainer);
    schema.Field("DiaperRenderer", &DirtyDiaper::DiaperRenderer);
    schema.Field("RegularMaterial", &DirtyDiaper::RegularMaterial);
    schema.Field("MaskedMaterial", &DirtyDiaper::MaskedMaterial);
}

DiaperSceneController* DirtyDiaper::Scene() {
    // A controller set in the scene wins; otherwise the current one is looked up on first need and
    // kept. The result can still be null, so callers test it.
    if (!SceneController)
        SceneController = DiaperSceneController::Current();
    return SceneController.Get();
}

void DirtyDiaper::OnEnable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Add(this, TOUCH_PRIORITY, true);
}

void DirtyDiaper::OnDisable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

void DirtyDiaper::SetMaterial(const std::shared_ptr<Engine::Material>& material) {
    Engine::Renderer* renderer = DiaperRenderer ? DiaperRenderer->GetComponent<Engine::Renderer>() : nullptr;
    if (renderer && material)
        renderer->SetSharedMaterial(material);
}

void DirtyDiaper::StartStep() {
    Trashable::StartStep();
    ChangedMaterial = false;
    GetNode().Translate({0, 0, -1}, true);
    StartRoutine(GrowAsync(), "GrowAsync");
    Velocity = Engine::Vector2(0.0f);
    if (DiaperSceneController* scene = Scene())
        Trashcan = scene->GetTrashcan();
    Squash = 0;
    SetMaterial(RegularMaterial);
}

Engine::Routine DirtyDiaper::GrowAsync() {
    float timer = TIMER_START;
    while (timer <= GROW_TIME) {
        // Time advances before it is used, so the last pass runs just past 0.5 s and leaves the
        // scale at about 1 after the overshoot.
        timer += Engine::Time::DeltaTime();
        float s = KavoEasing::Back::EaseOut(0, 1, timer / GROW_TIME);
        Engine::Vector3 scale = GetNode().LocalScale();
        GetNode().SetLocalScale({s, s, scale.z});
        co_await Engine::NextFrame();
    }
}

void DirtyDiaper::Release() {
    // Clearing the touch first lets Step's check and the touch callback both notice the same
    // ending: whichever comes second no longer matches, so one hold gives one toss. Velocity is
    // left alone and carries the finger's last motion into the throw.
    m_Touch.reset();
    Tossed = true;
    CheckTrashVelocity();
}

void DirtyDiaper::Step() {
    Trashable::Step();
    if (m_Touch) {
        if (m_Touch->IsCancelledOrEnded()) {
            Release();
        } else {
            // Velocity is in units per Step, not per second. With a response of 0.5 and a gap of 2
            // units, the diaper would move 1 unit now and 0.5 in the next step.
            Velocity = (WorldPoint(*m_Touch) - Engine::Vector2(GetNode().Position())) * MoveResponse;
            CheckAboveTrash();
        }
    }
    // A separate test rather than an else, so a diaper released a few lines above already falls in
    // this same step.
    if (!m_Touch)
        Velocity.y += Gravity;

    Engine::Vector3 position = GetNode().Position() + Engine::Vector3(Velocity, 0.0f);
    // The new position is tested before it is applied: from y -2.9 with a vertical velocity of
    // -0.2 it would reach -3.1 and is lost. There is no upper limit, so a high throw can come down
    // again.
    if (position.y < MIN_Y || std::fabs(position.x) > MAX_X) {
        LeavePlay();
        if (DiaperSceneController* scene = Scene())
            scene->DisposedOfDiaper();
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetPosition(position);

    if (MeshContainer) {
        float y = MeshContainer->Position().y;
        // Squash trails the mesh's height, and the lead over it becomes the stretch. With y 1 and
        // Squash 0, Squash becomes 0.25 and k 1.75; the width is then 1/1.75, about 0.57, which
        // keeps the area constant.
        Squash += (y - Squash) * SQUASH_RESPONSE;
        float k = Engine::Math::Clamp(y - Squash + 1, 0.9f, 2.6f);
        MeshContainer->SetLocalScale({1 / k, k, 1});
        MeshContainer->SetLocalEulerAngles({0, 0, TILT * Velocity.x});
    }

    Diaper::Trashcan* can = Trashcan.Get();
    // ChangedMaterial limits the switch to once per round, at the first step that finds the diaper
    // above the throw height.
    if (IsGoingInTrash && !ChangedMaterial && can && can->ThrowHeight &&
        GetNode().Position().y > can->ThrowHeight->Position().y) {
        Engine::Vector3 p = GetNode().Position();
        GetNode().SetPosition({p.x, p.y, MASKED_DEPTH});
        SetMaterial(MaskedMaterial);
        ChangedMaterial = true;
    }
}

void DirtyDiaper::LandedInsideTrashcan() {
    DiaperSoundController::Instance()->DisposeOfDirtyDiaper();
    LeavePlay();
    if (DiaperSceneController* scene = Scene())
        scene->DisposedOfDiaper();
    GetNode().SetActive(false);
}

bool DirtyDiaper::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // A second finger can't take over a held diaper, and one already bound for the can stays out
    // of reach.
    if (IsGoingInTrash || m_Touch)
        return false;
    Engine::Vector2 p(GetNode().Position());
    if (glm::distance(WorldPoint(*touch), p) >= CATCH_RADIUS)
        return false;
    // Runs for each successful grab, so the baby also reacts when the diaper is caught again in
    // flight.
    if (DiaperSceneController* scene = Scene())
        if (PuppetMaster* driver = scene->GetPuppetMaster())
            driver->OnDirtyDiaperRemove(GetNode());
    m_Touch = touch;
    Engine::Vector3 position = GetNode().Position();
    GetNode().SetPosition({position.x, position.y, HELD_DEPTH});
    Tossed = false;
    IsGoingInTrash = false;
    if (Diaper::Trashcan* can = Trashcan.Get())
        can->RemoveFromIncoming(*this);
    CheckAboveTrash();
    return true;
}

void DirtyDiaper::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch == m_Touch)
        Release();
}

void DirtyDiaper::OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch == m_Touch)
        Release();
}

}  // namespace Pudlet::Diaper
