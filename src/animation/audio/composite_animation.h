/*
 * Bundles two shared references, one to an audio animation and one to a mesh animation, either of
 * which may be null.
 */
#pragma once

#include <memory>

#include "animation/mesh/mesh_animation.h"
#include "foundation/audio/audio_animation.h"
#include "platform/assets/asset.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace KavoAnimation {

/// Pairs the sound timeline of a piece of animation with its frames of meshes.
class CompositeAnimation final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<CompositeAnimation>& schema);

    // The reference is to the member itself, so a later setter call changes what it shows; copy
    // the pointer to hold on to the animation.
    const std::shared_ptr<KavoAudio::AudioAnimation>& GetAudioAnimation() const { return m_AudioAnimation; }
    void SetAudioAnimation(std::shared_ptr<KavoAudio::AudioAnimation> animation) {
        m_AudioAnimation = std::move(animation);
    }
    const std::shared_ptr<KavoMesh::MeshAnimation>& GetMeshAnimation() const { return m_MeshAnimation; }
    // Null is accepted and lets the held animation go.
    void SetMeshAnimation(std::shared_ptr<KavoMesh::MeshAnimation> animation) {
        m_MeshAnimation = std::move(animation);
    }

private:
    std::shared_ptr<KavoAudio::AudioAnimation> m_AudioAnimation;
    std::shared_ptr<KavoMesh::MeshAnimation> m_MeshAnimation;
};

}  // namespace KavoAnimation
