/*
 * Plays sound cues in step with a mesh animation: on a jump, the observer looks up the cues stored
 * for the animator's current index and starts a player for each. MeshAudioAnimator draws an audio
 * animation from its list on play and holds it in m_Animation for the jumps that follow, while
 * MeshAnimatorAudioPlayer works from a single assigned one. Both start their cues through the same
 * local helper, with their own node as the parent. The macro uses at the end define and register
 * the projects' named types, which add no fields to their family.
 */
#include "shell/projects/title_sounds.h"

#include "animation/mesh/mesh_animator.h"
#include "foundation/audio/audio_animation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoApp::Projects {

ENGINE_REGISTER(MeshAudioAnimator, "KavoApp.Projects.MeshAudioAnimator");
ENGINE_REGISTER(MeshAnimatorAudioPlayer, "KavoApp.Projects.MeshAnimatorAudioPlayer");

namespace {

// Returns null when there is no audio manager or when it gives back no player, so a caller must be
// ready for a cue that makes no sound. Loop, pitch and volume are set on the source afterwards,
// because the manager's call takes just the clip and the parent.
KavoAudio::AudioPlayer* Play(const KavoAudio::AudioAnimationElement& cue, Engine::Node& parent) {
    KavoAudio::AudioManager* audio = KavoAudio::AudioManager::Instance();
    KavoAudio::AudioPlayer* player = audio ? audio->Play(cue.AudioClip, &parent) : nullptr;
    if (player) {
        player->Source().SetLoop(cue.IsLoop);
        player->Source().SetPitch(cue.Pitch);
        player->Source().SetVolume(cue.Volume);
    }
    return player;
}

}  // namespace

void MeshAudioAnimator::Describe(Engine::Schema<MeshAudioAnimator>& schema) {
    schema.Field("m_AudioAnimations", &MeshAudioAnimator::m_AudioAnimations);
    schema.Field("m_StopAudioWithAnimation", &MeshAudioAnimator::m_StopAudioWithAnimation);
}

// Leaves m_Animation alone, so a running animation keeps the cues it picked until the next play. A
// new list of the same size also carries on with the old index sequence, whose indices are still
// in range.
void MeshAudioAnimator::SetAudioAnimations(std::vector<std::shared_ptr<KavoAudio::AudioAnimation>> animations) {
    m_AudioAnimations = std::move(animations);
}

// Example: a list that grew from 3 to 5 entries meets a stored count of 3, so a sequence for 5 is
// made and the count becomes 5. The empty list is ruled out by GetNextAudioAnimation() before it
// asks for an index.
KavoUtils::RandomArrayIndex& MeshAudioAnimator::RandomIndex() {
    // Made again when the list has changed size, so that it never names an entry the list no longer has.
    if (!m_RandomIndex || m_RandomIndexCount != m_AudioAnimations.size()) {
        m_RandomIndex.emplace(static_cast<int>(m_AudioAnimations.size()));
        m_RandomIndexCount = m_AudioAnimations.size();
    }
    return *m_RandomIndex;
}

std::shared_ptr<KavoAudio::AudioAnimation> MeshAudioAnimator::GetNextAudioAnimation() {
    if (m_AudioAnimations.empty())
        return nullptr;
    return m_AudioAnimations[static_cast<size_t>(RandomIndex().Advance())];
}

void MeshAudioAnimator::OnMeshAnimatorPlay(KavoMesh::MeshAnimator& animator) {
    // The pick must come before the jump call, which reads m_Animation and plays the cues of the
    // frame the animation starts on. An empty list gives null here, which also drops the previous
    // pick and keeps the jumps silent.
    m_Animation = GetNextAudioAnimation();
    OnMeshAnimatorJump(animator);
}

void MeshAudioAnimator::OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) {
    if (!animator.IsPlaying() || !m_Animation)
        return;
    for (const KavoAudio::AudioAnimationElement& cue : m_Animation->ElementsAt(animator.CurrentIndex()))
        PlayElement(cue);
}

void MeshAudioAnimator::PlayElement(const KavoAudio::AudioAnimationElement& element) {
    Play(element, GetNode());
}

void MeshAudioAnimator::OnMeshAnimatorStop(KavoMesh::MeshAnimator&) {
    if (!m_StopAudioWithAnimation)
        return;
    // Searches the node's children instead of keeping a list of started players, so players that
    // something else put there are stopped too.
    for (KavoAudio::AudioPlayer* player : GetNode().GetComponentsInChildren<KavoAudio::AudioPlayer>())
        player->Source().Stop();
}

void MeshAnimatorAudioPlayer::Describe(Engine::Schema<MeshAnimatorAudioPlayer>& schema) {
    schema.Field("m_AudioAnimation", &MeshAnimatorAudioPlayer::m_AudioAnimation);
}

void MeshAnimatorAudioPlayer::SetAudioAnimation(std::shared_ptr<KavoAudio::AudioAnimation> animation) {
    m_AudioAnimation = std::move(animation);
}

void MeshAnimatorAudioPlayer::OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) {
    if (!animator.Animation() || !animator.IsPlaying() || !m_AudioAnimation)
        return;
    for (const KavoAudio::AudioAnimationElement& cue : m_AudioAnimation->ElementsAt(animator.CurrentIndex()))
        PlayElement(cue);
}

KavoAudio::AudioPlayer* MeshAnimatorAudioPlayer::PlayElement(const KavoAudio::AudioAnimationElement& element) {
    return Play(element, GetNode());
}

}  // namespace KavoApp::Projects

// The family is named from the global namespace because the project type often has the same short
// name. The last line has no semicolon, so each use supplies its own.
#define KAVO_REGISTER_TITLE_SOUND(Namespace, Name, Family, FullName) \
    void Namespace::Name::Describe(Engine::Schema<Name>& schema) {   \
        schema.Base<::KavoApp::Projects::Family>();                  \
    }                                                                \
    ENGINE_REGISTER(Namespace::Name, FullName)

// Each use needs a matching KAVO_TITLE_SOUND in the header, since it defines the Describe()
// declared there.
KAVO_REGISTER_TITLE_SOUND(Branding::Lumbo::MeshAudio, MeshAudioAnimator, MeshAudioAnimator,
                          "Branding.Lumbo.MeshAudio.MeshAudioAnimator");
KAVO_REGISTER_TITLE_SOUND(Branding::Ombly, MeshAudioAnimator, MeshAudioAnimator, "Branding.Ombly.MeshAudioAnimator");
KAVO_REGISTER_TITLE_SOUND(Branding::Vorbel, MeshAudioAnimator, MeshAudioAnimator, "Branding.Vorbel.MeshAudioAnimator");
KAVO_REGISTER_TITLE_SOUND(Branding::Zindle, MeshAudioAnimator, MeshAudioAnimator, "Branding.Zindle.MeshAudioAnimator");
KAVO_REGISTER_TITLE_SOUND(Branding::Yarrup, MeshAudioAnimator, MeshAudioAnimator, "Branding.Yarrup.MeshAudioAnimator");
KAVO_REGISTER_TITLE_SOUND(Quellip::MeshAudio, MeshAudioAnimator, MeshAudioAnimator,
                          "Quellip.MeshAudio.MeshAudioAnimator");
KAVO_REGISTER_TITLE_SOUND(Quazel, MeshAudioAnimator, MeshAudioAnimator, "Quazel.MeshAudioAnimator");
KAVO_REGISTER_TITLE_SOUND(Dobrin::MeshAudio, MeshAudioAnimator, MeshAudioAnimator,
                          "Dobrin.MeshAudio.MeshAudioAnimator");
KAVO_REGISTER_TITLE_SOUND(Branding::Caddow, MeshAnimatorAudioPlayer, MeshAnimatorAudioPlayer,
                          "Branding.Caddow.MeshAnimatorAudioPlayer");
