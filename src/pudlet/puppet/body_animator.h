#pragma once

#include <map>
#include <memory>

#include "pudlet/puppet/base_controller.h"
#include "pudlet/puppet/body_behaviour.h"
#include "pudlet/puppet/puppet_types.h"

namespace Pudlet::BabyPuppet {

class BodyAnimation;
class BodyPartAnimator;
struct BodyAnimationCurve;

/// Steps a body animation's progress once a frame and hands each curve's value to the animator of its part.
class BodyAnimator final : public BaseController {
public:
    static void Describe(Engine::Schema<BodyAnimator>& schema);

    BodyAnimation* Animation() const { return m_Animation.get(); }
    bool IsPlaying() const { return m_IsPlaying; }
    float Progress() const { return m_Progress; }

    void SetAnimation(std::shared_ptr<BodyAnimation> animation);
    void Play();
    void Stop() { m_IsPlaying = false; }
    void Jump(float progress);
    void ApplyUpdate() override;
    void Step();
    void ApplyCurves(bool blend);
    BodyPartAnimator* GetAnimator(BodyPartKey key);
    /// Drops the animation and brings every resting pose back to plain rest.
    void ResetRestingState();
    /// The frame-rate target, or 60 without one.
    static float AppFramerate();
    /// Progress per frame; a zero duration ends at once.
    float StepSize() const;
    float ClampedProgress(float value) const;

private:
    std::shared_ptr<BodyAnimation> m_Animation;
    bool m_IsPlaying = false;
    float m_Progress = 0;
    std::map<BodyPartKey, Engine::Ref<BodyPartAnimator>> m_AnimatorsByBodyPartKey;
    bool m_AnimatorsGathered = false;
};

/// Turns a curve's swivel or stretch amount into a resting pose of its part, and optionally moves the part too.
class BodyPartAnimator : public Engine::Component {
public:
    static void Describe(Engine::Schema<BodyPartAnimator>& schema);

    float SwivelAmount = 0;

    BodyPart* GetBodyPart();
    void ApplyCurve(const BodyAnimationCurve& curve, float t, bool blend);
    virtual void ApplyStretch(float amount, bool blend) {}
    virtual void ApplySwivel(float amount, bool blend);
    float LocalRotationFromSwivel(float swivel);
    float SwivelFromLocalRotation(float rotation);

protected:
    void OnWake() override;

private:
    Engine::Ref<BodyPart> m_BodyPart;
};

/// The torso's animator, which also stretches.
class TorsoAnimator final : public BodyPartAnimator {
public:
    static void Describe(Engine::Schema<TorsoAnimator>& schema);

    float StretchAmount = 0;

    Torso* GetTorso();
    float LocalRadiusFromStretch(float stretch);
    float StretchFromLocalRadius(float radius);
    void ApplyStretch(float amount, bool blend) override;

protected:
    void OnWake() override;
};

/// Plays one body animation while it is the active body behaviour.
class AnimatedBodyBehaviour : public BodyBehaviour {
public:
    static void Describe(Engine::Schema<AnimatedBodyBehaviour>& schema);

    std::shared_ptr<BodyAnimation> Animation;

    void ApplyUpdate() override;
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Pudlet::BabyPuppet
