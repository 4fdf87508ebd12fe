#pragma once

#include <map>

#include "pudlet/puppet/puppet_behaviour.h"
#include "pudlet/puppet/puppet_types.h"

namespace Pudlet::BabyPuppet {

/// Decides once a frame how the body moves, by resting poses and spring impulses. The base makes the torso and
/// arms follow the face while an expression plays out or in.
class BodyBehaviour : public PuppetBehaviour {
public:
    static void Describe(Engine::Schema<BodyBehaviour>& schema);

    bool IsTrackFaceExpressionEnabled = false;
    Engine::Vector2 TrackedFacePartDisplacement{0.0f};

    /// The marker part of the current expression, or the mouth.
    FacePartKey BodyMotionMarkerKey();
    void ApplyUpdate() override;
    void TrackFaceExpression(FacePartKey key);
    void OnFaceExpressionWillPlayOut(FaceExpression& expression) override;
    void OnFaceExpressionWillPlayIn(FaceExpression& expression) override;
    void OnFaceExpressionDidFinishIn(FaceExpression& expression) override;
    void NotifyBehaviourComplete();

protected:
    /// The puppet's finger-pull strength.
    float Strength();
    /// The puppet's finger-pull distance limit.
    float DistanceLimit();

private:
    void TrackFaceExpressionWithTorso(float dy);
    void TrackFaceExpressionWithArm(BodyPart* arm, float dy);
};

/// Bobs the torso gently about its rest.
class IdleBodyBehaviour : public BodyBehaviour {
public:
    static void Describe(Engine::Schema<IdleBodyBehaviour>& schema);

    float BobAmplitude = 0;  // units above and below the rest tip
    float BobFrequency = 0;  // bobs per second, before the phase factor
    float BobPhase = 0;      // raises the frequency by the factor (phase + 1)

    void ApplyUpdate() override;
    void UpdateTorso();
    void UpdateBob(Engine::Vector2 origin, float seconds);
};

/// Leans away from a target that comes close, and flaps the arms with the puppet's panic.
class AvoidBodyBehaviour : public BodyBehaviour {
public:
    static void Describe(Engine::Schema<AvoidBodyBehaviour>& schema);

    float PersonalSpace = 2.5f;  // units
    float PanicFrequency = 2;    // per second
    float PanicArmsAmount = 1;   // of the pull distance limit, at full panic
    float PanicTorsoAmount = 1;  // sideways sway of the target point at full panic

    void ApplyUpdate() override;
    Engine::Vector2 TargetPointOffset() override;
    float PanicAmplitude();
    void UpdateTorso();
    void UpdateArms();
    void UpdateArm(BodyPart* arm, float phaseOffset);
};

/// Leans, stretches and reaches toward the target with wagging arms and a tug every so often.
class ReachBodyBehaviour : public BodyBehaviour {
public:
    static void Describe(Engine::Schema<ReachBodyBehaviour>& schema);

    float Response = 0.1f;
    float BodyStretch = 0.2f;
    float FullBodyLeanDistance = 1.5f;
    float FullBodyStretchDistance = 0.7f;
    float ArmRaiseRatio = 0.35f;
    float ArmWagAmplitude = 10;  // degrees
    int ArmWagPeriodInFrames = 20;
    int PullIntervalInFrames = 30;
    int PullDurationInFrames = 15;
    float PullStrength = 0.3f;

    float TorsoStretchTarget = 0;
    int FramesBeforePull = 0;
    int FramesWagging = 0;

    void ApplyUpdate() override;
    void OnDeactivate() override;
    std::map<BodyPartKey, float>& RotationTargetsByBodyPart();
    std::map<BodyPartKey, float>& RotationOffsetsByBodyPart();
    void ReachWithArms(Engine::Vector2 target);
    float ReachWithArm(BodyPart& arm, Engine::Vector2 target);
    void ReachWithTorso(Engine::Vector2 target);
    void ApplyReach();
    void UpdatePull(Engine::Vector2 target);
    void ApplyPull(Engine::Vector2 target);

private:
    std::map<BodyPartKey, float> m_RotationTargets;
    std::map<BodyPartKey, float> m_RotationOffsets;
};

}  // namespace Pudlet::BabyPuppet
