#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "pudlet/activities/dance/pose_body_parameter.h"
#include "pudlet/activities/dance/pose_look_offset.h"

namespace Pudlet::Dance {

/// One body shape of a dance: seven amounts for the head, the torso's stretch and swivel and the four limbs, and
/// where the eyes go. Authors write the amounts only; loading fixes which part, channel and sign each one drives.
class Pose final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<Pose>& schema);

    PoseBodyParameter Head;
    PoseBodyParameter Stretch;
    PoseBodyParameter Torso;
    PoseBodyParameter ArmLeft;
    PoseBodyParameter ArmRight;
    PoseBodyParameter LegLeft;
    PoseBodyParameter LegRight;
    PoseLookOffset LookOffset;

    /// A new list of the seven, in the order Head, Stretch, Torso, ArmLeft, ArmRight, LegLeft, LegRight.
    std::vector<PoseBodyParameter> BodyParameters() const;
    /// Sets every parameter's part, channel and sign; the head and the torso's swivel are inverted.
    void FixParameters();

    void OnLoaded() override { FixParameters(); }
};

}  // namespace Pudlet::Dance
