/*
 * Gives the schema a pose's fields and, through FixParameters on loading, stamps the seven body
 * parameters with their part, motion and sign. Values an asset holds for those three are
 * overwritten, so changing the mapping here changes every pose.
 */
#include "pudlet/activities/dance/pose.h"

#include "platform/scene/schema.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(Pose, "Pudlet.Dance.Pose");

void Pose::Describe(Engine::Schema<Pose>& schema) {
    schema.Field("Head", &Pose::Head);
    schema.Field("Stretch", &Pose::Stretch);
    schema.Field("Torso", &Pose::Torso);
    schema.Field("ArmLeft", &Pose::ArmLeft);
    schema.Field("ArmRight", &Pose::ArmRight);
    schema.Field("LegLeft", &Pose::LegLeft);
    schema.Field("LegRight", &Pose::LegRight);
    schema.Field("LookOffset", &Pose::LookOffset);
}

// The list holds copies, so editing an element leaves the pose itself unchanged.
std::vector<PoseBodyParameter> Pose::BodyParameters() const {
    return {Head, Stretch, Torso, ArmLeft, ArmRight, LegLeft, LegRight};
}

namespace {

// Leaves Amount alone, as that is the authored value.
void Fix(PoseBodyParameter& parameter, BabyPuppet::BodyPartKey part, BabyPuppet::BodyPartMotionKey motion,
         bool invert) {
    parameter.PartKey = part;
    parameter.MotionKey = motion;
    parameter.Invert = invert;
}

}  // namespace

void Pose::FixParameters() {
    using BabyPuppet::BodyPartKey;
    using BabyPuppet::BodyPartMotionKey;
    Fix(Head, BodyPartKey::Head, BodyPartMotionKey::Swivel, true);
    // Stretch and Torso drive the same part and differ only in motion, so both reach one animator.
    Fix(Stretch, BodyPartKey::Torso, BodyPartMotionKey::Stretch, false);
    Fix(Torso, BodyPartKey::Torso, BodyPartMotionKey::Swivel, true);
    Fix(ArmLeft, BodyPartKey::ArmLeft, BodyPartMotionKey::Swivel, false);
    Fix(ArmRight, BodyPartKey::ArmRight, BodyPartMotionKey::Swivel, false);
    Fix(LegLeft, BodyPartKey::LegLeft, BodyPartMotionKey::Swivel, false);
    Fix(LegRight, BodyPartKey::LegRight, BodyPartMotionKey::Swivel, false);
}

}  // namespace Pudlet::Dance
