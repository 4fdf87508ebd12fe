/*
 * Gives the bomb access to the mesh animator that shows its lights, looked up among this node's
 * children; BombToy::ShowLights picks the frame.
 */
#include "pudlet/activities/playtime/bomb_bottom.h"

#include "animation/mesh/mesh_animator.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Play {

ENGINE_REGISTER(BombBottom, "Pudlet.Play.BombBottom");

void BombBottom::Describe(Engine::Schema<BombBottom>&) {}

KavoMesh::MeshAnimator* BombBottom::Animator() {
    return Engine::CachedInChildren(m_Animator, GetNode(), true);
}

}  // namespace Pudlet::Play
