/*
 * Registers the look offset and names its two fields for the schema; PoseAdapter::ApplyLookOffset
 * turns them into a look point.
 */
#include "pudlet/activities/dance/pose_look_offset.h"

#include "platform/scene/schema.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(PoseLookOffset, "Pudlet.Dance.PoseLookOffset");

void PoseLookOffset::Describe(Engine::Schema<PoseLookOffset>& schema) {
    schema.Field("Angle", &PoseLookOffset::Angle);
    schema.Field("Distance", &PoseLookOffset::Distance);
}

}  // namespace Pudlet::Dance
