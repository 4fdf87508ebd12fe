/*
 * Gives a pooled object a limited life: enabling it starts a timer that calls Destroy when it runs
 * out, and disabling it cancels that timer, so each spawn gets a full new wait.
 */
#include "foundation/pools/simple_pooled_object.h"

#include "platform/scene/node.h"

namespace KavoUtils {

ENGINE_REGISTER(SimplePooledObject, "KavoUtils.SimplePooledObject");

void SimplePooledObject::Describe(Engine::Schema<SimplePooledObject>& schema) {
    schema.Field("m_MaxDuration", &SimplePooledObject::m_MaxDuration);
}

void SimplePooledObject::Reset() {
    m_MaxDuration = 1.0f;
}

void SimplePooledObject::OnEnable() {
    // The duration is read here, so a value given to SetMaxDuration while the object is enabled
    // counts from the next enabling.
    m_Timer = StartRoutine(DestroyLaterAsync(this, m_MaxDuration), "Destroy");
}

void SimplePooledObject::OnDisable() {
    // An earlier life's timer must not send the respawned object back early.
    Engine::Routines::Stop(m_Timer);
    m_Timer = {};
}

Engine::Routine SimplePooledObject::DestroyLaterAsync(SimplePooledObject* self, float seconds) {
    co_await Engine::Seconds(seconds);
    self->Destroy();
}

void SimplePooledObject::Destroy() {
    if (GameObjectPool* pool = m_GameObjectPool.Get())
        pool->Destroy(GetNode());
    else
        Engine::Node::Destroy(GetNode());
}

}  // namespace KavoUtils
