/*
 * Describes animation clips to the schema and reads their curves at a given time. A clip holds
 * bindings, which pair a path and a property with a curve, and events, which carry a time, a
 * function name and an argument. Sample asks Length for the loop period, so both of them depend on
 * the same bindings and events. Nothing here applies a value or fires an event.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/math/math.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(Engine::AnimatedProperty, {{"PositionX", Engine::AnimatedProperty::PositionX},
                                       {"PositionY", Engine::AnimatedProperty::PositionY},
                                       {"PositionZ", Engine::AnimatedProperty::PositionZ},
                                       {"RotationX", Engine::AnimatedProperty::RotationX},
                                       {"RotationY", Engine::AnimatedProperty::RotationY},
                                       {"RotationZ", Engine::AnimatedProperty::RotationZ},
                                       {"ScaleX", Engine::AnimatedProperty::ScaleX},
                                       {"ScaleY", Engine::AnimatedProperty::ScaleY},
                                       {"ScaleZ", Engine::AnimatedProperty::ScaleZ},
                                       {"Active", Engine::AnimatedProperty::Active}});

namespace Engine {

ENGINE_REGISTER(AnimationBinding, "Engine.AnimationBinding");
ENGINE_REGISTER(AnimationEvent, "Engine.AnimationEvent");
ENGINE_REGISTER(AnimationClip, "Engine.AnimationClip");

void AnimationBinding::Describe(Schema<AnimationBinding>& schema) {
    schema.Field("Path", &AnimationBinding::Path);
    schema.Field("Property", &AnimationBinding::Property);
    schema.Field("Curve", &AnimationBinding::Curve);
}

void AnimationEvent::Describe(Schema<AnimationEvent>& schema) {
    schema.Field("Time", &AnimationEvent::Time);
    schema.Field("Function", &AnimationEvent::Function);
    schema.Field("Argument", &AnimationEvent::Argument);
}

void AnimationClip::Describe(Schema<AnimationClip>& schema) {
    schema.Field("Bindings", &AnimationClip::m_Bindings);
    schema.Field("Events", &AnimationClip::m_Events);
    schema.Field("Loop", &AnimationClip::m_Loop);
    schema.Field("Length", &AnimationClip::m_Length);
}

// A positive stored length wins, even over later keys. Otherwise the latest key or event decides:
// curves ending at 1 and 1.5 with an event at 2 give 2, and a clip with neither gives 0. The scan
// is repeated on each call, as the result is not stored.
float AnimationClip::Length() const {
    if (m_Length > 0)
        return m_Length;
    float length = 0;
    // An empty curve has no last key to read, so it is skipped. Taking the last key as the latest
    // relies on keys being in time order.
    for (const AnimationBinding& binding : m_Bindings)
        if (!binding.Curve.Keys().empty())
            length = std::max(length, binding.Curve.Keys().back().Time);
    for (const AnimationEvent& event : m_Events)
        length = std::max(length, event.Time);
    return length;
}

// Looping wraps by the clip's length, not the curve's, which keeps all bindings in step: in a clip
// of length 2, time 2.5 reads every curve at 0.5, even one that ends at 1. A clip of length 0 has
// no period to wrap by, so its time goes to the curve unchanged, as it does without looping.
float AnimationClip::Sample(const AnimationBinding& binding, float time) const {
    float length = Length();
    if (m_Loop && length > 0)
        time = Math::Repeat(time, length);
    return binding.Curve.Evaluate(time);
}

}  // namespace Engine
