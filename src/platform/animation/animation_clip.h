#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/data.h"
#include "platform/math/curve.h"

namespace Engine {

template <class T>
class Schema;
class Node;

/// What a curve drives on the node at its path.
enum class AnimatedProperty {
    PositionX = 0,
    PositionY = 1,
    PositionZ = 2,
    RotationX = 3,  // local Euler angles, degrees
    RotationY = 4,
    RotationZ = 5,
    ScaleX = 6,
    ScaleY = 7,
    ScaleZ = 8,
    Active = 9  // above 0.5 is active
};

/// One property of one node over the clip's time; the path runs from the animator's node ("" is that node).
struct AnimationBinding {
    std::string Path;
    AnimatedProperty Property = AnimatedProperty::PositionX;
    AnimationCurve Curve;

    static void Describe(Schema<AnimationBinding>& schema);
};

/// A call the clip makes when its time passes a point: an operation by name on the animator's node.
struct AnimationEvent {
    float Time = 0;
    std::string Function;
    Data Argument;

    static void Describe(Schema<AnimationEvent>& schema);
};

/// Curves over named nodes and timed calls: one motion, played by an animator.
class AnimationClip final : public Asset {
public:
    static void Describe(Schema<AnimationClip>& schema);

    float Length() const;
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    const std::vector<AnimationBinding>& Bindings() const { return m_Bindings; }
    void AddBinding(AnimationBinding binding) { m_Bindings.push_back(std::move(binding)); }
    const std::vector<AnimationEvent>& Events() const { return m_Events; }
    void AddEvent(AnimationEvent event) { m_Events.push_back(std::move(event)); }

    /// The value of one binding at a time in the clip's own seconds, wrapped when the clip loops.
    float Sample(const AnimationBinding& binding, float time) const;

private:
    std::vector<AnimationBinding> m_Bindings;
    std::vector<AnimationEvent> m_Events;
    bool m_Loop = true;
    float m_Length = 0;  // 0: the last key's time
};

}  // namespace Engine
