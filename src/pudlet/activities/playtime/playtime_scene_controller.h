#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/playtime/playtime_event.h"
#include "pudlet/activity/activity_scene_controller.h"

namespace Engine {
class Node;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

class CameraController;
class CannonBall;
class HandOverlay;
class PuppetContainer;
class RopeToySpawner;
class Toy;
class ToyContainer;
class ToyPool;

/// The toy play's controller and behaviour driver in one: every toy event reaches it, and it turns them into where
/// the baby looks and reaches, its body and face behaviours and its mood, with three timers (bored, look away and
/// poke). It also finds the scene's parts and counts the toys against the scene's limit.
class PlaytimeSceneController final : public Activity::ActivitySceneController {
public:
    static void Describe(Engine::Schema<PlaytimeSceneController>& schema);

    static constexpr float BORED_TIMEOUT = 7;    // s without events before the baby is bored
    static constexpr float LOOK_TIMEOUT = 3;     // s a dropped toy keeps the baby's eyes
    static constexpr float POKE_TIMEOUT = 0.8f;  // s between two poke reactions
    static constexpr int REACH_LEVELS = 4;

    /// The current scene's controller when it is the toy play's, else none.
    static PlaytimeSceneController* Current();
    /// The name of the puppet's face behaviour for an event: the event's own name.
    static const char* GetFaceBehaviourName(PlaytimeEvent event) { return Play::GetFaceBehaviourName(event); }
    /// The reach strength of a reach level 0..3 (0 for any other level).
    static float ReachStrength(int level);

    CameraController* GetCameraController();
    PuppetContainer* GetPuppetContainer();
    ToyContainer* GetToyContainer();
    ToyPool* GetToyPool();
    /// The rope spawners still alive, gathered on first use.
    std::vector<RopeToySpawner*> RopeToySpawners();
    /// The free toys plus the toys that hang on a rope.
    int ToyCount();
    int ToyLimit() const { return m_ToyLimit; }
    void SetToyLimit(int limit) { m_ToyLimit = limit; }
    float MinExpressionDuration() const { return m_MinExpressionDuration; }
    bool CanPoke = false;

    void OnToySpawned(Toy& toy);
    void OnToyDragBegan(Toy& toy);
    void OnToyDragEnded(Toy& toy);
    void OnToyRemovedFromHand(Toy& toy, HandOverlay& hand);
    void OnToyAddedToHand(Toy& toy, HandOverlay& hand);
    void OnHandsFull();
    void OnToyAddedToContainer(Toy& toy);
    void OnToyRemovedFromContainer(Toy& toy);
    void OnBombFired(Toy& toy);
    void OnCannonBallFired(Toy& toy, CannonBall& ball);
    void OnCannonBallExploded(Toy& toy, CannonBall& ball);
    void OnPoke();
    // Declared for reactions the activity does not make; nothing calls them.
    void OnToyDroppedFromHand(Toy&, HandOverlay&) {}
    void OnToyDroppedOntoStack(Toy&) {}
    void OnToyStackFellOver() {}
    bool ShouldNoticeSpecialToy();

    void OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour& behaviour) override;
    void OnPokePuppet(BabyPuppet::Puppet& puppet) override;

    void SetFaceBehaviour(PlaytimeEvent event, bool retrigger = false);
    bool IsCurrentFaceBehaviour(PlaytimeEvent event);
    void StartLookingAtToy(Toy& toy);
    void StopLookingAtToy();
    void StartReachingForToy(Toy& toy);
    void StopReachingForToy();
    /// The reach level of this toy instance, drawn once from 0..3 and kept for the toy's life.
    int GetLevel(Toy& toy);

    void StartBoredTimeout();
    void CancelBoredTimeout();
    void StartLookTimeout();
    void CancelLookTimeout();
    void StartPokeTimeout();
    void OnBoredTimeout();
    void OnLookTimeout();

private:
    void OnStart() override;
    void SetTarget(Engine::Node* node);
    Engine::Node* Target();
    Engine::Routine BoredTimeoutAsync();
    Engine::Routine LookTimeoutAsync();
    Engine::Routine PokeTimeoutAsync();

    Engine::Ref<CameraController> m_CameraController;
    Engine::Ref<PuppetContainer> m_PuppetContainer;
    Engine::Ref<ToyContainer> m_ToyContainer;
    std::map<uint64_t, int> m_ToyReach;  // by the toy's instance id, which is never given out again
    Engine::Ref<ToyPool> m_ToyPool;
    std::vector<Engine::Ref<RopeToySpawner>> m_ToySpawners;
    bool m_SpawnersGathered = false;
    int m_ToyLimit = 6;
    float m_MinExpressionDuration = 0.5f;  // s
};

}  // namespace Pudlet::Play
