/*
 * Drives a pooled tissue through one use: StartStep unfolds it, Step moves it after the finger,
 * EndTouch crumples it and lets it fall, and DestroyTissue hands it back to its box. Velocity
 * links these stages, since it moves the tissue, sets how strongly it wipes and decides at release
 * whether the can catches it. The dirt picked up lives in StainAmount and is shown as the alpha of
 * both stain materials. ResetTrashable must undo what a use changed, because the same object is
 * handed out again.
 */
#include "pudlet/activities/diaper/tissue.h"

#include "foundation/math/easing.h"
#include "foundation/touch/touch.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/diaper/diaper_scene_controller.h"
#include "pudlet/activities/diaper/diaper_sound_controller.h"
#include "pudlet/activities/diaper/puppet_master.h"
#include "pudlet/activities/diaper/stain_controller.h"
#include "pudlet/activities/diaper/timer_start.h"
#include "pudlet/activities/diaper/tissue_box.h"
#include "pudlet/activities/diaper/trashcan.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(Tissue, "Pudlet.Diaper.Tissue");

constexpr const char* SCALE_UP = "ScaleUpAsync";
constexpr const char* CONVERT_TO_CRUMPLE = "ConvertToCrumpleAsync";

void Tissue::Describe(Engine::Schema<Tissue>& schema) {
    schema.Base<Trashable>();
    schema.Field("TissueMesh", &Tissue::TissueMesh);
    schema.Field("CrumpleMesh", &Tissue::CrumpleMesh);
    schema.Field("TissueStain", &Tissue::TissueStain);
    schema.Field("CrumpleStain", &Tissue::CrumpleStain);
    schema.Field("RegularMaterial", &Tissue::RegularMaterial);
    schema.Field("MaskedMaterial", &Tissue::MaskedMaterial);
    schema.Field("RegularMaterialCrumple", &Tissue::RegularMaterialCrumple);
    schema.Field("MaskedMaterialCrumple", &Tissue::MaskedMaterialCrumple);
}

DiaperSceneController* Tissue::Scene() {
    return Engine::CachedInParent(m_SceneController, GetNode());
}

Engine::Renderer* Tissue::CrumpleRenderer() const {
    return CrumpleMesh ? CrumpleMesh->GetComponent<Engine::Renderer>() : nullptr;
}

// Colours the flat and the crumpled stain alike, so the dirt does not change when one mesh
// replaces the other.
void Tissue::SetDirtColour(const Engine::Color& colour) {
    for (Engine::Renderer* renderer : {TissueStain.Get(), CrumpleStain.Get()})
        if (renderer && renderer->GetMaterial())
            renderer->GetMaterial()->SetColor(colour);
}

void Tissue::StartStep() {
    Trashable::StartStep();
    ChangedMaterial = false;
    // Remembers the stain's starting colour, which ResetTrashable puts back; the next use reads it
    // from the material again.
    if (TissueStain && TissueStain->GetMaterial())
        StainColor = TissueStain->GetMaterial()->GetColor();
    StainAmount = 0;
    if (DiaperSceneController* scene = Scene())
        Trashcan = scene->GetTrashcan();
    Engine::Vector3 p = GetNode().Position();
    GetNode().SetPosition({p.x, p.y, HANDED_OUT_DEPTH});
    StartRoutine(ScaleUpAsync(), SCALE_UP);
}

// Unfolds along x alone, while y and z stay at full size.
Engine::Routine Tissue::ScaleUpAsync() {
    float timer = TIMER_START;
    while (timer <= UNFOLD_TIME) {
        timer += Engine::Time::DeltaTime();
        if (TissueMesh)
            TissueMesh->SetLocalScale({KavoEasing::Back::EaseOut(0, 1, timer / UNFOLD_TIME), 1, 1});
        co_await Engine::NextFrame();
    }
}

Engine::Routine Tissue::ConvertToCrumpleAsync() {
    // A tissue let go while still unfolding shrinks from the width it had reached, not from full
    // size.
    float s0 = TissueMesh ? TissueMesh->LocalScale().x : 1;
    if (CrumpleMesh)
        CrumpleMesh->SetLocalEulerAngles({0, 0, Engine::Random::Range(0.0f, 360.0f)});
    float timer = TIMER_START;
    while (timer <= CRUMPLE_TIME) {
        timer += Engine::Time::DeltaTime();
        float t = timer / CRUMPLE_TIME;
        float flat = KavoEasing::Back::EaseOut(s0, 0, t);
        float crumpled = KavoEasing::Back::EaseOut(0, 1, t);
        if (TissueMesh)
            TissueMesh->SetLocalScale({flat, flat, flat});
        if (CrumpleMesh)
            CrumpleMesh->SetLocalScale({crumpled, crumpled, crumpled});
        co_await Engine::NextFrame();
    }
}

// Dropping the touch makes Step apply gravity, beginning in the same frame, and Tossed ends the
// checks made while held. The unfolding has to stop before the crumpling starts, because both
// routines set TissueMesh's scale.
void Tissue::EndTouch() {
    m_Touch.reset();
    Tossed = true;
    StopRoutines(SCALE_UP);
    StartRoutine(ConvertToCrumpleAsync(), CONVERT_TO_CRUMPLE);
    DiaperSoundController::Instance()->DisposeOfTissue();
    if (Box)
        CheckTrashVelocity();
}

// The can's list is left first, so the lid is not held open by a pooled tissue. The driver is told
// last, when the box no longer counts this tissue as active and its state has been reset.
void Tissue::DestroyTissue() {
    LeavePlay();
    TissueBox* box = Box.Get();
    if (!box)
        return;
    box->RemoveTissue(*this);
    if (DiaperSceneController* scene = Scene())
        if (PuppetMaster* driver = scene->GetPuppetMaster())
            driver->OnDisposeTissue(*this);
}

void Tissue::ResetTrashable() {
    Trashable::ResetTrashable();
    StopRoutines(SCALE_UP);
    StopRoutines(CONVERT_TO_CRUMPLE);
    if (Engine::Renderer* crumple = CrumpleRenderer(); crumple && RegularMaterial)
        crumple->SetSharedMaterial(RegularMaterial);
    if (CrumpleStain && RegularMaterialCrumple)
        CrumpleStain->SetSharedMaterial(RegularMaterialCrumple);
    // Runs after the shared material is swapped, so that the colour goes to the material now in
    // use.
    SetDirtColour(StainColor);
    StainAmount = 0;
    Velocity = Engine::Vector2(0.0f);
    if (TissueMesh)
        TissueMesh->SetLocalScale({1, 1, 1});
    if (CrumpleMesh)
        CrumpleMesh->SetLocalScale({0, 0, 0});
    ChangedMaterial = false;
}

// Called at the top of an aimed flight; changes depth alone and leaves x and y to the arc.
void Tissue::BecameEligible() {
    Engine::Vector3 p = GetNode().Position();
    GetNode().SetPosition({p.x, p.y, MASKED_DEPTH});
}

// The base step runs first and sees last frame's velocity, before the finger or gravity changes
// it.
void Tissue::Step() {
    Trashable::Step();
    if (m_Touch) {
        if (m_Touch->IsCancelledOrEnded()) {
            EndTouch();
        } else {
            // Covers a fixed share of the gap per frame, so the tissue eases in: with a response
            // of 0.2, a finger 1 unit away gives a move of 0.2, then 0.16. The value left at
            // release becomes the throw.
            Velocity = (WorldPoint(*m_Touch) - Engine::Vector2(GetNode().Position())) * MoveResponse;
            CheckAboveTrash();
        }
    }
    if (!m_Touch)
        Velocity.y += Gravity;
    GetNode().SetPosition(GetNode().Position() + Engine::Vector3(Velocity, 0.0f));

    Diaper::Trashcan* can = Trashcan.Get();
    // Happens once per flight, when an aimed tissue has risen above the opening; ChangedMaterial
    // blocks repeats until the next use.
    if (IsGoingInTrash && !ChangedMaterial && can && can->ThrowHeight &&
        GetNode().Position().y > can->ThrowHeight->Position().y) {
        if (Engine::Renderer* crumple = CrumpleRenderer(); crumple && MaskedMaterial)
            crumple->SetSharedMaterial(MaskedMaterial);
        if (CrumpleStain && MaskedMaterialCrumple) {
            // The masked material does not carry this tissue's dirt, so the colour is taken from
            // the flat stain and set again after the swap.
            Engine::Color colour =
                TissueStain && TissueStain->GetMaterial() ? TissueStain->GetMaterial()->GetColor() : StainColor;
            CrumpleStain->SetSharedMaterial(MaskedMaterialCrumple);
            CrumpleStain->GetMaterial()->SetColor(colour);
        }
        ChangedMaterial = true;
    }

    float y = GetNode().Position().y;
    if (y < MIN_Y || y > MAX_Y)
        DestroyTissue();
}

void Tissue::OnTriggerStay2D(Engine::Collider2D& other) {
    // The first contact just records the stain and its collider; wiping begins with a later
    // callback. ResetTrashable keeps both, so a reused tissue can wipe at once.
    if (!StainController) {
        if (auto* stain = other.GetNode().GetComponent<Diaper::StainController>()) {
            StainController = stain;
            TriggerCollider = &other;
        }
        return;
    }
    Diaper::StainController* stain = StainController.Get();
    if (&other != TriggerCollider.Get() || !stain->CanBeWiped())
        return;
    float speed = glm::length(Velocity);
    // One part of the wipe depends on time alone, so a tissue held still also cleans; the other
    // grows with speed.
    stain->FadeOutStain(Engine::Time::FixedDeltaTime() * WIPE_TIME_SCALE);
    stain->FadeOutStain(speed * WIPE_SPEED_SCALE);
    // Just the speed part dirties the tissue. At speed 0.1 the stain loses 0.0075 and the tissue
    // gains 0.006375, so 13 such contacts pass DIRTY_AMOUNT (about 0.082). The gain stops at
    // STAIN_CAPACITY.
    StainAmount = Engine::Math::MoveTowards(StainAmount, STAIN_CAPACITY, speed * WIPE_SPEED_SCALE * DIRT_SHARE);
    Engine::Color colour = StainColor;
    colour.a = StainAmount;
    SetDirtColour(colour);
    if (TissueStain) {
        // The dirt patch grows with its load: 0.8 of full size when empty, 0.9 at half capacity, 1
        // when full.
        float s = Engine::Math::Lerp(0.8f, 1, StainAmount / STAIN_CAPACITY);
        TissueStain->GetNode().SetLocalScale({s, s, s});
    }
    DiaperSoundController::Instance()->TotalTissueSpeed += speed;
}

}  // namespace Pudlet::Diaper
