/*
 * Plays the sound clips of an animator's current frame whenever the animator reports a jump or a
 * play. Both notices take the same path, which looks up the frame, then the audio manager, and
 * starts the clips under this component's node.
 */
#include "animation/mesh/audio/mesh_animator_audio_observer.h"

#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animator.h"
#include "foundation/audio/audio_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoMesh::Audio {

ENGINE_REGISTER(MeshAnimatorAudioObserver, "KavoMesh.Audio.MeshAnimatorAudioObserver");

void MeshAnimatorAudioObserver::OnMeshAnimatorJump(MeshAnimator& animator) {
    PlayCurrentFrame(animator);
}

void MeshAnimatorAudioObserver::OnMeshAnimatorPlay(MeshAnimator& animator) {
    PlayCurrentFrame(animator);
}

void MeshAnimatorAudioObserver::PlayCurrentFrame(MeshAnimator& animator) {
    const MeshAnimation* animation = animator.Animation();
    // A jump can be reported while the animator stands still; such a frame makes no sound.
    if (!animation || !animator.IsPlaying())
        return;
    const MeshAnimationFrame* frame = animation->GetFrame(animator.CurrentIndex());
    if (!frame || frame->m_AudioClips.empty())
        return;
    // None once the app has quit: frames then stay silent.
    KavoAudio::AudioManager* manager = KavoAudio::AudioManager::Instance();
    if (!manager)
        return;
    // The clips are all started in one go, in stored order, and a clip listed twice is started
    // twice.
    for (size_t i = 0; i < frame->m_AudioClips.size(); ++i)
        manager->Play(frame->m_AudioClips[i], &GetNode());
}

}  // namespace KavoMesh::Audio
