#pragma once

#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Animator;
class Mesh;
}  // namespace Engine

namespace Pudlet::Drink {

class Bottle;
class DrinkSceneController;
class TentacleJoint;

enum class TentacleState { Idle = 0, FollowingBottle = 1, ReturingToIdle = 2, RetrievingNewBottle = 3 };
enum class TentacleId { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };

/// One of Quombo's four arms: a tapering ribbon along a cubic Bezier curve through four control nodes. It holds
/// a bottle at its tip, lets the tip follow a bottle pulled off it until it lets go and springs back, reaches
/// for a bottle on the floor and brings it back, and plays its new-bottle animation when its bottle is empty
/// or lost. It also watches one bottle: the one it will fetch from the floor.
class Tentacle final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Tentacle>& schema);

    static constexpr const char* NEW_BOTTLE_TRIGGER = "NewBottle";
    static constexpr const char* IDLE_BLEND = "IdleBlend";

    /// The enabled arms, in the order in which they were enabled.
    static std::vector<Tentacle*> All();
    /// The first arm of `All` that watches this bottle or none.
    static Tentacle* FirstWatching(const Bottle* bottle);

    DrinkSceneController* Scene() const;
    Engine::Vector3 StartPoint() const;
    Engine::Node* StartTransform() const { return m_StartPoint.Get(); }
    TentacleId TentacleIdentifier() const { return m_TentacleIdentifier; }
    Engine::Node& Transform() const { return GetNode(); }

    Engine::Vector3 AttachPoint() const;
    float AttachAngle() const { return m_AttachAngle + m_RandomAttachAngleOffset; }
    bool IsHoldingBottle() const;
    Bottle* GetBottle() const;
    /// Watches a new bottle, handing the one watched before to another arm.
    void SetBottle(Bottle* bottle);
    void ClearBottle(const Bottle* bottle);
    TentacleState State() const { return m_State; }
    bool IsFollowingBottle() const { return m_IsFollowingBottle; }
    bool IsInterruptingBottleReach() const { return m_IsInterruptingBottleReach; }
    void SetIsInterruptingBottleReach(bool interrupting) { m_IsInterruptingBottleReach = interrupting; }
    Engine::Vector3 SavedStartPointPosition() const { return m_SavedStartPointPosition; }
    float RandomAttachAngleOffset() const { return m_RandomAttachAngleOffset; }
    const std::vector<Engine::Vector2>& CurvePoints() const { return m_CurvePoints; }
    const std::shared_ptr<Engine::Mesh>& GetMesh() const { return m_Mesh; }
    Engine::Animator* GetAnimator();

    void StartNewBottleAnimation();
    /// Called by the new-bottle animation at the moment the new bottle appears.
    void SpawnBottle();
    void RandomizeAttachAngle();
    void StartReachForBottleTimer();
    void StopReachForBottleTimer();
    void StartFollowingBottle();

    /// The cubic Bezier curve through the four control nodes at t.
    Engine::Vector2 EvaluateCurve(float t) const;
    static Engine::Vector2 EvaluateBezier(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2,
                                          Engine::Vector2 p3, float t);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    void Initialize();
    void UpdateCurveData();
    void UpdateJointPositions();
    void UpdateMesh();
    void UpdateMeshVertices();
    void FollowBottle();
    void CheckForBreak();
    void CheckForTouch();
    Engine::Routine ReturnToIdle();
    Engine::Routine ReachForBottle(Engine::Ref<Bottle> bottle);
    void SetAnimatorEnabled(bool enabled);

    TentacleId m_TentacleIdentifier = TentacleId::UpperLeft;
    Engine::Vector3 m_AttachOffset{0.0f};  // in the start node's frame
    float m_AttachAngle = 0;               // degrees
    Engine::Ref<Engine::Node> m_StartPoint;
    Engine::Ref<Engine::Node> m_ControlPointA;
    Engine::Ref<Engine::Node> m_ControlPointB;
    Engine::Ref<Engine::Node> m_EndPoint;
    Engine::Ref<Engine::Node> m_Joint;
    Engine::Ref<Engine::Node> m_Segment;
    int m_NumberOfJoints = 12;
    float m_StartSize = 0.3f;  // units
    float m_EndSize = 0.6f;    // units
    bool m_Flipped = false;

    Engine::Ref<Bottle> m_Bottle;
    TentacleState m_State = TentacleState::Idle;
    bool m_IsFollowingBottle = false;
    bool m_IsInterruptingBottleReach = false;
    Engine::Vector3 m_SavedStartPointPosition{0.0f};
    Engine::Vector3 m_BottleToStartPointOffset{0.0f};
    float m_RandomAttachAngleOffset = 0;      // degrees
    float m_BottleRespawnSafeguardTimer = 0;  // s
    Engine::RoutineHandle m_ReachForBottleCoroutine;
    std::vector<Engine::Vector2> m_CurvePoints;
    std::vector<Engine::Vector2> m_CurveTangents;
    std::vector<Engine::Ref<TentacleJoint>> m_TentacleJoints;
    std::shared_ptr<Engine::Mesh> m_Mesh;
    std::vector<Engine::Vector3> m_MeshVertices;
    Engine::Ref<Engine::Animator> m_Animator;
    bool m_Initialized = false;

    static inline std::vector<Engine::Ref<Tentacle>> s_All;
};

}  // namespace Pudlet::Drink
