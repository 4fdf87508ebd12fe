#pragma once

#include <list>
#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoUtils {

class GameObjectPool;

/// A component of a pooled object: told which pool owns it, and able to send its object back.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual void SetGameObjectPool(GameObjectPool* pool) = 0;
    virtual void Destroy() = 0;
};

/// Clones of one or more templates, made up front under a hidden holder and spawned at a position; when it
/// runs out it ignores the request, recycles the oldest spawned clone, or grows.
class GameObjectPool final : public Engine::Component {
public:
    enum class ExhaustBehaviour { Ignore = 0, UseOldest = 1, Grow = 2 };

    static void Describe(Engine::Schema<GameObjectPool>& schema);

    /// A new pool under parent (which must be given) holding poolSize clones; none, with an error logged,
    /// without templates.
    static GameObjectPool* Create(Engine::Node& templateNode, int poolSize, Engine::Node* parent);
    static GameObjectPool* Create(const std::vector<Engine::Node*>& templates, int poolSize, Engine::Node* parent);

    /// Makes the clones, once.
    void Initialize(const std::vector<Engine::Node*>& templates, int poolSize);
    /// The spawned object, or none when the pool is exhausted and may not recycle or grow.
    Engine::Node* Spawn(const Engine::Vector3& position);
    Engine::Node* Spawn(const Engine::Vector3& position, const Engine::Vector3& eulerAngles);
    /// Sends a spawned object back to the holder.
    void Destroy(Engine::Node& object);
    void DestroyAll();
    /// Spawns or returns objects until that many are out (at least 0, at most PoolSize).
    void SetActiveCount(int count);
    /// Counting from the oldest spawned; none out of range.
    Engine::Node* GetActiveAt(int index) const;

    bool ApplyRandomScaling = false;
    ExhaustBehaviour ExhaustionBehaviour = ExhaustBehaviour::UseOldest;
    Engine::Vector2 ScaleRange{1.0f, 1.0f};  // smallest and largest uniform scale
    int PoolSize = 0;
    int ActiveCount() const { return static_cast<int>(m_ActivePool.size()); }
    Engine::Node* InactivePool() const { return m_InactivePool.Get(); }
    Engine::Node& Transform() const { return GetNode(); }

private:
    void OnWake() override;
    bool IsInitialized() const { return m_HasActivePool && m_InactivePool; }
    void AddClone(const Engine::Node& original, int id);
    void MoveToHolder(Engine::Node& object);

    std::list<Engine::Ref<Engine::Node>> m_ActivePool;  // oldest first
    bool m_HasActivePool = false;
    Engine::Ref<Engine::Node> m_InactivePool;
};

}  // namespace KavoUtils
