#include "pudlet/activities/birthday/animating_gift.h"

#include "animation/mesh/mesh_animator.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/marker_animator.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(AnimatingGift, "Pudlet.Birthday.AnimatingGift");

void AnimatingGift::Describe(Engine::Schema<AnimatingGift>& schema) {
    schema.Base<Gift>();
}

KavoMesh::MeshAnimator* AnimatingGift::GetMeshAnimator() {
    if (!m_MeshAnimator)
        m_MeshAnimator = GetNode().GetComponentInChildren<KavoMesh::MeshAnimator>(true);
    return m_MeshAnimator.Get();
}

Utils::MarkerAnimator* AnimatingGift::GetMarkerAnimator() {
    if (!m_MarkerAnimator)
        m_MarkerAnimator = GetNode().GetComponentInChildren<Utils::MarkerAnimator>(true);
    return m_MarkerAnimator.Get();
}

void AnimatingGift::ActivateContents() {
    if (Utils::MarkerAnimator* marker = GetMarkerAnimator())
        SetLookTarget(marker->AnimatedTransform());
    if (KavoMesh::MeshAnimator* animator = GetMeshAnimator()) {
        animator->GetNode().SetActive(true);
        animator->Play(0);
    }
}

Engine::Routine AnimatingGift::OpenAsync() {
    // The toy goes in the first frame its animation no longer plays.
    for (;;) {
        KavoMesh::MeshAnimator* animator = GetMeshAnimator();
        if (!animator || !animator->IsPlaying())
            break;
        co_await Engine::NextFrame();
    }
    Engine::Node::Destroy(GetNode());
}

}  // namespace Pudlet::Birthday
