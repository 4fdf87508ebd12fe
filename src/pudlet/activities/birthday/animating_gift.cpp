/*
 * Starts a toy's animation when its gift is opened and removes the gift once that animation stops.
 * ActivateContents turns the gaze to the marker and starts the mesh; OpenAsync only watches it, so
 * it has to come second: run first, it would find nothing playing and destroy the gift at once.
 */
#include "pudlet/activities/birthday/animating_gift.h"

#include "animation/mesh/mesh_animator.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/marker_animator.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(AnimatingGift, "Pudlet.Birthday.AnimatingGift");

void AnimatingGift::Describe(Engine::Schema<AnimatingGift>& schema) {
    schema.Base<Gift>();
}

KavoMesh::MeshAnimator* AnimatingGift::GetMeshAnimator() {
    return Engine::CachedInChildren(m_MeshAnimator, GetNode(), true);
}

Utils::MarkerAnimator* AnimatingGift::GetMarkerAnimator() {
    return Engine::CachedInChildren(m_MarkerAnimator, GetNode(), true);
}

void AnimatingGift::ActivateContents() {
    if (Utils::MarkerAnimator* marker = GetMarkerAnimator())
        SetLookTarget(marker->AnimatedTransform());
    if (KavoMesh::MeshAnimator* animator = GetMeshAnimator()) {
        // The lookup finds switched-off animators too, so the node is switched on before its
        // animation starts.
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
