#pragma once

namespace Pudlet::BabyPuppet {

class BodyBehaviour;
class FaceBehaviour;
class FaceExpression;
class FacePartAnimator;
class Puppet;

/// Hears what the baby does: the activities' scene controllers listen through it.
class IPuppetObserver {
public:
    virtual ~IPuppetObserver() = default;
    virtual void OnBodyBehaviourComplete(BodyBehaviour& behaviour) = 0;
    /// The behaviour's expression has finished playing in.
    virtual void OnFaceBehaviourComplete(FaceBehaviour& behaviour) = 0;
    /// The child tapped one of the puppet's handles.
    virtual void OnPokePuppet(Puppet& puppet) = 0;
};

/// Told as the face moves from one expression to the next.
class IFaceAnimatorObserver {
public:
    virtual ~IFaceAnimatorObserver() = default;
    virtual void OnFaceExpressionWillPlayOut(FaceExpression& expression) = 0;
    virtual void OnFaceExpressionWillPlayIn(FaceExpression& expression) = 0;
    virtual void OnFaceExpressionDidFinishIn(FaceExpression& expression) = 0;
};

/// Told when one face part has finished playing in or out.
class IFacePartAnimatorObserver {
public:
    virtual ~IFacePartAnimatorObserver() = default;
    virtual void OnFacePartAnimatorDidFinishOut(FacePartAnimator& animator) = 0;
    virtual void OnFacePartAnimatorDidFinishIn(FacePartAnimator& animator) = 0;
};

}  // namespace Pudlet::BabyPuppet
