/*
 * Turns spot messages into visible reactions: an attach triggers a face through TriggerRigReaction
 * or raises the target amount of the wing flappers, and a detach lowers that amount again.
 */
#include "playset/pieces/reactions/spot_reactions.h"

#include "playset/pieces/reactions/trigger_rig_reaction.h"
#include "playset/rigs/bird/bird_wing.h"

namespace KavoPlayset::Pieces {

ENGINE_REGISTER(FaceReactionOnAttach, "KavoPlayset.Pieces.FaceReactionOnAttach");
ENGINE_REGISTER(FlapWhileAttached, "KavoPlayset.Pieces.FlapWhileAttached");

constexpr float FLAPPING = 1.0f;  // wing beat amount while in the spot
constexpr float RESTING = 0.0f;

void FaceReactionOnAttach::Describe(Engine::Schema<FaceReactionOnAttach>& schema) {
    schema.Field("TriggerRigReaction", &FaceReactionOnAttach::m_TriggerRigReaction);
}

void FaceReactionOnAttach::ReceiveMessage(Spots::SpotMessage& message) {
    // The message type is the only thing tested here; a detach or any other message is ignored.
    if (dynamic_cast<Spots::AttachedMessage*>(&message))
        React();
}

void FaceReactionOnAttach::React() {
    // Without a trigger set, nothing happens. The trigger may still refuse, for instance when its
    // interval has not passed.
    if (TriggerRigReaction* trigger = m_TriggerRigReaction.Get())
        trigger->TriggerFaceReaction();
}

void FlapWhileAttached::Describe(Engine::Schema<FlapWhileAttached>& schema) {
    schema.Field("Flappers", &FlapWhileAttached::m_Flappers);
}

void FlapWhileAttached::ReceiveMessage(Spots::SpotMessage& message) {
    if (dynamic_cast<Spots::AttachedMessage*>(&message))
        StartFlapping();
    else if (dynamic_cast<Spots::DetachedMessage*>(&message))
        StopFlapping();
}

void FlapWhileAttached::StartFlapping() {
    SetTargetAmount(FLAPPING);
}

void FlapWhileAttached::StopFlapping() {
    SetTargetAmount(RESTING);
}

void FlapWhileAttached::SetTargetAmount(float amount) {
    // Empty references are skipped, so one lost wing does not stop the others.
    for (const auto& flapper : m_Flappers)
        if (Rigs::Bird::BirdWingFlapper* alive = flapper.Get())
            alive->SetTargetAmount(amount);
}

}  // namespace KavoPlayset::Pieces
