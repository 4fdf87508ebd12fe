/*
 * Registers the baby and mesh pair and exposes both members to the schema, so each pair can be set
 * up as data.
 */
#include "pudlet/puppet/baby_name_mesh_pair.h"

#include "platform/render/mesh.h"

namespace Pudlet::Utils {

ENGINE_REGISTER(BabyNameMeshPair, "Pudlet.Utils.BabyNameMeshPair");

void BabyNameMeshPair::Describe(Engine::Schema<BabyNameMeshPair>& schema) {
    schema.Field("BabyName", &BabyNameMeshPair::BabyName);
    schema.Field("Mesh", &BabyNameMeshPair::Mesh);
}

}  // namespace Pudlet::Utils
