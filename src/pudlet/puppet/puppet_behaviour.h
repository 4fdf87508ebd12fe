#pragma once

#include "pudlet/puppet/base_controller.h"
#include "pudlet/puppet/puppet_observers.h"

namespace Pudlet::BabyPuppet {

/// Base of every body and face behaviour: stamps when it was activated, observes the face animator while active,
/// and works out the point it aims at.
class PuppetBehaviour : public BaseController, public IFaceAnimatorObserver {
public:
    static void Describe(Engine::Schema<PuppetBehaviour>& schema);

    /// Seconds since start at the last activation.
    float TimeEnabled() const { return m_TimeEnabled; }
    /// 0 while the behaviour's own node is inactive.
    float TimeSinceEnabled() const;
    Engine::Node* Target();
    /// The target, limited to the puppet's reach, or the face when there is none; plus the offset.
    Engine::Vector2 TargetPoint();

    virtual void OnActivate();
    virtual void OnDeactivate();
    virtual Engine::Vector2 TargetPointOffset() { return {0.0f, 0.0f}; }
    void OnFaceExpressionWillPlayOut(FaceExpression&) override {}
    void OnFaceExpressionWillPlayIn(FaceExpression&) override {}
    void OnFaceExpressionDidFinishIn(FaceExpression&) override {}
    virtual Engine::Vector2 ClampedTargetPoint(Engine::Vector2 point);

private:
    float m_TimeEnabled = 0;
};

}  // namespace Pudlet::BabyPuppet
