#pragma once

#include "animation/mesh/mesh_animator_observers.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace KavoMesh::Audio {

/// Sounds the clips stored on each frame that the animator beside it reaches while playing, on pooled voices
/// under its own node.
class MeshAnimatorAudioObserver final : public Engine::Component, public IMeshAnimatorObserver {
public:
    static void Describe(Engine::Schema<MeshAnimatorAudioObserver>& schema) {}

    void OnMeshAnimatorJump(MeshAnimator& animator) override;
    void OnMeshAnimatorPlay(MeshAnimator& animator) override;
    void OnMeshAnimatorStop(MeshAnimator& animator) override {}

private:
    void PlayCurrentFrame(MeshAnimator& animator);
};

}  // namespace KavoMesh::Audio
