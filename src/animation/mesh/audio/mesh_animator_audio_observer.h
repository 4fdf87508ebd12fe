#pragma once

#include <functional>
#include <memory>

#include "animation/mesh/mesh_animator_observers.h"
#include "platform/scene/component.h"

namespace Engine {
class AudioClip;
class Node;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoMesh::Audio {

/// Sounds the clips stored on each frame that the animator beside it reaches while playing.
class MeshAnimatorAudioObserver final : public Engine::Component, public IMeshAnimatorObserver {
public:
    static void Describe(Engine::Schema<MeshAnimatorAudioObserver>& schema) {}

    /// Plays one clip on a voice under the given node.
    using ClipPlayer = std::function<void(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Node& parent)>;
    /// Where frame sounds go: the audio manager installs itself here while it lives. With none (before it
    /// exists, or after the app quit) frames stay silent.
    static void SetClipPlayer(ClipPlayer player);
    static bool HasClipPlayer();

    void OnMeshAnimatorJump(MeshAnimator& animator) override;
    void OnMeshAnimatorPlay(MeshAnimator& animator) override;
    void OnMeshAnimatorStop(MeshAnimator& animator) override {}

private:
    void PlayCurrentFrame(MeshAnimator& animator);
};

}  // namespace KavoMesh::Audio
