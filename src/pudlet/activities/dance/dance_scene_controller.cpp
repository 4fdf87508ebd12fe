/*
 * Links the toys, their stashes and the dance. Once the scene has come in, a routine reveals one
 * random toy per stash, a delay apart. From then on a toy's trigger becomes notes, bubbles and a
 * dance trigger, and a discarded toy makes way for the next of its stash.
 */
#include "pudlet/activities/dance/dance_scene_controller.h"

#include <vector>

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dance/dance_item.h"
#include "pudlet/activities/dance/dance_item_stash.h"
#include "pudlet/activities/dance/dance_move_controller.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(DanceSceneController, "Pudlet.Dance.DanceSceneController");

void DanceSceneController::Describe(Engine::Schema<DanceSceneController>& schema) {
    schema.Base<Activity::ActivitySceneController>();
}

DanceSceneController* DanceSceneController::Current() {
    return dynamic_cast<DanceSceneController*>(Activity::ActivitySceneController::Current());
}

DanceMoveController* DanceSceneController::GetDanceMoveController() {
    return Engine::CachedInChildren(m_DanceMoveController, GetNode(), true);
}

void DanceSceneController::OnSceneDidTransitionIn(KavoNavigation::SceneController* sceneController,
                                                  KavoNavigation::SceneTransition* transition) {
    ActivitySceneController::OnSceneDidTransitionIn(sceneController, transition);
    // Transitions reported for another controller go to the base class but do not start the intro.
    if (sceneController == this)
        StartRoutine(RunIntro(INTRO_DELAY), INTRO_ROUTINE);
}

Engine::Routine DanceSceneController::RunIntro(float delay) {
    // A stash switches off all its toys when it starts, so a toy revealed before that would vanish
    // again.
    co_await Engine::NextFrame();
    // The routine spans many frames, so it holds references and checks each one when its turn
    // comes.
    std::vector<Engine::Ref<DanceItemStash>> stashes;
    for (DanceItemStash* stash : GetNode().GetComponentsInChildren<DanceItemStash>(true))
        stashes.emplace_back(stash);
    for (const Engine::Ref<DanceItemStash>& stash : stashes) {
        if (stash)
            stash->RevealRandomItem();
        co_await Engine::Seconds(delay);
    }
}

void DanceSceneController::OnTriggerItem(DanceItem& item) {
    // The note count decides the rest: three cues give three bubbles, and a toy that plays none
    // does not reach the dance either.
    int notes = item.PlayNotes();
    if (notes <= 0)
        return;
    item.EmitBubbles(notes);
    if (DanceMoveController* dance = GetDanceMoveController())
        dance->OnTriggerItem(item);
}

void DanceSceneController::OnDiscardItem(DanceItem& item) {
    // The toy reports this every frame while out of view; revealing the next one switches it off
    // and moves it back to the stash.
    if (DanceItemStash* stash = item.Stash())
        stash->RevealNextItem();
}

void DanceSceneController::OnPokePuppet(BabyPuppet::Puppet&) {
    // The dance trigger needs a toy to aim the puppet at, so the first one found serves. It plays
    // no notes and emits no bubbles here, and without a toy the poke does nothing.
    DanceItem* item = GetNode().GetComponentInChildren<DanceItem>();
    DanceMoveController* dance = GetDanceMoveController();
    if (item && dance)
        dance->OnTriggerItem(*item);
}

}  // namespace Pudlet::Dance
