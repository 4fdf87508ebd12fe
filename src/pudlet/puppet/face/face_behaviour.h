#pragma once

#include <memory>
#include <vector>

#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/puppet_behaviour.h"
#include "pudlet/puppet/puppet_types.h"

namespace Pudlet::BabyPuppet {

class FaceAnimator;

/// What the face is doing now: which expression it shows for the mood (or a special one now and then), how it
/// changes the mood when it starts, and when it counts as complete. It steps the face animator.
class FaceBehaviour : public PuppetBehaviour {
public:
    static void Describe(Engine::Schema<FaceBehaviour>& schema);

    MoodChangeMode MoodMode = MoodChangeMode::Relative;
    float MoodChangeProbability = 0;
    BabyPuppet::MoodChange MoodChange = BabyPuppet::MoodChange::None;
    MoodKey MoodValue = MoodKey::VeryLow;
    bool IsMoody = false;

    /// One per mood, padded with none to five entries.
    std::vector<std::shared_ptr<FaceExpression>>& Expressions();
    std::vector<FaceExpressionCollection>& SpecialExpressionCollections();
    float SpecialFrequency() const { return m_SpecialFrequency; }
    void SetSpecialFrequency(float frequency);
    float SpecialTimeElapsed() const { return m_SpecialTimeElapsed; }
    void SetSpecialTimeElapsed(float value);
    int SpecialIndex() const { return m_SpecialIndex; }
    bool IsSpecial() const { return m_SpecialTimeElapsed < m_SpecialFrequency; }
    MoodKey Mood();
    FaceAnimator* GetFaceAnimator();

    void ApplyUpdate() override;
    void ApplyFaceExpression();
    std::shared_ptr<FaceExpression> GetExpressionToApply();
    std::shared_ptr<FaceExpression> GetExpression(MoodKey mood);
    std::shared_ptr<FaceExpression> GetFirstExpression();
    std::vector<std::shared_ptr<FaceExpression>>& GetSpecialExpressions(MoodKey mood);
    std::shared_ptr<FaceExpression> GetSpecialExpression(MoodKey mood, int index);
    void ApplyMoodChange();
    bool CheckMoodProbability();
    void SetExpression(MoodKey mood, std::shared_ptr<FaceExpression> expression);
    void SetSpecialExpression(MoodKey mood, int index, std::shared_ptr<FaceExpression> expression);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFaceExpressionDidFinishIn(FaceExpression& expression) override;
    Engine::Vector2 ClampedTargetPoint(Engine::Vector2 point) override;

protected:
    void OnLoaded() override { SetSpecialFrequency(m_SpecialFrequency); }
    /// Decodes every expression it may show, once its baby is in play: a baby that stays hidden decodes none.
    void OnWake() override;

private:
    std::vector<std::shared_ptr<FaceExpression>> m_Expressions;
    float m_SpecialFrequency = 0;
    std::vector<FaceExpressionCollection> m_SpecialExpressionCollections;
    float m_SpecialTimeElapsed = 0;
    int m_SpecialIndex = 0;
};

/// Eyes on the behaviour's target point.
class FollowFaceBehaviour : public FaceBehaviour {
public:
    static void Describe(Engine::Schema<FollowFaceBehaviour>& schema);
    void ApplyUpdate() override;
};

/// Eyes turned away from the target point, which shakes sideways with the puppet's panic.
class AvoidFaceBehaviour : public FaceBehaviour {
public:
    static void Describe(Engine::Schema<AvoidFaceBehaviour>& schema);
    static constexpr float PanicFrequency = 4;  // Hz
    void ApplyUpdate() override;
    Engine::Vector2 TargetPointOffset() override;
};

/// Eyes straight ahead.
class ForwardFaceBehaviour : public FaceBehaviour {
public:
    static void Describe(Engine::Schema<ForwardFaceBehaviour>& schema);
    void ApplyUpdate() override;
};

/// The base update only: the eyes keep their last order.
class OpenGiftFaceBehaviour : public FaceBehaviour {
public:
    static void Describe(Engine::Schema<OpenGiftFaceBehaviour>& schema);
    void ApplyUpdate() override;
};

}  // namespace Pudlet::BabyPuppet
