#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace Engine {

template <class T>
class Schema;
class AnimationClip;

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float Default = 0;
    static void Describe(Schema<AnimatorParameter>& schema);
};

enum class ConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    std::string Parameter;
    ConditionMode Mode = ConditionMode::If;
    float Threshold = 0;
    static void Describe(Schema<AnimatorCondition>& schema);
};

/// A way from one state to another (from any state when From is empty), taken when every condition holds
/// and, with an exit time, once the state has played that fraction of its length.
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1;  // fraction of the state's length
    float Duration = 0;  // seconds of cross-fade
    static void Describe(Schema<AnimatorTransition>& schema);
};

/// One clip of a blend along a float parameter.
struct BlendMotion {
    float Threshold = 0;
    std::shared_ptr<AnimationClip> Clip;
    static void Describe(Schema<BlendMotion>& schema);
};

/// A state plays one clip, or blends between clips by a float parameter.
struct AnimatorState {
    std::string Name;
    std::shared_ptr<AnimationClip> Clip;
    std::string BlendParameter;
    std::vector<BlendMotion> Blend;
    float Speed = 1;
    static void Describe(Schema<AnimatorState>& schema);
};

/// The states, parameters and transitions that an animator runs.
class AnimatorController final : public Asset {
public:
    static void Describe(Schema<AnimatorController>& schema);

    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    std::string DefaultState;

    const AnimatorState* FindState(const std::string& name) const;
    int StateIndex(const std::string& name) const;
};

}  // namespace Engine
