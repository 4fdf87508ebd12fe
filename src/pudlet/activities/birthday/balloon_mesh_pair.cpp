/*
 * Registers a balloon design with the schema, its two animations under the field names Idle and
 * Pop.
 */
#include "pudlet/activities/birthday/balloon_mesh_pair.h"

#include "animation/mesh/mesh_animation.h"
#include "platform/scene/schema.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(BalloonMeshPair, "Pudlet.Birthday.BalloonMeshPair");

void BalloonMeshPair::Describe(Engine::Schema<BalloonMeshPair>& schema) {
    schema.Field("Idle", &BalloonMeshPair::Idle);
    schema.Field("Pop", &BalloonMeshPair::Pop);
}

}  // namespace Pudlet::Birthday
