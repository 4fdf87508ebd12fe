#pragma once

#include <memory>
#include <vector>

#include "foundation/touch/touch_observers.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class LineRenderer;
class Rigidbody2D;
class EdgeCollider2D;
}  // namespace Engine

namespace Pudlet {

class KavoLink;
class KavoPointMass;

/// A world of point masses joined by distance links: Verlet steps of the engine's fixed step length, one per
/// rendered frame, then rounds of constraint passes. It steps itself when self-controlled; otherwise its owner
/// calls UpdatePhysics and UpdateLinkRendering once a frame.
class KavoPhysics : public Engine::Component {
public:
    static void Describe(Engine::Schema<KavoPhysics>& schema);

    static constexpr const char* POINT_MASS_TEMPLATE = "ac0370d4fc1e487ab1a7952189e799c5";
    static constexpr const char* LINK_TEMPLATE = "4c9d13f513ce4621bfa4802591a384ae";

    bool SelfControlled = false;
    int ConstraintAccuracy = 5;  // passes per step
    float Gravity = -10;         // units per second squared
    float Damping = 1;           // share of the last step's motion kept

    std::vector<Engine::Ref<KavoPointMass>>& PointMasses() { return m_PointMasses; }
    std::vector<Engine::Ref<KavoLink>>& Links() { return m_Links; }
    Engine::Node& Transform() const { return GetNode(); }

    void UpdatePhysics();
    void UpdateLinkRendering();
    /// The given node's point mass, or one made from the template; not added to the list.
    KavoPointMass* CreatePointMass(Engine::Node* existingMass = nullptr);
    KavoLink* CreateLink();
    KavoLink* LinkPoints(KavoPointMass& point1, KavoPointMass& point2, float stiffness);
    /// Forgets a link that is going.
    void ForgetLink(KavoLink& link);

    virtual void Init() {}

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Engine::Node* Instantiate(const char* guid, const char* what);

    std::vector<Engine::Ref<KavoPointMass>> m_PointMasses;
    std::vector<Engine::Ref<KavoLink>> m_Links;
};

/// One point of a rope: integrated by position, pinned to a point or a node, or led by a finger.
class KavoPointMass : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<KavoPointMass>& schema);

    static constexpr int TOUCH_PRIORITY = 2;
    static constexpr float TOUCH_LEAD = 0.45f;  // share of the way to the finger per step

    float Mass = 1;
    bool PinHere = false;
    bool PinToParent = false;
    Engine::Ref<Engine::Node> PinToTransform;
    bool Grabbable = false;
    float TouchGrabDistance = 0.1f;

    Engine::Vector3 CurrentPosition{0.0f};
    Engine::Vector3 PreviousPosition{0.0f};
    Engine::Vector3 Acceleration{0.0f};
    Engine::Vector3 PinPosition{0.0f};
    Engine::Vector3 Offset{0.0f};
    std::shared_ptr<KavoTouch::Touch> Touch;

    KavoPhysics* PhysicsController() const { return m_PhysicsController.Get(); }
    Engine::Rigidbody2D* Body() const { return m_Body.Get(); }
    const std::vector<Engine::Ref<KavoLink>>& Links() const { return m_Links; }
    const std::vector<Engine::Ref<KavoLink>>& LinksToRemove() const { return m_LinksToRemove; }
    Engine::Node& Transform() const { return GetNode(); }

    void Initialize(KavoPhysics& physicsController);
    void PinTo(Engine::Node& node);
    void PinTo(Engine::Node& node, Engine::Vector3 offset);
    void PinTo(Engine::Vector3 point);
    void Pin();
    void AddLink(KavoLink& link);
    virtual void RemoveLink(KavoLink& link);
    void ResetLinks();
    void SolveConstraints();
    virtual void UpdatePhysics(float timeStep, float gravity);
    void ApplyForce(float fx, float fy);
    void MoveTowardTouch();
    void EndTouch(const std::shared_ptr<KavoTouch::Touch>& touch);

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;

    virtual void Init() {}
    virtual void TouchBegan() {}
    virtual void TouchEnded() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsPinned() const { return PinHere || PinToTransform.IsAlive(); }
    Engine::Vector3 TouchWorldPoint(const KavoTouch::Touch& touch) const;

    Engine::Ref<KavoPhysics> m_PhysicsController;
    Engine::Ref<Engine::Rigidbody2D> m_Body;
    std::vector<Engine::Ref<KavoLink>> m_Links;
    std::vector<Engine::Ref<KavoLink>> m_LinksToRemove;
};

/// A distance link between two point masses; it may tear when stretched too far.
class KavoLink : public Engine::Component {
public:
    static void Describe(Engine::Schema<KavoLink>& schema);

    Engine::Ref<Engine::LineRenderer> EditorLineRenderer;
    Engine::Ref<KavoPointMass> P1;
    Engine::Ref<KavoPointMass> P2;
    float Stiffness = 0;
    bool Tearable = false;
    float TearDistance = 0.5f;
    bool ShowLink = true;
    Engine::Ref<Engine::EdgeCollider2D> EdgeCollider;

    bool WasSolved = false;
    float RestingDistance = 0;
    float InitialRotation = 0;  // degrees, of P1 - P2 when initialised
    float Rotation = 0;

    Engine::LineRenderer* LineRenderer() const { return EditorLineRenderer.Get(); }
    Engine::Node& Transform() const { return GetNode(); }
    /// Both ends are there and it has been initialised.
    bool IsWhole() const { return P1.IsAlive() && P2.IsAlive(); }

    void LinkPoints(KavoPointMass& p1, KavoPointMass& p2, float stiffness);
    void Initialize();
    void Solve();
    KavoPointMass* GetOtherPointMass(const KavoPointMass& pointMass) const;
    void UpdateLineRenderer();
};

/// An authoring tool: lays a rope of point masses from one node toward another.
class RopeCreator final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RopeCreator>& schema);

    Engine::Ref<KavoPhysics> PhysicsController;
    Engine::Ref<Engine::Node> StartTransform;
    Engine::Ref<Engine::Node> TargetTransform;
    int RopeSegments = 5;
    float RopeSlack = 0.1f;  // kept with the settings; the rope is laid straight
    float LinkStiffness = 0.9f;
    bool AttachEndpoint = false;

    void CreateAnchoredRope();
};

}  // namespace Pudlet
