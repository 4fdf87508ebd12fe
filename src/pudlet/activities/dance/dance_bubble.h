#pragma once

#include "foundation/depth/depth_group.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/bath/tub_bubble.h"

namespace KavoMesh {
class MeshAnimator;
}

namespace Pudlet::Dance {

/// A note bubble: a soap bubble that shows one note symbol, drawn at random from the frames of its animation,
/// and stacks itself in front of the others in the depth group above it while it is out of its pool.
class DanceBubble final : public Bath::TubBubble, public KavoUtils::IDepthGroupElement {
public:
    static void Describe(Engine::Schema<DanceBubble>& schema);

    KavoUtils::DepthGroup* GetDepthGroup() const override { return m_DepthGroup.Get(); }
    void SetDepthGroup(KavoUtils::DepthGroup* group) override { m_DepthGroup = group; }
    using TubBubble::Transform;
    Engine::Node& Transform() override { return GetNode(); }

    KavoMesh::MeshAnimator* Animator();
    /// A frame of the animator's animation; 0 without one.
    int RandomFrame();

    void Init() override;
    void OnDepool(KavoUtils::IComponentPool* pool) override;
    void OnRepool(KavoUtils::IComponentPool* pool) override;

private:
    Engine::Ref<KavoUtils::DepthGroup> m_DepthGroup;
    Engine::Ref<KavoMesh::MeshAnimator> m_Animator;
};

}  // namespace Pudlet::Dance
