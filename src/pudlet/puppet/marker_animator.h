/*
 * Declares a mesh animator observer that holds a marker track and the node it drives, and acts on
 * frame jumps alone. Either may be unset, in which case a jump changes nothing.
 */
#pragma once

#include <memory>

#include "animation/mesh/mesh_animator_observers.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoMesh {
class MarkerAnimation;
}

namespace Pudlet::Utils {

/// Moves a node along a marker animation recorded with the mesh animation beside it.
class MarkerAnimator : public Engine::Component, public KavoMesh::IMeshAnimatorObserver {
public:
    static void Describe(Engine::Schema<MarkerAnimator>& schema);

    // The jump handler reads the node and the track through these virtual getters, so an override
    // changes what is driven.
    virtual Engine::Node* AnimatedTransform() const { return m_AnimatedTransform.Get(); }
    virtual void SetAnimatedTransform(Engine::Node* node) { m_AnimatedTransform = node; }
    virtual const std::shared_ptr<KavoMesh::MarkerAnimation>& GetMarkerAnimation() const { return m_MarkerAnimation; }
    virtual void SetMarkerAnimation(std::shared_ptr<KavoMesh::MarkerAnimation> marker) {
        m_MarkerAnimation = std::move(marker);
    }
    virtual Engine::Node& Transform() const { return GetNode(); }
    void OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) override;
    // Playing and stopping leave the node in the pose of the last jump.
    void OnMeshAnimatorPlay(KavoMesh::MeshAnimator&) override {}
    void OnMeshAnimatorStop(KavoMesh::MeshAnimator&) override {}

private:
    // Shared, so the track stays alive while this component uses it.
    std::shared_ptr<KavoMesh::MarkerAnimation> m_MarkerAnimation;
    Engine::Ref<Engine::Node> m_AnimatedTransform;
};

}  // namespace Pudlet::Utils
