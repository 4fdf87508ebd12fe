/*
 * Registers the body parameter and names its four fields for the schema; of these,
 * Pose::FixParameters overwrites all but Amount when a pose loads.
 */
#include "pudlet/activities/dance/pose_body_parameter.h"

#include "platform/scene/schema.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(PoseBodyParameter, "Pudlet.Dance.PoseBodyParameter");

void PoseBodyParameter::Describe(Engine::Schema<PoseBodyParameter>& schema) {
    schema.Field("Amount", &PoseBodyParameter::Amount);
    schema.Field("Invert", &PoseBodyParameter::Invert);
    schema.Field("MotionKey", &PoseBodyParameter::MotionKey);
    schema.Field("PartKey", &PoseBodyParameter::PartKey);
}

}  // namespace Pudlet::Dance
