/*
 * Answers each frame report from an animator by playing the clips bound to that frame, and does
 * nothing when the animation, its audio or a binding is missing.
 */
#include "animation/mesh_sets/mesh_animator_delegate.h"

#include "animation/mesh_sets/mesh_animation_asset.h"
#include "animation/mesh_sets/mesh_animator.h"
#include "animation/mesh_sets/mesh_audio_asset.h"
#include "foundation/audio/audio_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/schema.h"

namespace KavoEngine {

ENGINE_REGISTER(MeshAnimatorDelegate, "KavoEngine.MeshAnimatorDelegate");

void MeshAnimatorDelegate::Describe(Engine::Schema<MeshAnimatorDelegate>&) {}

void MeshAnimatorDelegate::OnMeshAnimatorFrame(MeshAnimator& animator) {
    const MeshAnimationAsset* animation = animator.Animation().get();
    if (!animation || !animation->Audio())
        return;
    // Looks up the index within one pass, not the running frame, so sounds repeat on every pass:
    // with 10 meshes, frame 12 plays the clips of index 2.
    const AudioClipList* clips = animation->Audio()->FindAudioClips(animator.CurrentIndex());
    if (!clips)
        return;
    // None once the app has quit: frames then stay silent.
    KavoAudio::AudioManager* manager = KavoAudio::AudioManager::Instance();
    if (!manager)
        return;
    for (size_t i = 0; i < clips->size(); ++i)
        manager->Play((*clips)[i], &GetNode());
}

}  // namespace KavoEngine
