#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {

class IDraggable;

/// Turns a finger's grab into a velocity for the grabbed body, once per frame.
class Dragger final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Dragger>& schema);

    /// World velocity that closes the fraction `stiffness` (clamped to 0..1) of the gap between the grab point and
    /// the finger; zero without a grabbable.
    static Engine::Vector2 CalculateDragVelocity(const IDraggable* item, float stiffness);

    /// One frame of dragging: the drag velocity becomes the body's, then one velocity step.
    void ApplyDragger(const IDraggable* item) const;
    /// Pulls the grab point towards the finger in proportion to the body's speed.
    void DecayGrabOffset(const IDraggable* item) const;

    float Stiffness() const { return m_Stiffness; }
    void SetStiffness(float stiffness) { m_Stiffness = stiffness; }
    float GrabOffsetDecayRate() const { return m_GrabOffsetDecayRate; }
    void SetGrabOffsetDecayRate(float rate) { m_GrabOffsetDecayRate = rate; }

private:
    float m_Stiffness = 0;            // 0..1, fraction of the gap closed per frame
    float m_GrabOffsetDecayRate = 0;  // 0..1, per unit of speed (units per frame)
};

}  // namespace KavoPlayset::Core
