/*
 * Stores the animation that an animator on the same node reads, and has that animator pull when
 * another asset is set.
 */
#include "animation/mesh/mesh_animation_source.h"

#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animator.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoMesh {

ENGINE_REGISTER(MeshAnimationSource, "KavoMesh.MeshAnimationSource");

void MeshAnimationSource::Describe(Engine::Schema<MeshAnimationSource>& schema) {
    schema.Field("m_Animation", &MeshAnimationSource::m_Animation);
}

void MeshAnimationSource::SetAnimation(std::shared_ptr<MeshAnimation> animation) {
    if (animation == m_Animation)
        return;
    // Stored before the animator is told, because Pull looks the animation up again through the
    // node's sources.
    m_Animation = std::move(animation);
    Notify();
}

void MeshAnimationSource::Notify() {
    if (auto* animator = GetComponent<MeshAnimator>())
        animator->Pull(false);
}

}  // namespace KavoMesh
