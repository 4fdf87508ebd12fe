#pragma once

#include "foundation/pools/game_object_pool.h"
#include "platform/routines/routine.h"

namespace KavoUtils {

/// A pooled object that goes back to its pool a fixed time after it is switched on.
class SimplePooledObject : public Engine::Component, public IPooledObject {
public:
    static void Describe(Engine::Schema<SimplePooledObject>& schema);

    float MaxDuration() const { return m_MaxDuration; }
    void SetMaxDuration(float seconds) { m_MaxDuration = seconds; }
    GameObjectPool* GetGameObjectPool() const { return m_GameObjectPool.Get(); }
    void SetGameObjectPool(GameObjectPool* pool) override { m_GameObjectPool = pool; }
    /// Back to the pool; an object no pool owns is destroyed.
    void Destroy() override;

protected:
    void Reset() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static Engine::Routine DestroyLaterAsync(SimplePooledObject* self, float seconds);

    float m_MaxDuration = 1.0f;  // seconds
    Engine::Ref<GameObjectPool> m_GameObjectPool;
    Engine::RoutineHandle m_Timer;
};

}  // namespace KavoUtils
