#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/types.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/scene/ref.h"

class b2World;
class b2Body;
class b2Fixture;

namespace Engine {

class Collider2D;
class Rigidbody2D;
class Joint2D;

/// The simulation behind Physics2D: the solver's world, the registered bodies and colliders, and the pairs
/// that touch. Used by the physics components only.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld();

    b2World& Solver() { return *m_Solver; }
    Physics2DSettings& Settings() { return m_Settings; }
    uint32_t& LayerMask(int layer) { return m_LayerMasks[layer]; }
    bool LayersCollide(int a, int b) const;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Joint2D& joint);
    void Remove(Joint2D& joint);
    /// A fixed body at the origin, for joints that hold on to the world.
    b2Body& Ground();
    /// A body appeared, went or changed so that colliders must look again for the body they belong to.
    void InvalidateAttachments() { ++m_AttachEpoch; }

    void SyncAll();
    void Sync(Collider2D& collider);
    void Step(float seconds);

    /// Visits every fixture whose box meets the given one and that the query flags and mask let through.
    void Query(Vector2 min, Vector2 max, uint32_t layerMask, const std::function<bool(b2Fixture&)>& visit);
    bool Accepts(const b2Fixture& fixture, uint32_t layerMask) const;
    RaycastHit2D Cast(Vector2 start, Vector2 end, uint32_t layerMask, const Collider2D* only);

private:
    PhysicsWorld();
    struct Listener;
    struct Pair {
        Ref<Collider2D> A, B;  // A has the smaller instance id
        bool Trigger = false;
        std::vector<ContactPoint2D> Points;  // normals point from A to B
        Vector2 Impact{0.0f};                // B's velocity minus A's
    };
    using PairKey = std::pair<uint64_t, uint64_t>;

    void SyncBody(Rigidbody2D& body);
    friend class Rigidbody2D;
    void ApplyBodySettings(Rigidbody2D& body);
    void ApplyMass(Rigidbody2D& body);
    bool MayTrigger(const Collider2D& a, const Collider2D& b) const;
    Vector2 RelativeVelocity(const Pair& pair, Vector2 at) const;
    void Send(int phase, const Pair& pair);
    void Build(Collider2D& collider);
    void Unbuild(Collider2D& collider);
    /// Puts the node where the solver has the body; a body asleep is left alone unless told otherwise.
    void WriteBack(Rigidbody2D& body, bool evenAsleep = false);
    void ApplyMoves(float seconds);
    void EndMoves();
    void CollectTouching(std::map<PairKey, Pair>& now);
    void CollectTriggers(std::map<PairKey, Pair>& now);
    void Dispatch(std::map<PairKey, Pair>& now);

    std::unique_ptr<b2World> m_Solver;
    std::unique_ptr<Listener> m_Listener;
    b2Body* m_Ground = nullptr;
    Physics2DSettings m_Settings;
    uint32_t m_LayerMasks[Physics2D::LAYER_COUNT];
    std::vector<Collider2D*> m_Colliders;
    std::vector<Rigidbody2D*> m_Bodies;
    std::vector<Joint2D*> m_Joints;
    std::map<PairKey, Pair> m_Touching;
    std::map<PairKey, Vector2> m_ImpactVelocity;  // for pairs that began touching in this step
    uint32_t m_AttachEpoch = 1;
    bool m_Stepping = false;
};

}  // namespace Engine
