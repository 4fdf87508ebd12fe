/*
 * Plays an animator controller's states onto the nodes at and below its own. A step first takes at
 * most one transition, then advances the playing state and any state fading out, writes the
 * blended curve values to the nodes, and finally makes the calls the clip's time has passed.
 * Parameters of every type live as floats in one array, in the controller's parameter order, and
 * steer both the transitions and the blends. States are held as indexes into the controller, with
 * -1 for none, so they mean nothing under another controller.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator_controller.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(Animator, "Engine.Animator");

namespace {

// CurrentStateName returns a reference, so the empty answer needs a string that outlives the call.
const std::string s_NoState;

// The clips of a state with their weights: one clip, or the two around the blend parameter's value.
struct Weighted {
    const AnimationClip* Clip = nullptr;
    float Weight = 0;
};

// Fills both slots, leaving the second without a clip when one clip is enough. A state with blend
// entries doesn't use its own clip for values on or between the thresholds. The entries must be in
// ascending threshold order, because the first and last are taken as the limits and values beyond
// them hold the end clip.
void Motions(const AnimatorState& state, float blendValue, Weighted out[2]) {
    out[0] = {state.Clip.get(), 1.0f};
    out[1] = {};
    if (state.Blend.empty())
        return;
    const auto& blend = state.Blend;
    if (blendValue <= blend.front().Threshold) {
        out[0] = {blend.front().Clip.get(), 1.0f};
        return;
    }
    if (blendValue >= blend.back().Threshold) {
        out[0] = {blend.back().Clip.get(), 1.0f};
        return;
    }
    for (size_t i = 1; i < blend.size(); ++i) {
        // The first threshold at or above the value closes the pair. With thresholds 0, 2 and 6
        // and a value of 3, the span is 4 and t is 0.25, so the clip at 2 weighs 0.75 and the clip
        // at 6 weighs 0.25.
        if (blendValue <= blend[i].Threshold) {
            float span = blend[i].Threshold - blend[i - 1].Threshold;
            float t = span > 0 ? (blendValue - blend[i - 1].Threshold) / span : 1.0f;
            out[0] = {blend[i - 1].Clip.get(), 1.0f - t};
            out[1] = {blend[i].Clip.get(), t};
            return;
        }
    }
}

void Write(Node& node, AnimatedProperty property, float value) {
    // Relies on the enum's numbering in groups of three, X first: RotationY is 4, and 4 % 3 gives
    // axis 1. Reordering the enum would write to the wrong axis.
    int axis = static_cast<int>(property) % 3;
    switch (property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
        case AnimatedProperty::PositionZ: {
            // A curve drives a single axis, so the whole vector is read and written back to keep
            // the other two.
            Vector3 position = node.LocalPosition();
            position[axis] = value;
            node.SetLocalPosition(position);
            break;
        }
        case AnimatedProperty::RotationX:
        case AnimatedProperty::RotationY:
        case AnimatedProperty::RotationZ: {
            Vector3 angles = node.LocalEulerAngles();
            angles[axis] = value;
            node.SetLocalEulerAngles(angles);
            break;
        }
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::ScaleZ: {
            Vector3 scale = node.LocalScale();
            scale[axis] = value;
            node.SetLocalScale(scale);
            break;
        }
        case AnimatedProperty::Active:
            node.SetActive(value > 0.5f);
            break;
    }
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("Controller", &Animator::m_Controller);
    schema.Field("Speed", &Animator::m_Speed);
    schema.Operation("SetTrigger", &Animator::SetTrigger);
    schema.Operation("ResetTrigger", &Animator::ResetTrigger);
}

// Indexes, values and bound nodes all belong to the old controller, so they are dropped before the
// new one is used. Values set earlier are lost.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    m_Controller = std::move(controller);
    // EnsureParameters compares only counts, so without this a new controller with as many
    // parameters would inherit the old values.
    m_Values.clear();
    m_Bound.clear();
    m_Current = -1;
    m_Previous = -1;
    EnsureParameters();
}

// Brings the value array in line with the controller, and does nothing while the counts match. A
// rebuild returns every parameter to its default, but a state already playing carries on.
void Animator::EnsureParameters() {
    if (!m_Controller || m_Values.size() == m_Controller->Parameters.size())
        return;
    m_Values.clear();
    for (const AnimatorParameter& parameter : m_Controller->Parameters)
        m_Values.push_back(parameter.Default);
    // StateIndex gives -1 for an unknown default state, which the max turns into the first state.
    if (m_Current < 0)
        m_Current = std::max(0, m_Controller->StateIndex(m_Controller->DefaultState));
    if (m_Controller->States.empty())
        m_Current = -1;
}

// Names are compared in order, so the first of two parameters with the same name is the one used.
int Animator::ParameterIndex(const std::string& name) const {
    if (!m_Controller)
        return -1;
    for (size_t i = 0; i < m_Controller->Parameters.size(); ++i)
        if (m_Controller->Parameters[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

// Integers, bools and triggers are set through here as well, as floats. The values are filled in
// first so that the index has a slot to write to.
void Animator::SetFloat(const std::string& name, float value) {
    EnsureParameters();
    int index = ParameterIndex(name);
    if (index < 0) {
        Log::Warning("[Animator] {} has no parameter '{}'.", GetNode().Name(), name);
        return;
    }
    m_Values[static_cast<size_t>(index)] = value;
}

// Being const, this can't fill the values in, so a parameter reads 0 until EnsureParameters has
// run, whatever its default. An unknown name also reads 0, without a warning.
float Animator::GetFloat(const std::string& name) const {
    int index = ParameterIndex(name);
    return index >= 0 && static_cast<size_t>(index) < m_Values.size() ? m_Values[static_cast<size_t>(index)] : 0.0f;
}

// An unknown state leaves everything as it was. The start time uses the target's length under the
// present blend value: 0.5 of a 2 second state starts at 1 second. Any running fade is dropped.
void Animator::Play(const std::string& state, float normalizedTime) {
    EnsureParameters();
    int index = m_Controller ? m_Controller->StateIndex(state) : -1;
    if (index < 0)
        return;
    m_Current = index;
    m_CurrentTime = normalizedTime * StateLength(index);
    m_Previous = -1;
}

const std::string& Animator::CurrentStateName() const {
    if (!m_Controller || m_Current < 0)
        return s_NoState;
    return m_Controller->States[static_cast<size_t>(m_Current)].Name;
}

// The time isn't wrapped on a loop: 3 seconds into a 2 second state gives 1.5. A state without
// length stays at 0, so it can't reach an exit time above 0.
float Animator::NormalizedTime() const {
    float length = StateLength(m_Current);
    return length > 0 ? m_CurrentTime / length : 0.0f;
}

// The longest clip in the blend sets the length, whatever the weights: clips of 1 and 1.5 seconds
// give 1.5. The length can therefore change with the blend parameter.
float Animator::StateLength(int state) const {
    if (!m_Controller || state < 0)
        return 0;
    const AnimatorState& s = m_Controller->States[static_cast<size_t>(state)];
    Weighted motions[2];
    Motions(s, GetFloat(s.BlendParameter), motions);
    float length = 0;
    for (const Weighted& motion : motions)
        if (motion.Clip)
            length = std::max(length, motion.Clip->Length());
    return length;
}

void Animator::OnEnable() {
    EnsureParameters();
}

void Animator::OnUpdate() {
    Step(Time::DeltaTime());
}

// An empty condition list holds. A parameter that doesn't exist reads 0, which satisfies IfNot.
bool Animator::ConditionsHold(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.Conditions) {
        float value = GetFloat(condition.Parameter);
        bool holds = false;
        switch (condition.Mode) {
            case ConditionMode::If:
                holds = value > 0.5f;
                break;
            case ConditionMode::IfNot:
                holds = value <= 0.5f;
                break;
            case ConditionMode::Greater:
                holds = value > condition.Threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.Threshold;
                break;
            case ConditionMode::Equals:
                // An exact comparison, which suits integers stored as floats better than computed
                // fractions.
                holds = value == condition.Threshold;
                break;
            case ConditionMode::NotEqual:
                holds = value != condition.Threshold;
                break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Transitions are tried in the controller's order and the first that fits wins, so their order is
// their priority.
void Animator::TakeTransitions() {
    const std::string& current = CurrentStateName();
    for (const AnimatorTransition& transition : m_Controller->Transitions) {
        if (!transition.From.empty() && transition.From != current)
            continue;
        if (transition.To == current && transition.From.empty())
            continue;  // an any-state way back into itself would restart it every frame
        if (transition.HasExitTime && NormalizedTime() < transition.ExitTime)
            continue;
        if (!ConditionsHold(transition))
            continue;
        int target = m_Controller->StateIndex(transition.To);
        if (target < 0)
            continue;
        // A trigger is used up by the transition it fired.
        for (const AnimatorCondition& condition : transition.Conditions) {
            int index = ParameterIndex(condition.Parameter);
            if (index >= 0 &&
                m_Controller->Parameters[static_cast<size_t>(index)].Type == AnimatorParameterType::Trigger)
                m_Values[static_cast<size_t>(index)] = 0;
        }
        // The state being left becomes the one fading out, replacing any that was still fading
        // from an earlier transition. Without a duration the change is a straight cut.
        m_Previous = transition.Duration > 0 ? m_Current : -1;
        m_PreviousTime = m_CurrentTime;
        m_Current = target;
        m_CurrentTime = 0;
        m_FadeElapsed = 0;
        m_FadeDuration = transition.Duration;
        return;
    }
}

void Animator::Step(float seconds) {
    if (!m_Controller || m_Current < 0)
        return;
    EnsureParameters();
    TakeTransitions();
    const AnimatorState& state = m_Controller->States[static_cast<size_t>(m_Current)];
    float advance = seconds * m_Speed * state.Speed;
    // Read after the transitions, so a state entered in this step has its events checked from time
    // 0.
    float before = m_CurrentTime;
    m_CurrentTime += advance;
    if (m_Previous >= 0) {
        m_PreviousTime += seconds * m_Speed * m_Controller->States[static_cast<size_t>(m_Previous)].Speed;
        // The fade runs on plain seconds, while both states' times are scaled by the animator's
        // speed and their own.
        m_FadeElapsed += seconds;
        if (m_FadeElapsed >= m_FadeDuration)
            m_Previous = -1;
    }
    // The pose is written before the events, so the operations they call find the nodes already at
    // the new time.
    Apply();
    FireEvents(m_Current, before, m_CurrentTime);
}

Node* Animator::Resolve(const std::string& path) {
    for (BoundNode& bound : m_Bound)
        if (bound.Path == path)
            return bound.Target.Get();
    Node* node = path.empty() ? &GetNode() : GetNode().Find(path);
    // A failed search is stored too, so a missing path doesn't search the hierarchy again on every
    // step.
    m_Bound.push_back({Ref<Node>(node), path});
    return node;
}

void Animator::Apply() {
    // Each node property gets the weighted mean of the clips that drive it; during a fade the old state's
    // share shrinks to nothing.
    std::vector<Sum>& sums = m_Sums;
    sums.clear();
    // Adds one state's clips to the sums. Nothing is written to a node yet, since another clip may
    // still contribute to the same property.
    auto add = [this, &sums](int stateIndex, float time, float stateWeight) {
        const AnimatorState& state = m_Controller->States[static_cast<size_t>(stateIndex)];
        Weighted motions[2];
        Motions(state, GetFloat(state.BlendParameter), motions);
        for (const Weighted& motion : motions) {
            if (!motion.Clip || motion.Weight <= 0)
                continue;
            float weight = motion.Weight * stateWeight;
            for (const AnimationBinding& binding : motion.Clip->Bindings()) {
                Node* target = Resolve(binding.Path);
                if (!target)
                    continue;
                float value = motion.Clip->Sample(binding, time);
                auto found = std::find_if(sums.begin(), sums.end(), [&](const Sum& s) {
                    return s.Target == target && s.Property == binding.Property;
                });
                if (found == sums.end())
                    sums.push_back({target, binding.Property, value * weight, weight});
                else {
                    found->Value += value * weight;
                    found->Weight += weight;
                }
            }
        }
    };
    // With a duration of 0.25 and 0.1 elapsed, the new state weighs 0.4 and the old one 0.6.
    float fade = m_Previous >= 0 && m_FadeDuration > 0 ? Math::Clamp01(m_FadeElapsed / m_FadeDuration) : 1.0f;
    add(m_Current, m_CurrentTime, fade);
    if (m_Previous >= 0)
        add(m_Previous, m_PreviousTime, 1.0f - fade);
    // Dividing by the gathered weight gives a property driven by just one state that state's full
    // value, even in mid-fade: (5 * 0.6) / 0.6 is 5.
    for (const Sum& sum : sums)
        if (sum.Weight > 0)
            Write(*sum.Target, sum.Property, sum.Value / sum.Weight);
}

// Only the heavier clip of the blend makes its calls, the first one on a tie. A state fading out
// makes none, because Step passes only the current one.
void Animator::FireEvents(int stateIndex, float from, float to) {
    const AnimatorState& state = m_Controller->States[static_cast<size_t>(stateIndex)];
    Weighted motions[2];
    Motions(state, GetFloat(state.BlendParameter), motions);
    const AnimationClip* clip = motions[1].Weight > motions[0].Weight ? motions[1].Clip : motions[0].Clip;
    if (!clip || clip->Events().empty() || to <= from)
        return;
    float length = clip->Length();
    for (const AnimationEvent& event : clip->Events()) {
        // The event fires each time the clip's time passes it, also across a loop's end.
        bool passed = false;
        if (clip->Loop() && length > 0) {
            // Starts at the loop that contains the old time. With length 1, a step from 0.9 to 1.1
            // and an event at 0.05, base 0 gives 0.05, which is too early, and base 1 gives 1.05,
            // which fires.
            float cycles = std::floor(from / length);
            for (float base = cycles * length; base <= to && !passed; base += length)
                passed = base + event.Time > from && base + event.Time <= to;
        } else {
            passed = (event.Time > from || (from == 0 && event.Time == 0)) && event.Time <= to;
        }
        if (!passed)
            continue;
        // Every component on the node that has the operation is called, not just the first.
        for (size_t i = 0; i < GetNode().ComponentCount(); ++i) {
            Component& component = GetNode().GetComponentAt(i);
            const TypeInfo* type = component.GetTypeInfo();
            const OperationInfo* operation = type ? type->FindOperation(event.Function) : nullptr;
            if (!operation)
                continue;
            try {
                operation->Invoke(&component, event.Argument, nullptr);
            } catch (...) {
                Log::CurrentException(&component);
            }
        }
        // A called operation may have disabled the animator, and then the remaining events are
        // dropped.
        if (!IsActiveAndEnabled())
            return;
    }
}

}  // namespace Engine
