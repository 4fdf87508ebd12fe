#include "pudlet/activities/playtime/bomb_bottom.h"

#include "animation/mesh/mesh_animator.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Play {

ENGINE_REGISTER(BombBottom, "Pudlet.Play.BombBottom");

void BombBottom::Describe(Engine::Schema<BombBottom>&) {}

KavoMesh::MeshAnimator* BombBottom::Animator() {
    if (!m_Animator)
        m_Animator = GetNode().GetComponentInChildren<KavoMesh::MeshAnimator>(true);
    return m_Animator.Get();
}

}  // namespace Pudlet::Play
