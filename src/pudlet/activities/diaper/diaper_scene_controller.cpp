/*
 * Runs the diaper scene as a loop of two routines that start each other. DiaperCycleAsync fills
 * the diaper and marks it full, after which the overlay's touches lead to CreateDirtyDiaper and
 * ThrowDiaper. CleanedUpStain starts PlivetBringInNewDiaperAsync, which waits until the dirty
 * diaper is disposed of, resets the worn one and starts the cycle again. The puppet master is told
 * of each step along the way, and the sound controller plays the cues.
 */
#include "pudlet/activities/diaper/diaper_scene_controller.h"

#include "platform/assets/template.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/diaper/diaper_overlay.h"
#include "pudlet/activities/diaper/diaper_sound_controller.h"
#include "pudlet/activities/diaper/dirty_diaper.h"
#include "pudlet/activities/diaper/plivet_controller.h"
#include "pudlet/activities/diaper/puppet_master.h"
#include "pudlet/activities/diaper/stain_controller.h"
#include "pudlet/activities/diaper/tissue_box.h"
#include "pudlet/activities/diaper/trashcan.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(DiaperSceneController, "Pudlet.Diaper.DiaperSceneController");

constexpr const char* DIAPER_CYCLE = "DiaperCycleAsync";
constexpr const char* PLIVET_BRING_IN = "PlivetBringInNewDiaperAsync";

void DiaperSceneController::Describe(Engine::Schema<DiaperSceneController>& schema) {
    schema.Base<Activity::ActivitySceneController>();
    schema.Field("DirtyDiaperObject", &DiaperSceneController::DirtyDiaperObject);
}

// The cast yields null while another activity's controller is the current one.
DiaperSceneController* DiaperSceneController::Current() {
    return dynamic_cast<DiaperSceneController*>(Activity::ActivitySceneController::Current());
}

namespace {

// A hit is kept for later calls; a miss is not, so a part that turns up later is still found.
template <class T>
T* Find(const Engine::Node& node, Engine::Ref<T>& cache) {
    if (!cache)
        cache = node.GetComponentInChildren<T>(true);
    return cache.Get();
}

}  // namespace

PuppetMaster* DiaperSceneController::GetPuppetMaster() {
    return Find(GetNode(), m_PuppetMaster);
}

PlivetController* DiaperSceneController::GetPlivetController() {
    return Find(GetNode(), m_PlivetController);
}

TissueBox* DiaperSceneController::GetTissueBox() {
    return Find(GetNode(), m_TissueBox);
}

Trashcan* DiaperSceneController::GetTrashcan() {
    return Find(GetNode(), m_Trashcan);
}

// The worn diaper and the stain ride on the active baby: an inactive baby's are never the scene's.
DiaperOverlay* DiaperSceneController::GetDiaperOverlay() {
    return Engine::CachedInChildren(m_DiaperOverlay, GetNode());
}

StainController* DiaperSceneController::GetStainController() {
    return Engine::CachedInChildren(m_StainController, GetNode());
}

void DiaperSceneController::OnWake() {
    ActivitySceneController::OnWake();
    IsDiaperFull = false;
}

void DiaperSceneController::OnStart() {
    StartRoutine(DiaperCycleAsync(), DIAPER_CYCLE);
}

// ---- The cycle

void DiaperSceneController::FillDiaper() {
    if (DiaperOverlay* overlay = GetDiaperOverlay())
        overlay->FillDiaper();
    // The stain comes with the fill, but its IsReady is set only once the diaper is pulled off.
    if (StainController* stain = GetStainController())
        stain->CreateStain();
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnDiaperFill();
}

void DiaperSceneController::CreateDirtyDiaper(Engine::Vector3 fromPos, std::shared_ptr<KavoTouch::Touch> touch) {
    if (!DirtyDiaperObject)
        return;
    Engine::Node& clone = DirtyDiaperObject->Instantiate(&GetNode());
    clone.SetPosition(fromPos);
    clone.SetRotation(Engine::Quaternion(1, 0, 0, 0));
    clone.SetActive(true);
    // This reference stands for the loose diaper: ThrowDiaper acts on it, and Plivet's routine
    // waits until it is empty.
    m_DirtyDiaper = clone.GetComponent<DirtyDiaper>();
    if (DirtyDiaper* diaper = m_DirtyDiaper.Get())
        diaper->SetTouch(std::move(touch));
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnDirtyDiaperRemove(clone);
    // From here on the overlay takes no new touch until the next fill has ended.
    IsDiaperFull = false;
    if (StainController* stain = GetStainController())
        stain->IsReady = true;
    DiaperSoundController::Instance()->GrabDirtyDiaper();
}

void DiaperSceneController::ThrowDiaper() {
    DirtyDiaper* diaper = m_DirtyDiaper.Get();
    // Nothing to throw when the finger left before the overlay had the loose diaper created.
    if (!diaper)
        return;
    DiaperSoundController::Instance()->ThrowAway();
    // The finger's hold ends and the diaper counts as tossed before its velocity is checked
    // against the trash.
    diaper->SetTouch(nullptr);
    diaper->Tossed = true;
    diaper->CheckTrashVelocity();
}

void DiaperSceneController::DisposedOfDiaper() {
    // Ends the wait at the top of PlivetBringInNewDiaperAsync.
    m_DirtyDiaper.Reset();
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnDisposeDiaper();
}

void DiaperSceneController::CleanedUpStain() {
    DiaperSoundController::Instance()->StainSparklyClean();
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnClean();
    // The stain may be clean while the dirty diaper still lies about; the routine itself waits for
    // that.
    StartRoutine(PlivetBringInNewDiaperAsync(), PLIVET_BRING_IN);
}

void DiaperSceneController::OnPokePuppet(BabyPuppet::Puppet& puppet) {
    ActivitySceneController::OnPokePuppet(puppet);
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->PokePuppet();
}

// Waits out the delay, fills the diaper and holds until the puppet master's face changes.
// Distraction is allowed before the fill and after it, but not during it.
Engine::Routine DiaperSceneController::DiaperCycleAsync() {
    PuppetMaster* driver = GetPuppetMaster();
    if (driver) {
        driver->CanBeDistracted = true;
        driver->OnSceneEnter();
    }
    co_await Engine::Seconds(FILL_DELAY);
    // Fetched again after each wait, since the puppet master may have gone while the routine was
    // suspended.
    driver = GetPuppetMaster();
    if (driver)
        driver->CanBeDistracted = false;
    FillDiaper();
    // Read after FillDiaper, so it is the face in force once the puppet master has heard of the
    // fill; the first different face ends the loop.
    std::string fillFace = driver ? driver->CurrentFace() : std::string();
    while (driver && driver->CurrentFace() == fillFace) {
        co_await Engine::NextFrame();
        driver = GetPuppetMaster();
    }
    if (driver) {
        driver->OnPostDiaperFill();
        driver->CanBeDistracted = true;
    }
    // Reached without a puppet master too, in which case the diaper is full right after the fill.
    IsDiaperFull = true;
}

Engine::Routine DiaperSceneController::PlivetBringInNewDiaperAsync() {
    // The stain is already clean here, so an empty reference means both chores are done, in
    // whichever order the player did them.
    while (m_DirtyDiaper)
        co_await Engine::NextFrame();
    // The fixed waits from here to the restart add up to 1.5 + 0.5 + 2 = 4 s, besides Plivet's
    // entrance; the new cycle then takes another 2 s to its fill.
    co_await Engine::Seconds(PLIVET_DELAY);
    if (PlivetController* plivet = GetPlivetController())
        co_await plivet->BringInCleanDiaper();
    co_await Engine::Seconds(HAND_OVER_DELAY);
    // Puts the diaper back on the baby and arms the overlay for the next pull.
    if (DiaperOverlay* overlay = GetDiaperOverlay())
        overlay->ResetDiaper();
    DiaperSoundController::Instance()->NewDiaper();
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnNewDiaper();
    if (PlivetController* plivet = GetPlivetController())
        plivet->SlideOut();
    co_await Engine::Seconds(RESTART_DELAY);
    // Started as a routine of its own and not awaited, so this one ends here and the cycles do not
    // nest.
    StartRoutine(DiaperCycleAsync(), DIAPER_CYCLE);
}

}  // namespace Pudlet::Diaper
