/*
 * Steers the baby's gaze, reach, face and mood from what happens to toys. The thing being watched
 * is kept on the puppet as its target, and several handlers compare against it to decide whether
 * the baby cares about an event. A drag stops the look and bored timers; its end puts the toy into
 * a free hand or starts both. Timers are routines known by name, and starting one stops its
 * predecessor. Without a puppet the calls that steer it do nothing, while timers and sounds carry
 * on.
 */
#include "pudlet/activities/playtime/playtime_scene_controller.h"

#include <array>

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/camera_controller.h"
#include "pudlet/activities/playtime/cannon_ball.h"
#include "pudlet/activities/playtime/hand_overlay.h"
#include "pudlet/activities/playtime/play_sound_controller.h"
#include "pudlet/activities/playtime/puppet_container.h"
#include "pudlet/activities/playtime/rope_toy_spawner.h"
#include "pudlet/activities/playtime/toy.h"
#include "pudlet/activities/playtime/toy_container.h"
#include "pudlet/activities/playtime/toy_pool.h"
#include "pudlet/puppet/body_behaviour.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace Pudlet::Play {

ENGINE_REGISTER(PlaytimeSceneController, "Pudlet.Play.PlaytimeSceneController");

namespace {

constexpr const char* BORED_TIMEOUT_ROUTINE = "BoredTimeout";
constexpr const char* LOOK_TIMEOUT_ROUTINE = "LookTimeout";
constexpr const char* POKE_TIMEOUT_ROUTINE = "PokeTimeout";
constexpr float NOTICE_CHANCE = 0.5f;
// Indexed by reach level; the array size is tied to REACH_LEVELS, so more levels need more entries
// here or the last ones read zero.
constexpr std::array<float, PlaytimeSceneController::REACH_LEVELS> REACH_STRENGTHS = {0.0f, 0.05f, 0.1f, 0.25f};

}  // namespace

void PlaytimeSceneController::Describe(Engine::Schema<PlaytimeSceneController>& schema) {
    schema.Base<Activity::ActivitySceneController>();
    schema.Field("ToyLimit", &PlaytimeSceneController::m_ToyLimit);
    schema.Field("MinExpressionDuration", &PlaytimeSceneController::m_MinExpressionDuration);
}

PlaytimeSceneController* PlaytimeSceneController::Current() {
    return dynamic_cast<PlaytimeSceneController*>(Activity::ActivitySceneController::Current());
}

float PlaytimeSceneController::ReachStrength(int level) {
    if (level < 0 || level >= REACH_LEVELS)
        return 0.0f;
    return REACH_STRENGTHS[static_cast<size_t>(level)];
}

// Parts of the scene

CameraController* PlaytimeSceneController::GetCameraController() {
    return Engine::CachedInChildren(m_CameraController, GetNode());
}

PuppetContainer* PlaytimeSceneController::GetPuppetContainer() {
    if (!m_PuppetContainer) {
        ApplyActiveBaby();
        m_PuppetContainer = GetNode().GetComponentInChildren<PuppetContainer>();
    }
    return m_PuppetContainer.Get();
}

ToyContainer* PlaytimeSceneController::GetToyContainer() {
    return Engine::CachedInChildren(m_ToyContainer, GetNode());
}

ToyPool* PlaytimeSceneController::GetToyPool() {
    return Engine::CachedInChildren(m_ToyPool, GetNode());
}

std::vector<RopeToySpawner*> PlaytimeSceneController::RopeToySpawners() {
    // A flag rather than an empty list marks the search as done, so a scene without spawners is
    // not searched on each call. Spawners added later are not picked up, and destroyed ones are
    // skipped below.
    if (!m_SpawnersGathered) {
        for (RopeToySpawner* spawner : GetNode().GetComponentsInChildren<RopeToySpawner>())
            m_ToySpawners.emplace_back(spawner);
        m_SpawnersGathered = true;
    }
    std::vector<RopeToySpawner*> spawners;
    for (const auto& spawner : m_ToySpawners)
        if (spawner)
            spawners.push_back(spawner.Get());
    return spawners;
}

int PlaytimeSceneController::ToyCount() {
    ToyContainer* container = GetToyContainer();
    int count = container ? static_cast<int>(container->Toys().size()) : 0;
    for (RopeToySpawner* spawner : RopeToySpawners())
        if (spawner->GetToy())
            ++count;
    return count;
}

// Building blocks

Engine::Node* PlaytimeSceneController::Target() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    return puppet ? puppet->Target() : nullptr;
}

void PlaytimeSceneController::SetTarget(Engine::Node* node) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetTarget(node);
}

bool PlaytimeSceneController::IsCurrentFaceBehaviour(PlaytimeEvent event) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PuppetBehaviour* face = puppet ? puppet->FaceBehaviour() : nullptr;
    // The face is recognised by its node's name, so renaming that node in the scene makes this
    // false and lets the same face be set again without retrigger.
    return face && face->GetNode().Name() == GetFaceBehaviourName(event);
}

void PlaytimeSceneController::SetFaceBehaviour(PlaytimeEvent event, bool retrigger) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return;
    // An expression plays for a while before another face may take its place.
    BabyPuppet::FaceExpression* expression = puppet->GetFaceExpression();
    // With the default 0.5 s, a request made 0.3 s after the expression was enabled is dropped,
    // not queued, and retrigger does not override this. Callers still carry out their other steps,
    // so gaze or mood can change while the face stays.
    if (expression && expression->TimeSinceEnabled() < m_MinExpressionDuration)
        return;
    if (retrigger || !IsCurrentFaceBehaviour(event))
        puppet->SetFaceBehaviour(GetFaceBehaviourName(event));
}

void PlaytimeSceneController::StartLookingAtToy(Toy& toy) {
    SetTarget(&toy.GetNode());
}

void PlaytimeSceneController::StopLookingAtToy() {
    SetTarget(nullptr);
}

void PlaytimeSceneController::StartReachingForToy(Toy& toy) {
    int level = GetLevel(toy);
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return;
    puppet->SetBodyBehaviour<BabyPuppet::ReachBodyBehaviour>();
    // The behaviour is read back after the switch, since the pull belongs to the instance now
    // active; level 2, for example, gives 0.1 and level 0 gives no pull.
    if (auto* reach = dynamic_cast<BabyPuppet::ReachBodyBehaviour*>(puppet->BodyBehaviour()))
        reach->PullStrength = ReachStrength(level);
}

void PlaytimeSceneController::StopReachingForToy() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetBodyBehaviour<BabyPuppet::IdleBodyBehaviour>();
}

int PlaytimeSceneController::GetLevel(Toy& toy) {
    // The 0 is only a placeholder: a new id gets a random level at once, while a known id keeps
    // its first draw, so one toy is pulled equally hard each time it is dragged.
    auto [entry, added] = m_ToyReach.try_emplace(toy.InstanceId(), 0);
    if (added)
        entry->second = Engine::Random::Range(0, REACH_LEVELS);
    return entry->second;
}

bool PlaytimeSceneController::ShouldNoticeSpecialToy() {
    return Engine::Random::Value() < NOTICE_CHANCE;
}

// Timers

void PlaytimeSceneController::StartBoredTimeout() {
    // The old timer is stopped even when the node is inactive, so no earlier countdown survives
    // the early return.
    CancelBoredTimeout();
    // A drag that ends as the scene is switched off on the way out has nothing left to time.
    if (!GetNode().ActiveInHierarchy())
        return;
    StartRoutine(BoredTimeoutAsync(), BORED_TIMEOUT_ROUTINE);
}

void PlaytimeSceneController::CancelBoredTimeout() {
    StopRoutines(BORED_TIMEOUT_ROUTINE);
}

void PlaytimeSceneController::StartLookTimeout() {
    CancelLookTimeout();
    if (!GetNode().ActiveInHierarchy())
        return;
    StartRoutine(LookTimeoutAsync(), LOOK_TIMEOUT_ROUTINE);
}

void PlaytimeSceneController::CancelLookTimeout() {
    StopRoutines(LOOK_TIMEOUT_ROUTINE);
}

void PlaytimeSceneController::StartPokeTimeout() {
    StopRoutines(POKE_TIMEOUT_ROUTINE);
    if (!GetNode().ActiveInHierarchy())
        return;
    StartRoutine(PokeTimeoutAsync(), POKE_TIMEOUT_ROUTINE);
}

Engine::Routine PlaytimeSceneController::BoredTimeoutAsync() {
    float elapsed = 0;
    while (elapsed < BORED_TIMEOUT) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    OnBoredTimeout();
}

Engine::Routine PlaytimeSceneController::LookTimeoutAsync() {
    // Remembers what is watched at the start. If the baby has turned to another toy by the end,
    // the timeout lapses without effect; if it watched nothing, it fires only when there is still
    // nothing to watch. The reference, unlike a plain pointer, tells when the node has been
    // destroyed.
    Engine::Ref<Engine::Node> watched = Target();
    bool watchedAny = watched.Get() != nullptr;
    float elapsed = 0;
    while (elapsed < LOOK_TIMEOUT) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // A target destroyed since no longer counts as the one the baby was watching.
    Engine::Node* now = Target();
    if (watchedAny ? (watched && now == watched.Get()) : now == nullptr)
        OnLookTimeout();
}

Engine::Routine PlaytimeSceneController::PokeTimeoutAsync() {
    CanPoke = false;
    float elapsed = 0;
    while (elapsed < POKE_TIMEOUT) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    CanPoke = true;
}

// Hands are emptied directly, not through OnToyRemovedFromHand, which would turn the baby towards
// the dropped toy and have it reach again. The bored timer is rearmed, so boredom repeats for as
// long as nothing else happens.
void PlaytimeSceneController::OnBoredTimeout() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (puppet && !IsCurrentFaceBehaviour(PlaytimeEvent::OnBored))
        puppet->Mood = BabyPuppet::MoodKey::VeryHigh;
    SetFaceBehaviour(PlaytimeEvent::OnBored, true);
    StopLookingAtToy();
    StopReachingForToy();
    StartBoredTimeout();
    CancelLookTimeout();
    // A bored baby drops what it holds.
    if (PuppetContainer* container = GetPuppetContainer())
        for (HandOverlay* hand : container->Hands())
            if (hand && hand->GetToy())
                hand->RemoveToy(*hand->GetToy());
}

// The bored timer starts afresh here, so a dropped toy that stays watched and untouched leads to
// boredom no sooner than about 10 s after the drop: 3 s of looking, then 7 s.
void PlaytimeSceneController::OnLookTimeout() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->ShiftMood(-1);
    SetFaceBehaviour(PlaytimeEvent::Idle);
    StopLookingAtToy();
    StopReachingForToy();
    StartBoredTimeout();
    CancelLookTimeout();
}

// Events

void PlaytimeSceneController::OnStart() {
    StartBoredTimeout();
    StartPokeTimeout();
}

void PlaytimeSceneController::OnToySpawned(Toy& toy) {
    if (Target())
        return;
    StartLookingAtToy(toy);
    SetFaceBehaviour(PlaytimeEvent::OnToyDraggedFromFloor);
}

void PlaytimeSceneController::OnToyDragBegan(Toy& toy) {
    // Taking a toy out of a hand has its own face, and OnToyRemovedFromHand does the looking,
    // reaching and timer stops that follow below for other toys.
    if (HandOverlay* hand = toy.Hand()) {
        hand->RemoveToy(toy);
        OnToyRemovedFromHand(toy, *hand);
        return;
    }
    StartLookingAtToy(toy);
    StartReachingForToy(toy);
    SetFaceBehaviour(toy.Spawner() ? PlaytimeEvent::OnToyDraggedFromSpawner : PlaytimeEvent::OnToyDraggedFromFloor);
    CancelBoredTimeout();
    CancelLookTimeout();
}

void PlaytimeSceneController::OnToyDragEnded(Toy& toy) {
    PuppetContainer* container = GetPuppetContainer();
    if (container) {
        for (HandOverlay* hand : container->Hands()) {
            // Hands are tried left first; the first empty one over the toy takes it, and the
            // return keeps the look timer from starting. Filling the second hand sends OnHandsFull
            // after OnToyAddedToHand.
            if (!hand || hand->GetToy() || !hand->HitTest(toy))
                continue;
            hand->AddToy(toy);
            OnToyAddedToHand(toy, *hand);
            if (container->HandsFull())
                OnHandsFull();
            return;
        }
    }
    StartBoredTimeout();
    StartLookTimeout();
}

void PlaytimeSceneController::OnToyRemovedFromHand(Toy& toy, HandOverlay&) {
    SetFaceBehaviour(PlaytimeEvent::OnToyDraggedFromHand);
    StartLookingAtToy(toy);
    StartReachingForToy(toy);
    CancelBoredTimeout();
    CancelLookTimeout();
}

void PlaytimeSceneController::OnToyAddedToHand(Toy&, HandOverlay&) {
    SetFaceBehaviour(PlaytimeEvent::OnToyAddedToHand);
    StopReachingForToy();
    StartBoredTimeout();
    CancelLookTimeout();
}

void PlaytimeSceneController::OnHandsFull() {
    SetFaceBehaviour(PlaytimeEvent::OnHandsFull);
    StopReachingForToy();
    StartBoredTimeout();
    CancelLookTimeout();
}

void PlaytimeSceneController::OnToyAddedToContainer(Toy&) {
    SetFaceBehaviour(PlaytimeEvent::OnToyRemovedFromSpawner);
}

void PlaytimeSceneController::OnToyRemovedFromContainer(Toy& toy) {
    if (Target() != &toy.GetNode())
        return;
    // Caps the mood at Neutral: a higher one falls to it, a lower one stays as it is.
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetMood(std::min(static_cast<int>(puppet->Mood), static_cast<int>(BabyPuppet::MoodKey::Neutral)));
    SetFaceBehaviour(PlaytimeEvent::OnToyThrownOffScreen);
    StopLookingAtToy();
    StopReachingForToy();
    CancelBoredTimeout();
    CancelLookTimeout();
}

void PlaytimeSceneController::OnBombFired(Toy& toy) {
    if (Engine::Random::Value() < NOTICE_CHANCE) {
        StartLookingAtToy(toy);
        SetFaceBehaviour(PlaytimeEvent::OnBombFired);
    }
    if (PlaySoundController* sounds = PlaySoundController::Instance())
        sounds->BombFired();
}

void PlaytimeSceneController::OnCannonBallFired(Toy& toy, CannonBall& ball) {
    // A baby already watching the cannon follows the ball without fail; otherwise the chance is
    // one half. OnCannonBallExploded does the same in reverse, from ball to cannon.
    if (Engine::Random::Value() < NOTICE_CHANCE || Target() == &toy.GetNode()) {
        SetTarget(&ball.GetNode());
        SetFaceBehaviour(PlaytimeEvent::OnBombFired);
    }
    if (PlaySoundController* sounds = PlaySoundController::Instance())
        sounds->CannonballFired();
}

void PlaytimeSceneController::OnCannonBallExploded(Toy& toy, CannonBall& ball) {
    if (Engine::Random::Value() < NOTICE_CHANCE || Target() == &ball.GetNode()) {
        StartLookingAtToy(toy);
        // Retriggered because the face set by the shot may still be current.
        SetFaceBehaviour(PlaytimeEvent::OnBombFired, true);
    }
    if (PlaySoundController* sounds = PlaySoundController::Instance())
        sounds->CannonballExploded();
}

void PlaytimeSceneController::OnPoke() {
    // An ignored poke does not restart the timer: of pokes at 0, 0.5 and 1 s, the first and third
    // get a reaction.
    if (!CanPoke)
        return;
    SetFaceBehaviour(PlaytimeEvent::OnPoke);
    StopLookingAtToy();
    StopReachingForToy();
    StartBoredTimeout();
    StartPokeTimeout();
}

void PlaytimeSceneController::OnPokePuppet(BabyPuppet::Puppet&) {
    OnPoke();
}

void PlaytimeSceneController::OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour&) {
    // The bored face stays until an event replaces it, while other faces fall back to Idle; the
    // bored timer restarts either way.
    if (!IsCurrentFaceBehaviour(PlaytimeEvent::OnBored))
        SetFaceBehaviour(PlaytimeEvent::Idle);
    StartBoredTimeout();
}

}  // namespace Pudlet::Play
