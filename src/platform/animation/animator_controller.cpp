/*
 * Gives the controller's data types their stored names and finds states by name. A transition
 * refers to its states, and a condition to its parameter, by name, and the animator turns these
 * into indexes while it runs. The order of the lists carries meaning, so sorting them can change
 * how a controller plays.
 */
#include "platform/animation/animator_controller.h"

#include "platform/animation/animation_clip.h"
#include "platform/scene/schema.h"

// These texts are separate from the enumerators, so renaming one side doesn't rename the other.
ENGINE_ENUM(Engine::AnimatorParameterType, {{"Float", Engine::AnimatorParameterType::Float},
                                            {"Int", Engine::AnimatorParameterType::Int},
                                            {"Bool", Engine::AnimatorParameterType::Bool},
                                            {"Trigger", Engine::AnimatorParameterType::Trigger}});
ENGINE_ENUM(Engine::ConditionMode, {{"If", Engine::ConditionMode::If},
                                    {"IfNot", Engine::ConditionMode::IfNot},
                                    {"Greater", Engine::ConditionMode::Greater},
                                    {"Less", Engine::ConditionMode::Less},
                                    {"Equals", Engine::ConditionMode::Equals},
                                    {"NotEqual", Engine::ConditionMode::NotEqual}});

namespace Engine {

ENGINE_REGISTER(AnimatorParameter, "Engine.AnimatorParameter");
ENGINE_REGISTER(AnimatorCondition, "Engine.AnimatorCondition");
ENGINE_REGISTER(AnimatorTransition, "Engine.AnimatorTransition");
ENGINE_REGISTER(BlendMotion, "Engine.BlendMotion");
ENGINE_REGISTER(AnimatorState, "Engine.AnimatorState");
ENGINE_REGISTER(AnimatorController, "Engine.AnimatorController");

// The default is a float for every type; a bool or trigger counts as set above 0.5.
void AnimatorParameter::Describe(Schema<AnimatorParameter>& schema) {
    schema.Field("Name", &AnimatorParameter::Name);
    schema.Field("Type", &AnimatorParameter::Type);
    schema.Field("Default", &AnimatorParameter::Default);
}

// If and IfNot ignore the threshold.
void AnimatorCondition::Describe(Schema<AnimatorCondition>& schema) {
    schema.Field("Parameter", &AnimatorCondition::Parameter);
    schema.Field("Mode", &AnimatorCondition::Mode);
    schema.Field("Threshold", &AnimatorCondition::Threshold);
}

// The exit time counts only when HasExitTime is set.
void AnimatorTransition::Describe(Schema<AnimatorTransition>& schema) {
    schema.Field("From", &AnimatorTransition::From);
    schema.Field("To", &AnimatorTransition::To);
    schema.Field("Conditions", &AnimatorTransition::Conditions);
    schema.Field("HasExitTime", &AnimatorTransition::HasExitTime);
    schema.Field("ExitTime", &AnimatorTransition::ExitTime);
    schema.Field("Duration", &AnimatorTransition::Duration);
}

// Entries belong in ascending threshold order, as the animator takes the first and last as the
// range's ends.
void BlendMotion::Describe(Schema<BlendMotion>& schema) {
    schema.Field("Threshold", &BlendMotion::Threshold);
    schema.Field("Clip", &BlendMotion::Clip);
}

void AnimatorState::Describe(Schema<AnimatorState>& schema) {
    schema.Field("Name", &AnimatorState::Name);
    schema.Field("Clip", &AnimatorState::Clip);
    schema.Field("BlendParameter", &AnimatorState::BlendParameter);
    schema.Field("Blend", &AnimatorState::Blend);
    schema.Field("Speed", &AnimatorState::Speed);
}

// A parameter's position is its slot in the animator's values, and earlier transitions are tried
// first.
void AnimatorController::Describe(Schema<AnimatorController>& schema) {
    schema.Field("Parameters", &AnimatorController::Parameters);
    schema.Field("States", &AnimatorController::States);
    schema.Field("Transitions", &AnimatorController::Transitions);
    schema.Field("DefaultState", &AnimatorController::DefaultState);
}

// The pointer leads into States, so adding or removing states can invalidate it. Null means no
// such state.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    int index = StateIndex(name);
    return index >= 0 ? &States[static_cast<size_t>(index)] : nullptr;
}

// The first match wins, so a second state with the same name can't be reached by name. Returns -1
// when none matches.
int AnimatorController::StateIndex(const std::string& name) const {
    for (size_t i = 0; i < States.size(); ++i)
        if (States[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

}  // namespace Engine
