#include "animation/mesh/audio/mesh_animator_audio_observer.h"

#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoMesh::Audio {

ENGINE_REGISTER(MeshAnimatorAudioObserver, "KavoMesh.Audio.MeshAnimatorAudioObserver");

namespace {
MeshAnimatorAudioObserver::ClipPlayer& Player() {
    static MeshAnimatorAudioObserver::ClipPlayer player;
    return player;
}
}  // namespace

void MeshAnimatorAudioObserver::SetClipPlayer(ClipPlayer player) {
    Player() = std::move(player);
}

bool MeshAnimatorAudioObserver::HasClipPlayer() {
    return static_cast<bool>(Player());
}

void MeshAnimatorAudioObserver::OnMeshAnimatorJump(MeshAnimator& animator) {
    PlayCurrentFrame(animator);
}

void MeshAnimatorAudioObserver::OnMeshAnimatorPlay(MeshAnimator& animator) {
    PlayCurrentFrame(animator);
}

void MeshAnimatorAudioObserver::PlayCurrentFrame(MeshAnimator& animator) {
    const MeshAnimation* animation = animator.Animation();
    if (!animation || !animator.IsPlaying())
        return;
    const MeshAnimationFrame* frame = animation->GetFrame(animator.CurrentIndex());
    // No player means no audio manager: nothing to sound on.
    if (!frame || !Player())
        return;
    for (size_t i = 0; i < frame->m_AudioClips.size(); ++i)
        if (frame->m_AudioClips[i])
            Player()(frame->m_AudioClips[i], GetNode());
}

}  // namespace KavoMesh::Audio
