/*
 * Declares the hub baby as a state machine that also observes a single touch. A non-null m_Touch
 * is what makes a baby count as dragged, and m_State with its start time says which behaviour it
 * is in. Animations are asked for by base name through Play or PlayDirectional, the second for
 * names that depend on the facing. All babies share one static list and one hero pointer. The
 * scene controller walks that list to pick the hero and to shuffle positions, and passes touches
 * to the hero through MovementTouchUpdate while no baby is being dragged.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/touch/touch_observers.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"
#include "pudlet/world/baby_names.h"
#include "pudlet/world/sleeping_area.h"

namespace Engine {
class Collider2D;
}
namespace KavoMesh {
class MeshAnimator;
class MeshAnimatorMultiplexer;
}  // namespace KavoMesh

namespace Pudlet::World {

class Wrap;
class WrapController;

/// One baby of the hub world, drawn by frame-by-frame animations on the floor line: it sits, crawls, sleeps,
/// laughs when tapped, crawls after a sideways drag, hangs by its diaper when lifted, and falls when let go.
class WorldBaby : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    // The numbers are written out, so a new state should take a fresh number and leave the others
    // alone. Unknown is what a new baby holds at first, so a reader of State() has to cope with
    // it.
    enum class WorldBabyState : int32_t {
        Unknown = 0,
        Sitting = 1,
        Happy = 2,
        ShakeItOff = 3,
        Sleeping = 4,
        Crawling = 5,
        CrawlingFast = 6,
        Walking = 7,
        Carrying = 8,
        Dropped = 9
    };

    static constexpr const char* ANIM_SITTING = "Sitting";
    static constexpr const char* ANIM_HAPPY = "Happy";
    static constexpr const char* ANIM_DROP_SHAKE_OFF = "DropShakeOff";
    static constexpr const char* ANIM_STANDING = "Standing";
    // The DIR_ANIM names are patterns, not finished names: {0} has to be filled before they name
    // an animation. The ANIM_ names above have no gap and can be used as they are.
    static constexpr const char* DIR_ANIM_CRAWLING = "Crawling{0}";
    static constexpr const char* DIR_ANIM_CRAWLING_FAST = "FastCrawling{0}";
    // The gap can sit in the middle, as here, or at the end, as in "SittingToCrawling{0}", so a
    // finished name can't be built by adding a suffix.
    static constexpr const char* DIR_ANIM_CRAWLING_TO_SITTING = "Crawling{0}ToSitting";
    static constexpr const char* DIR_ANIM_CRAWLING_TO_PICKUP = "Crawling{0}ToPickup";
    static constexpr const char* DIR_ANIM_DROP = "Drop{0}";
    static constexpr const char* DIR_ANIM_DROP_HIT_FLOOR = "Drop{0}HitFloor";
    static constexpr const char* DIR_ANIM_PICKED_UP = "PickedUp{0}";
    static constexpr const char* DIR_ANIM_SITTING_TO_CRAWLING = "SittingToCrawling{0}";
    static constexpr const char* DIR_ANIM_SITTING_TO_PICKUP = "SittingToPickup{0}";
    static constexpr const char* DIR_ANIM_SLEEPING = "Sleep{0}";
    static constexpr const char* DIR_ANIM_SLEEPING_TO_CRAWLING = "SleepToCrawling{0}";
    static constexpr const char* DIR_ANIM_SITTING_TO_SLEEPING = "SittingToSleep{0}";
    static constexpr const char* DIR_ANIM_SLEEPING_TO_SITTING = "Sleep{0}ToSitting";
    static constexpr const char* DIR_ANIM_SLEEPING_TO_PICKUP = "SleepToPickup{0}";

    static void Describe(Engine::Schema<WorldBaby>& schema);

    // The registry and the hero.
    static WorldBaby* Hero();
    // The hero may be null, and callers such as the scene controller test Hero() before using it.
    static void SetHero(WorldBaby* hero);
    // Returns the live list, not a copy. Adding or removing a baby while looping over it would
    // invalidate the loop, so code that needs a stable list takes a copy, as ShuffleBabies does.
    static const std::vector<WorldBaby*>& All() { return s_All; }
    static bool IsAnyDragging();
    static std::string MakeWorldStateKey(BabyPuppet::BabyName name);
    static void Register(WorldBaby* baby);
    static void Deregister(WorldBaby* baby);
    static std::string GetAnimatorName(const std::string& animBaseName, int facing);
    /// x1 - x0 the short way round the looping world.
    static float GetWrappedDelta(float x0, float x1);
    static Engine::Vector3 GetThrowVelocity(Engine::Vector3 current, Engine::Vector3 target, float clearance,
                                            float gravity);
    /// One critically damped step of an angle towards a target, in degrees, with its running speed.
    static float SmoothAngle(float current, float target, float& speed, float deltaTime);

    // Both events belong to the class, not to one baby, so a single subscription hears of every
    // hero change they announce. They carry two babies, and the matching hooks below take the old
    // hero first and the new one second.
    static inline Engine::Event<WorldBaby*, WorldBaby*> OnHeroWillChange;
    static inline Engine::Event<WorldBaby*, WorldBaby*> OnHeroDidChange;

    // Settings and state.
    BabyPuppet::BabyName GetBabyName() const { return m_BabyName; }
    void SetBabyName(BabyPuppet::BabyName name) { m_BabyName = name; }
    float FloorY() const { return m_FloorY; }
    void SetFloorY(float y) { m_FloorY = y; }
    int TouchPriority() const { return m_TouchPriority; }
    void SetTouchPriority(int priority) { m_TouchPriority = priority; }
    float SleepDirection() const { return m_SleepDirection; }
    float SleepCenterOffset() const { return m_SleepCenterOffset; }
    float SleepPosition() const;
    float CrawlingSpeed() const;
    WorldBabyState State() const { return m_State; }
    // Change the state through here and not by writing m_State, because OnStateWillChange and
    // OnStateDidChange are the hooks where subclasses react to the old and new state.
    void SetState(WorldBabyState state);
    float StateStartTime() const { return m_StateStartTime; }
    void SetStateStartTime(float time) { m_StateStartTime = time; }
    float StateTime() const;
    bool IsSittingState() const;
    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    // Handing in a touch makes IsDragging() true at once, and handing in null ends the drag. The
    // baby shares ownership, so the touch object lives at least as long as it is held here.
    void SetTouch(std::shared_ptr<KavoTouch::Touch> touch) { m_Touch = std::move(touch); }
    // Derived from the touch, with no flag of its own, so the two can't disagree.
    bool IsDragging() const { return m_Touch != nullptr; }
    Engine::Vector3 Velocity() const { return m_Velocity; }
    // Drops z, so that motion stays in the plane of the strip: {3, -1, 5} is stored as {3, -1, 0}.
    void SetVelocity(Engine::Vector3 velocity) { m_Velocity = {velocity.x, velocity.y, 0.0f}; }
    Engine::Vector3 Position() const;
    void SetPosition(const Engine::Vector3& position);
    bool IsGrounded() const;
    bool IsAtRest() const;
    bool IsInSleepingArea() const;
    bool IsDistantFromCamera() const { return m_IsDistantFromCamera; }
    bool IsFollowingTouch() const { return m_IsFollowingTouch; }
    int Facing() const { return m_Facing; }
    const std::string& CurrentAnimBaseName() const { return m_CurrentAnimBaseName; }
    bool IsCurrentAnimDirectional() const { return m_IsCurrentAnimDirectional; }
    float LastSleepTime() const { return m_LastSleepTime; }
    SleepingArea::SleepingSpot* GetSleepingSpot() const;

    // Parts.
    KavoMesh::MeshAnimatorMultiplexer* Mux();
    World::Wrap* GetWrap();
    WrapController* GetWrapController();
    Engine::Node& CarryOffset();
    // Sets both carry nodes together: the grip becomes m_CarryOffset and the strap
    // m_CarryDiaperObject.
    void SetCarryObjects(Engine::Node* grip, Engine::Node* strap) {
        m_CarryOffset = grip;
        m_CarryDiaperObject = strap;
    }
    // Returns a reference, so unlike the pointer getters here it has no way to report a missing
    // node.
    Engine::Node& CarryDiaper();
    Engine::Collider2D* CurrentCollider();
    World::Wrap& TargetMovementWrap();
    float TargetMovementX();
    void SetTargetMovementX(float x);

    // Animation.
    virtual void Play(const std::string& animName, int frame = 0);
    // Takes one of the {0} patterns, not a finished name. The base name and the fact that it is
    // directional are kept in m_CurrentAnimBaseName and m_IsCurrentAnimDirectional.
    virtual void PlayDirectional(const std::string& animBaseName, int frame = 0, bool reverseAnimation = false);
    virtual bool IsDirAnimator(const KavoMesh::MeshAnimator* animator, const std::string& animBaseName);
    virtual KavoMesh::MeshAnimator* GetAnimator(const std::string& animBaseName);
    virtual void Face(float dir);
    void BecomeHero(float delay);

    // Touch and motion.
    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    // Takes a world x and an explicit choice of speed, while the overload below starts from a raw
    // touch, which is the form the scene controller has at hand.
    void MovementTouchUpdate(float worldX, bool fast);
    void MovementTouchUpdate(const KavoTouch::Touch& touch);
    Engine::Vector3 WorldTouchPosition(const KavoTouch::Touch& touch) const;
    Engine::Vector3 WorldTouchPosition(Engine::Vector2 touchScreenPosition) const;
    Engine::Vector3 ClampTouchPosition(const KavoTouch::Touch& touch);
    void UpdateCarryDiaper(bool animated);
    float CarryDiaperLength();
    bool IsCarryDiaperVisible();

    virtual void OnSceneTransitionedOut();
    virtual void RestoreFromWorldState();
    virtual void SaveToWorldState();
    // Empty here, so a subclass that overrides it need not call the base version.
    virtual void OnHardWrap(int dx, int dy) {}

    void Reset() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    virtual void OnStateWillChange(WorldBabyState oldState, WorldBabyState newState);
    virtual void OnStateDidChange(WorldBabyState oldState, WorldBabyState newState);
    virtual void OnHeroWillChangeInternal(WorldBaby* oldHero, WorldBaby* newHero) {}
    virtual void OnHeroDidChangeInternal(WorldBaby* oldHero, WorldBaby* newHero) {}
    virtual void UpdatePseudoPhysics();
    virtual void UpdateWandering();
    virtual void UpdateSleeping();
    virtual void Flip(Engine::Node& node);
    virtual Engine::Routine FollowTouch();
    // Jump and play need no reaction from the baby. Of the three animator callbacks only the stop
    // has work to do.
    void OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) {}
    void OnMeshAnimatorPlay(KavoMesh::MeshAnimator& animator) {}
    void OnMeshAnimatorStop(KavoMesh::MeshAnimator& animator);

private:
    // Static, with a Ref in place of this, because the baby may be destroyed during the delay. The
    // routine has to test self after waiting before it touches the baby.
    static Engine::Routine BecomeHeroAsync(Engine::Ref<WorldBaby> self, float delay);
    float Gravity() const;
    bool Shows(const std::string& animBaseName);
    int ShownFrame();
    void CrawlStep();
    void LandingCheck();
    void CarryStep(const KavoTouch::Touch& touch);
    void DecideGesture(const KavoTouch::Touch& touch);
    void SetTilt(float degrees);
    float Tilt() const;
    void ShowStrap(bool shown);
    std::string DebugText();

    BabyPuppet::BabyName m_BabyName = BabyPuppet::BabyName::Wubbin;
    float m_FloorY = -2.6f;
    int m_TouchPriority = 20;
    Engine::Ref<Engine::Node> m_CarryOffset;
    Engine::Ref<Engine::Node> m_CarryDiaperObject;
    float m_CrawlingSpeed = 1.0f;
    float m_SleepDirection = 1.0f;
    float m_SleepCenterOffset = 0.0f;

    WorldBabyState m_State = WorldBabyState::Unknown;
    float m_StateStartTime = 0.0f;
    // Null means that the baby is not being dragged.
    std::shared_ptr<KavoTouch::Touch> m_Touch;
    Engine::Vector3 m_Velocity{0.0f};
    float m_RotationSpeed = 0.0f;
    float m_DiaperScaleSpeed = 0.0f;
    Engine::Ref<World::Wrap> m_TargetMovementWrap;
    std::string m_CurrentAnimBaseName;
    bool m_IsCurrentAnimDirectional = false;
    int m_Facing = 0;
    float m_IdleWanderingTime = 0.0f;
    // Starts far in the past, so that a baby that has not slept yet doesn't look as if it just
    // woke: at time 5 the gap is already 1005.
    float m_LastSleepTime = -1000.0f;
    Engine::Ref<SleepingArea> m_SleepingArea;
    // -1 can't be a list index, so it marks a baby without a spot, where 0 would name the first
    // one.
    int m_SleepingSpotIndex = -1;
    bool m_IsDistantFromCamera = false;
    bool m_IsFollowingTouch = false;
    bool m_CurrentAnimReversed = false;

    Engine::Ref<KavoMesh::MeshAnimatorMultiplexer> m_Mux;
    Engine::Ref<World::Wrap> m_Wrap;
    Engine::Ref<WrapController> m_WrapController;
    Engine::Connection m_HardWrapConnection;
    Engine::Connection m_TransitionedOutConnection;

    // A plain pointer, which doesn't turn null by itself when the baby is destroyed. It has to be
    // changed through SetHero before the hero goes away.
    static inline WorldBaby* s_Hero = nullptr;
    static inline std::vector<WorldBaby*> s_All;
    // Shared by all babies, so it may hold only facts about names that are the same for each of
    // them.
    static inline std::map<std::string, std::set<std::string>> DirAnimNameCache;
};

}  // namespace Pudlet::World
