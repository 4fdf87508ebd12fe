#pragma once

#include <functional>

#include "animation/mesh/mesh_animator_observers.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace KavoMesh {

/// Hears the animator beside it through callbacks set in code, so that scene code needs no observer class.
class MeshAnimatorObserver final : public Engine::Component, public IMeshAnimatorObserver {
public:
    static void Describe(Engine::Schema<MeshAnimatorObserver>& schema) {}

    using Delegate = std::function<void(MeshAnimator& animator)>;

    const Delegate& JumpDelegate() const { return m_JumpDelegate; }
    void SetJumpDelegate(Delegate callback) { m_JumpDelegate = std::move(callback); }
    const Delegate& PlayDelegate() const { return m_PlayDelegate; }
    void SetPlayDelegate(Delegate callback) { m_PlayDelegate = std::move(callback); }
    const Delegate& StopDelegate() const { return m_StopDelegate; }
    void SetStopDelegate(Delegate callback) { m_StopDelegate = std::move(callback); }

    /// Each calls its callback only while this observer is enabled.
    void OnMeshAnimatorJump(MeshAnimator& animator) override { Call(m_JumpDelegate, animator); }
    void OnMeshAnimatorPlay(MeshAnimator& animator) override { Call(m_PlayDelegate, animator); }
    void OnMeshAnimatorStop(MeshAnimator& animator) override { Call(m_StopDelegate, animator); }

private:
    void Call(const Delegate& callback, MeshAnimator& animator) const {
        if (!Enabled() || !callback)
            return;
        Delegate call = callback;  // the callback may replace itself
        call(animator);
    }

    Delegate m_JumpDelegate;
    Delegate m_PlayDelegate;
    Delegate m_StopDelegate;
};

}  // namespace KavoMesh
