#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {

template <class T>
class Schema;
class AnimatorController;
struct AnimatorState;

/// Runs an animator controller on its node: it follows transitions as parameters change, plays each state's
/// clip (or blend of clips) onto the nodes below, cross-fades between states and makes the clips' calls.
/// Parameters and triggers set while it is disabled are kept; while disabled it writes nothing.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    const std::shared_ptr<AnimatorController>& Controller() const { return m_Controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInteger(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    bool GetBool(const std::string& name) const { return GetFloat(name) > 0.5f; }
    void SetTrigger(const std::string& name) { SetFloat(name, 1.0f); }
    void ResetTrigger(const std::string& name) { SetFloat(name, 0.0f); }

    /// Jumps to a state at a fraction of its length, with no cross-fade.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& CurrentStateName() const;
    /// How far the current state has played, in lengths (1.5 is halfway through a second loop).
    float NormalizedTime() const;
    bool IsInTransition() const { return m_Previous >= 0; }
    /// Advances by a number of seconds now; the frame does this in the animator's update.
    void Step(float seconds);

private:
    struct Playing {
        int State = -1;
        float Time = 0;
    };
    struct BoundNode {
        Ref<Node> Target;
        std::string Path;
    };
    struct Sum {
        Node* Target;
        AnimatedProperty Property;
        float Value;
        float Weight;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void EnsureParameters();
    int ParameterIndex(const std::string& name) const;
    bool ConditionsHold(const struct AnimatorTransition& transition);
    void TakeTransitions();
    float StateLength(int state) const;
    void Apply();
    void FireEvents(int state, float from, float to);
    Node* Resolve(const std::string& path);

    std::shared_ptr<AnimatorController> m_Controller;
    float m_Speed = 1;

    std::vector<float> m_Values;  // one per controller parameter
    int m_Current = -1;
    float m_CurrentTime = 0;
    int m_Previous = -1;
    float m_PreviousTime = 0;
    float m_FadeElapsed = 0;
    float m_FadeDuration = 0;
    std::vector<BoundNode> m_Bound;
    std::vector<Sum> m_Sums;  // kept between frames so that stepping allocates nothing
};

}  // namespace Engine
