#pragma once

namespace Pudlet::Food {

/// The vertical stretch of the towel strip and of a towel: a spring stepped once a frame. The damping scales the
/// stretch itself rather than the velocity, so at rest the velocity keeps a small steady value, not zero.
inline void StepStretchSpring(float& stretch, float& velocity, float target, float strength, float damping) {
    velocity += (target - stretch) * strength;
    stretch = (stretch + velocity) * damping;
}

}  // namespace Pudlet::Food
