/*
 * Adds a random animation frame and membership of a depth group to the soap bubble it derives
 * from. Init picks the frame, while OnDepool and OnRepool join and leave the group; each runs the
 * base class's version first.
 */
#include "pudlet/activities/dance/dance_bubble.h"

#include "animation/mesh/mesh_animator.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(DanceBubble, "Pudlet.Dance.DanceBubble");

void DanceBubble::Describe(Engine::Schema<DanceBubble>& schema) {
    schema.Base<Bath::TubBubble>();
}

KavoMesh::MeshAnimator* DanceBubble::Animator() {
    return Engine::CachedOnNode(m_Animator, GetNode());
}

int DanceBubble::RandomFrame() {
    KavoMesh::MeshAnimator* animator = Animator();
    // LastIndex is the highest frame, so a value of 7 means eight frames and a draw from 0 to 7.
    int frames = animator ? animator->LastIndex() + 1 : 0;
    return frames > 0 ? Engine::Random::Range(0, frames) : 0;
}

void DanceBubble::Init() {
    TubBubble::Init();
    if (KavoMesh::MeshAnimator* animator = Animator())
        animator->Jump(RandomFrame());
}

void DanceBubble::OnDepool(KavoUtils::IComponentPool* pool) {
    TubBubble::OnDepool(pool);
    Engine::Node* parent = GetNode().Parent();
    m_DepthGroup = parent ? parent->GetComponentInParent<KavoUtils::DepthGroup>(true) : nullptr;
    if (KavoUtils::DepthGroup* group = m_DepthGroup.Get())
        group->AddElement(*this);
}

void DanceBubble::OnRepool(KavoUtils::IComponentPool* pool) {
    TubBubble::OnRepool(pool);
    // Leaves the group held in m_DepthGroup rather than searching again, so a change of parent in
    // between does not matter.
    if (KavoUtils::DepthGroup* group = m_DepthGroup.Get())
        group->RemoveElement(*this);
}

}  // namespace Pudlet::Dance
