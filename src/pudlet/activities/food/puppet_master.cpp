/*
 * Drives the baby puppet through the food play by choosing its gaze target, face behaviour, body
 * behaviour and mood for each event. The name of the active face doubles as the state: the
 * questions compare it, and the clocks use it to see whether their moment still lasts. The
 * puppet's target is the second shared state, and null means that nothing holds the baby's
 * attention. The clocks are routines that look at face or target again after waiting, so a newer
 * event wins over an older one. OnStart launches the neglect clock, and the events launch the
 * others.
 */
#include "pudlet/activities/food/puppet_master.h"

#include <limits>

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/food/bowl_controller.h"
#include "pudlet/activities/food/food_blob.h"
#include "pudlet/puppet/body_behaviour.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace Pudlet::Food {

ENGINE_REGISTER(PuppetMaster, "Pudlet.Food.PuppetMaster");

using BabyPuppet::MoodKey;

namespace {

// SetFace asks the puppet for these names and IsFace compares them with the node name of the
// active face, so they have to match the names of the face nodes. With a mismatch the questions
// below would answer false while the face is showing.
constexpr const char* IDLE = "Idle";
constexpr const char* INTERESTED = "Interested";
constexpr const char* WANT_FOOD = "WantFood";
constexpr const char* AVOID_FOOD = "AvoidFood";
constexpr const char* CHEW = "Chew";
constexpr const char* FED_REACTION = "FedReaction";
constexpr const char* ON_FACE_SPLAT = "OnFaceSplat";
constexpr const char* ON_CLEAN = "OnClean";
constexpr const char* ON_BLOB_DISCARD = "OnBlobDiscard";
constexpr const char* ON_FINISHED_FOOD = "OnFinishedFood";
constexpr const char* ON_NEGLECT = "OnNeglect";
constexpr const char* ON_POKE = "OnPoke";

// Only the towel routine is stopped by its name. The chewing, splat and back-to-idle routines
// start without one and end by their own checks.
constexpr const char* DECREASE_MOOD_ROUTINE = "DecreaseMoodOverTimeAsync";
constexpr const char* POKE_TIMER_ROUTINE = "PokeTimerAsync";
constexpr const char* REACT_TO_TOWEL_ROUTINE = "ReactToTowelAsync";

// Half of the neglect reactions reach for the wanted bowl: a draw of 0..9 at most this.
constexpr int NEGLECT_REACH_MAX_DRAW = 4;

// A blob without a bowl counts as Neutral food, so it is wanted without a reach.
MoodKey FoodMoodOf(FoodBlob& blob) {
    BowlController* bowl = blob.GetBowlController();
    return bowl ? bowl->FoodMood() : MoodKey::Neutral;
}

}  // namespace

// Only the puppet is a scene field; the wanted bowl is handed over at run time through
// SetWantedBowl.
void PuppetMaster::Describe(Engine::Schema<PuppetMaster>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Puppet", &PuppetMaster::m_Puppet);
}

// The callers test the result for null, so without a puppet the events change nothing on it and
// the questions answer false.
BabyPuppet::Puppet* PuppetMaster::GetPuppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode());
}

// ---- Steering

void PuppetMaster::SetFace(const std::string& name) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour(name);
}

void PuppetMaster::SetIdleBody() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetBodyBehaviour<BabyPuppet::IdleBodyBehaviour>();
}

void PuppetMaster::SetReachBody() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetBodyBehaviour<BabyPuppet::ReachBodyBehaviour>();
}

void PuppetMaster::SetTarget(Engine::Node* target) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetTarget(target);
}

void PuppetMaster::StepMoodUp() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->ApplyMoodChange(BabyPuppet::MoodChange::StepUp);
}

// ---- Questions

bool PuppetMaster::IsFace(const std::string& name) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // A puppet with no active face is in no state at all: the answer is false for every name.
    BabyPuppet::PuppetBehaviour* face = puppet ? puppet->FaceBehaviour() : nullptr;
    return face && face->GetNode().Name() == name;
}

// The neglect face counts as idle too. Otherwise the neglect clock would stand still after its
// first reaction and never bring a second.
bool PuppetMaster::IsIdle() {
    return IsFace(IDLE) || IsFace(ON_NEGLECT);
}

bool PuppetMaster::WillEatFood() {
    return IsFace(WANT_FOOD);
}

// Only the Low and VeryHigh faces of wanting open the mouth wide.
bool PuppetMaster::IsMouthOpen() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet || !IsFace(WANT_FOOD))
        return false;
    return puppet->Mood == MoodKey::VeryHigh || puppet->Mood == MoodKey::Low;
}

bool PuppetMaster::IsWary() {
    return IsFace(AVOID_FOOD);
}

bool PuppetMaster::IsChewing() {
    return IsFace(CHEW);
}

// ---- Events

void PuppetMaster::Idle() {
    SetTarget(nullptr);
    SetFace(IDLE);
    SetIdleBody();
}

// The food's mood replaces the baby's mood outright, whereas pokes, cleaning and finished food
// move it by one step.
void PuppetMaster::Interested(BowlController& bowl) {
    SetTarget(&bowl.GetNode());
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->Mood = bowl.FoodMood();
    SetFace(INTERESTED);
    SetIdleBody();
}

void PuppetMaster::Interested(FoodBlob& blob) {
    SetTarget(&blob.GetNode());
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->Mood = FoodMoodOf(blob);
    SetFace(INTERESTED);
    SetIdleBody();
}

// The mood of the food picks the reaction: VeryLow gives the avoiding face and body, High and
// VeryHigh the wanting face with a reach, and any other mood the wanting face with an idle body.
void PuppetMaster::ReactToFood(FoodBlob& blob) {
    MoodKey mood = FoodMoodOf(blob);
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->Mood = mood;
    if (mood == MoodKey::VeryLow) {
        Wary(&blob.GetNode());
        return;
    }
    Hungry(&blob.GetNode());
    // Hungry has already set the reaching body, so the milder moods have to take it back here,
    // after that call.
    if (mood == MoodKey::High || mood == MoodKey::VeryHigh)
        SetReachBody();
    else
        SetIdleBody();
}

void PuppetMaster::Wary(Engine::Node* target) {
    SetTarget(target);
    SetFace(AVOID_FOOD);
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetBodyBehaviour<BabyPuppet::AvoidBodyBehaviour>();
}

void PuppetMaster::Hungry(Engine::Node* target) {
    SetTarget(target);
    SetFace(WANT_FOOD);
    SetReachBody();
}

void PuppetMaster::ReactToMovedFood(FoodBlob& blob) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // Moved food only catches an idle gaze. A baby already watching something, such as a towel,
    // keeps watching it.
    if (!puppet || puppet->Target())
        return;
    SetTarget(&blob.GetNode());
    ReactToFood(blob);
}

void PuppetMaster::Chew() {
    SetTarget(nullptr);
    SetFace(CHEW);
    SetIdleBody();
    // The routine waits for as long as the chew face is on, so the face must be set before it
    // starts, or it would go straight on to the fed reaction.
    StartRoutine(ReactToFoodAfterChewAsync());
}

void PuppetMaster::ReactToFeeding() {
    SetFace(FED_REACTION);
    SetIdleBody();
}

void PuppetMaster::OnFaceSplat() {
    SetTarget(nullptr);
    SetFace(ON_FACE_SPLAT);
    SetIdleBody();
    // As with chewing, the face comes first: the timeout ends at once when it finds another face
    // than the splat.
    StartRoutine(SplatTimeoutAsync());
}

void PuppetMaster::OnBlobDiscard(FoodBlob& blob) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // Only the blob being watched matters; the loss of any other leaves gaze and face alone.
    if (!puppet || puppet->Target() != &blob.GetNode())
        return;
    SetTarget(nullptr);
    SetFace(ON_BLOB_DISCARD);
    SetIdleBody();
}

void PuppetMaster::OnGetTowel(Engine::Node& towel) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet || puppet->Target() == &towel)
        return;
    // The old watch is stopped so that two never steer the face together. The new one takes its
    // towel from the puppet's target, which is why the target is set before it starts.
    StopRoutines(REACT_TO_TOWEL_ROUTINE);
    SetTarget(&towel);
    SetFace(INTERESTED);
    SetIdleBody();
    StartRoutine(ReactToTowelAsync(), REACT_TO_TOWEL_ROUTINE);
}

void PuppetMaster::CleanedFace() {
    // Stopping the watch keeps it from changing the face again as the towel moves away. The target
    // stays, so OnUpdate ends the interest once the towel is gone.
    StopRoutines(REACT_TO_TOWEL_ROUTINE);
    SetFace(INTERESTED);
    SetIdleBody();
    StepMoodUp();
}

void PuppetMaster::FinishedFood() {
    StepMoodUp();
    SetTarget(nullptr);
    SetFace(ON_FINISHED_FOOD);
}

void PuppetMaster::PokePuppet() {
    if (!m_CanPoke)
        return;
    StepMoodUp();
    SetFace(ON_POKE);
    SetIdleBody();
    StartRoutine(PokeTimerAsync(), POKE_TIMER_ROUTINE);
    // A poke counts as attention and gives the neglect clock its full 5 s again.
    m_MoodDecreaseTimer = MOOD_CHANGE_TIME;
}

// ---- Every frame

void PuppetMaster::OnStart() {
    m_CanPoke = true;
    m_MoodDecreaseTimer = MOOD_CHANGE_TIME;
    StartRoutine(DecreaseMoodOverTimeAsync(), DECREASE_MOOD_ROUTINE);
}

// What the baby watched has gone (a used-up blob, a replaced bowl, a fallen towel): it looks away.
void PuppetMaster::OnUpdate() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (puppet && IsFace(INTERESTED) && !puppet->Target())
        Idle();
}

// ---- Clocks

Engine::Routine PuppetMaster::DecreaseMoodOverTimeAsync() {
    while (true) {
        // Time runs only in the idle states and is kept, not refilled, during others: after 2 s of
        // idling and a meal, 3 s are still left.
        if (IsIdle()) {
            m_MoodDecreaseTimer -= Engine::Time::DeltaTime();
            if (m_MoodDecreaseTimer <= 0) {
                SetFace(ON_NEGLECT);
                m_MoodDecreaseTimer = MOOD_CHANGE_TIME;
                BowlController* wanted = m_WantedBowl.Get();
                // The draw stands first in the test, so each reaction uses one random number even
                // when there is no wanted bowl.
                if (Engine::Random::Range(0, 10) <= NEGLECT_REACH_MAX_DRAW && wanted) {
                    SetTarget(&wanted->GetNode());
                    SetReachBody();
                } else {
                    SetTarget(nullptr);
                    SetIdleBody();
                }
            }
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine PuppetMaster::PokeTimerAsync() {
    m_CanPoke = false;
    // This is the smallest positive normal float, in effect zero. The wait comes before the
    // addition, so the frame of the poke itself does not count.
    float timer = std::numeric_limits<float>::min();
    while (timer < POKE_LOCK_TIME) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
    }
    m_CanPoke = true;
    BabyPuppet::Puppet* puppet = GetPuppet();
    // The poke left the target alone, so a baby that is watching something is not sent back to
    // idle.
    if (puppet && !puppet->Target())
        Idle();
}

Engine::Routine PuppetMaster::ReactToFoodAfterChewAsync() {
    while (IsChewing())
        co_await Engine::NextFrame();
    BabyPuppet::Puppet* puppet = GetPuppet();
    // A new target during the chewing means that something else has caught the baby, and the fed
    // reaction is dropped.
    if (!puppet || puppet->Target())
        co_return;
    ReactToFeeding();
    StartRoutine(SetIdleAsync(FED_IDLE_DELAY));
}

Engine::Routine PuppetMaster::SetIdleAsync(float delay) {
    co_await Engine::Seconds(delay);
    BabyPuppet::Puppet* puppet = GetPuppet();
    // The target is checked again because a bowl or blob may have drawn the gaze during the delay.
    if (puppet && !puppet->Target())
        Idle();
}

Engine::Routine PuppetMaster::SplatTimeoutAsync() {
    float timer = 0;
    while (true) {
        timer += Engine::Time::DeltaTime();
        // Any other face means that a later event took over, and the timeout must not overwrite it
        // with idle.
        if (!IsFace(ON_FACE_SPLAT))
            co_return;
        if (timer >= SPLAT_TIMEOUT) {
            // Idle() would also clear the target; here whatever the baby has begun to watch stays.
            SetFace(IDLE);
            SetIdleBody();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

// The towel is noticed when it comes near the face and forgotten when it leaves; between the two distances
// the face stays as it is, so that a towel held at the edge does not flicker the face.
Engine::Routine PuppetMaster::ReactToTowelAsync() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        co_return;
    Engine::Ref<Engine::Node> towel = puppet->Target();
    bool towelIsClose = false;
    while (true) {
        puppet = GetPuppet();
        Engine::Node* target = puppet ? puppet->Target() : nullptr;
        // The watch ends when the towel is gone or the gaze has moved to something else, and
        // leaves the face to whoever changed it.
        if (!target || target != towel.Get())
            co_return;
        BabyPuppet::Face* face = puppet->GetFace();
        Engine::Vector2 facePoint = face ? Engine::Vector2(face->Transform().Position()) : Engine::Vector2(0.0f);
        // Only x and y count, so the depth at which the towel hangs does not make it seem farther
        // away.
        float distance = glm::distance(facePoint, Engine::Vector2(target->Position()));
        // A towel coming from 2 units turns the face to cleaning below 1. Drawn back to 1.2 it
        // changes nothing, and only beyond 1.5 does the interested face return.
        if (distance < TOWEL_NEAR && !towelIsClose) {
            towelIsClose = true;
            SetFace(ON_CLEAN);
        } else if (distance > TOWEL_FAR && towelIsClose) {
            towelIsClose = false;
            SetFace(INTERESTED);
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Pudlet::Food
