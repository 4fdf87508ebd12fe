/*
 * Starts the sound clips attached to a mesh animation's current frame whenever the animator plays
 * or jumps, at a volume set by how far the mesh lies outside the camera's view. When updating
 * after playing is on, each started sound also gets a routine that recalculates its volume every
 * frame until the sound or the animation ends.
 */
#include "pudlet/puppet/mesh_animator_audio_player.h"

#include <algorithm>
#include <cmath>

#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animator.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace Pudlet::Audio {

ENGINE_REGISTER(MeshAnimatorAudioPlayer, "Pudlet.Audio.MeshAnimatorAudioPlayer");

void MeshAnimatorAudioPlayer::Describe(Engine::Schema<MeshAnimatorAudioPlayer>& schema) {
    schema.Field("FadeDistance", &MeshAnimatorAudioPlayer::m_FadeDistance);
    schema.Field("UpdateAfterPlaying", &MeshAnimatorAudioPlayer::m_UpdateAfterPlaying);
}

// Prefers a camera under this node's root over the main one, and searches again only when the
// cached one is gone.
Engine::Camera* MeshAnimatorAudioPlayer::Camera() {
    if (Engine::Camera* alive = m_Camera.Get())
        return alive;
    m_Camera = GetNode().Root().GetComponentInChildren<Engine::Camera>();
    if (!m_Camera)
        m_Camera = Engine::Camera::Main();
    return m_Camera.Get();
}

void MeshAnimatorAudioPlayer::OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) {
    PlayFrame(animator);
}

void MeshAnimatorAudioPlayer::OnMeshAnimatorPlay(KavoMesh::MeshAnimator& animator) {
    PlayFrame(animator);
}

float MeshAnimatorAudioPlayer::CalcVolume(KavoMesh::MeshAnimator& animator) {
    if (animator.IsVisible())
        return VISIBLE_VOLUME;
    Engine::Camera* camera = Camera();
    if (!camera)
        return 0.0f;
    // The view's edges are taken at the mesh's own depth, since a perspective view widens with
    // distance.
    float depth = animator.GetNode().Position().z - camera->GetNode().Position().z;
    Engine::Vector3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, depth});
    Engine::Vector3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, depth});
    Engine::Bounds bounds = animator.Bounds();
    Engine::Vector3 min = bounds.Min(), max = bounds.Max();
    float gap = 0;
    // The smaller distance belongs to the side the mesh left by. For a view from -5 to 5 and a
    // mesh from 6 to 8, the gap is 1; with a fade distance of 2 the volume is 0.75 - 0.5 = 0.25.
    // The vertical gap counts only when the mesh overlaps the view horizontally.
    if (min.x > high.x || max.x < low.x)
        gap = std::min(std::abs(min.x - high.x), std::abs(low.x - max.x));
    else if (min.y > high.y || max.y < low.y)
        gap = std::min(std::abs(min.y - high.y), std::abs(low.y - max.y));
    return VISIBLE_VOLUME - std::clamp(gap / FadeDistance(), 0.0f, 1.0f);
}

void MeshAnimatorAudioPlayer::PlayFrame(KavoMesh::MeshAnimator& animator) {
    KavoMesh::MeshAnimation* animation = animator.Animation();
    // A jump made while the animator is not playing stays silent.
    if (!animation || !animator.IsPlaying() || !Camera() || !animation->Frames())
        return;
    float volume = CalcVolume(animator);
    // A clip that would start unheard is not started at all, so it does not fade in if the mesh
    // enters the view later.
    if (volume <= 0.0f)
        return;
    const auto& frames = *animation->Frames();
    int index = animator.CurrentIndex();
    if (index < 0 || static_cast<size_t>(index) >= frames.size())
        return;
    KavoAudio::AudioManager* manager = KavoAudio::AudioManager::Instance();
    if (!manager)
        return;
    for (const auto& clip : frames[static_cast<size_t>(index)].m_AudioClips) {
        KavoAudio::AudioPlayer* player = manager->Play(clip, &GetNode());
        if (!player)
            continue;
        player->SetVolume(volume);
        // Without this the sound keeps its starting volume. The routine gets references it can
        // test, as either object may go away between frames.
        if (UpdateAfterPlaying())
            StartRoutine(FollowVolumeAsync(Engine::Ref<KavoMesh::MeshAnimator>(animator),
                                           Engine::Ref<KavoAudio::AudioPlayer>(player)));
    }
}

Engine::Routine MeshAnimatorAudioPlayer::FollowVolumeAsync(Engine::Ref<KavoMesh::MeshAnimator> animator,
                                                           Engine::Ref<KavoAudio::AudioPlayer> player) {
    // A pooled player may be lent to another sound once this one has completed: follow only until then.
    // Shared, since the routine may be stopped before the player completes.
    auto completed = std::make_shared<bool>(false);
    auto previous = player->PlaybackCompleteDelegate();
    player->SetPlaybackCompleteDelegate([completed, previous](KavoAudio::AudioPlayer* finished) {
        *completed = true;
        // The earlier delegate still runs, so whoever set it is told of the completion as before.
        if (previous)
            previous(finished);
    });
    while (true) {
        KavoMesh::MeshAnimator* mesh = animator.Get();
        KavoAudio::AudioPlayer* voice = player.Get();
        if (*completed || !mesh || !mesh->Animation() || !mesh->IsPlaying() || !voice || !voice->IsPlaying() ||
            !Camera())
            break;
        voice->SetVolume(CalcVolume(*mesh));
        co_await Engine::NextFrame();
    }
    // Puts the earlier delegate back only if this sound has not completed; after that the player
    // may carry another sound's delegate.
    if (!*completed)
        if (KavoAudio::AudioPlayer* voice = player.Get())
            voice->SetPlaybackCompleteDelegate(previous);
}

}  // namespace Pudlet::Audio
