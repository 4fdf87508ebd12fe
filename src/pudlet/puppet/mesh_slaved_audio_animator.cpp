/*
 * Turns mesh animation frames into sound. A play or jump notice leads to the cues stored for the
 * animator's current index, each cue starts a player, and running players are held in one list
 * until their completion callback removes them. With no CurrentAudio, nothing is played.
 */
#include "pudlet/puppet/mesh_slaved_audio_animator.h"

#include <algorithm>

#include "animation/mesh/mesh_animator.h"
#include "foundation/audio/audio_animation.h"
#include "foundation/audio/audio_player.h"
#include "platform/scene/node.h"

namespace Pudlet::Utils {

ENGINE_REGISTER(MeshSlavedAudioAnimator, "Pudlet.Utils.MeshSlavedAudioAnimator");

void MeshSlavedAudioAnimator::Describe(Engine::Schema<MeshSlavedAudioAnimator>& schema) {
    schema.Field("CurrentAudio", &MeshSlavedAudioAnimator::CurrentAudio);
}

void MeshSlavedAudioAnimator::OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) {
    // A jump while the animator is stopped stays silent.
    if (CurrentAudio && animator.IsPlaying())
        PlayElementsAtIndex(animator.CurrentIndex());
}

void MeshSlavedAudioAnimator::OnMeshAnimatorPlay(KavoMesh::MeshAnimator& animator) {
    MeshAnimator = &animator;
    OnMeshAnimatorJump(animator);
}

void MeshSlavedAudioAnimator::PlayElementsAtIndex(int index) {
    if (!CurrentAudio)
        return;
    for (const KavoAudio::AudioAnimationElement& element : CurrentAudio->ElementsAt(index))
        PlayElement(element);
}

void MeshSlavedAudioAnimator::PlayElement(const KavoAudio::AudioAnimationElement& element) {
    KavoAudio::AudioPlayer* player = KavoAudio::PlayAudioCue(element, GetNode());
    if (!player)
        return;
    // The callback holds a reference it can test, not a bare this, so a sound that outlasts the
    // component finishes without touching it.
    Engine::Ref<MeshSlavedAudioAnimator> self(this);
    player->SetPlaybackCompleteDelegate([self](KavoAudio::AudioPlayer* finished) {
        if (MeshSlavedAudioAnimator* alive = self.Get())
            alive->OnPlaybackComplete(finished);
    });
    OnPlaybackStart(*player);
}

void MeshSlavedAudioAnimator::OnPlaybackStart(KavoAudio::AudioPlayer& player) {
    m_AudioPlayers.emplace_back(&player);
}

void MeshSlavedAudioAnimator::OnPlaybackComplete(KavoAudio::AudioPlayer* player) {
    std::erase_if(m_AudioPlayers, [player](const Engine::Ref<KavoAudio::AudioPlayer>& entry) {
        // Entries whose player is already gone are swept out too.
        return !entry || entry.Get() == player;
    });
}

}  // namespace Pudlet::Utils
