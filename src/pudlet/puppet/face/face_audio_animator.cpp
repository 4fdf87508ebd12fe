/*
 * Plays the sound cues of an expression frame by frame, with time counted in UpdatePlayback calls
 * instead of seconds. Playing in picks a voice, fades what still sounds and jumps to frame 0; each
 * later jump starts the cues of one frame. Started players go into m_PlayerVolumes with their cue
 * volume, which Unmute fades back to, and leave it on completion or when everything is faded out.
 */
#include "pudlet/puppet/face/face_audio_animator.h"

#include <algorithm>

#include "foundation/audio/audio_animation.h"
#include "foundation/audio/audio_player.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/face/face_part_animator.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(FaceAudioAnimator, "Pudlet.BabyPuppet.FaceAudioAnimator");

void FaceAudioAnimator::Describe(Engine::Schema<FaceAudioAnimator>& schema) {
    schema.Field("FadeDuration", &FaceAudioAnimator::FadeDuration);
}

void FaceAudioAnimator::SetAnimation(std::shared_ptr<KavoAudio::AudioAnimation> animation) {
    if (animation) {
        m_FramesBetweenJump = m_FramesUntilJump = UpdatesPerAnimationFrame(animation->FramesPerSecond());
        m_FramesTotalInverse = 1.0f / static_cast<float>(m_FramesBetweenJump * animation->FrameCount());
    }
    m_Animation = std::move(animation);
}

void FaceAudioAnimator::OnFaceExpressionWillPlayIn(FaceExpression& expression) {
    SetAnimation(expression.GetAudioAnimation());
    m_IsPlaying = m_Animation != nullptr;
    // Has to come before Jump: the other way round, the cues just started on frame 0 would be
    // faded out with the old ones.
    FadeAndStopAll();
    Jump(0);
}

void FaceAudioAnimator::OnFaceExpressionWillPlayOut(FaceExpression&) {
    m_IsPlaying = false;
    FadeAndStopAll();
}

void FaceAudioAnimator::UpdatePlayback() {
    if (!m_IsPlaying)
        return;
    // With three updates per animation frame, the first two calls stop here and the third moves
    // on.
    if (--m_FramesUntilJump > 0)
        return;
    // The last frame gets its full count of updates too before playing ends.
    if (m_CurrentIndex >= m_Animation->FrameCount() - 1)
        m_IsPlaying = false;
    else
        Jump(m_CurrentIndex + 1);
    m_FramesUntilJump = m_FramesBetweenJump;
}

void FaceAudioAnimator::Jump(int index) {
    if (!m_Animation)
        return;
    m_CurrentIndex = std::clamp(index, 0, m_Animation->FrameCount() - 1);
    for (const KavoAudio::AudioAnimationElement& element : m_Animation->ElementsAt(m_CurrentIndex))
        PlayElement(element);
}

void FaceAudioAnimator::PlayElement(const KavoAudio::AudioAnimationElement& element) {
    KavoAudio::AudioPlayer* player = KavoAudio::PlayAudioCue(element, GetNode());
    if (!player)
        return;
    Engine::Ref<FaceAudioAnimator> self(this);
    player->SetPlaybackCompleteDelegate([self](KavoAudio::AudioPlayer* finished) {
        if (FaceAudioAnimator* animator = self.Get())
            animator->Forget(finished);
    });
    if (m_IsMuted)
        player->SetVolume(0.0f);
    // The cue's own volume is kept even while muted, so that Unmute knows what to fade back to.
    m_PlayerVolumes.emplace_back(Engine::Ref<KavoAudio::AudioPlayer>(player), element.Volume);
}

void FaceAudioAnimator::Forget(KavoAudio::AudioPlayer* player) {
    std::erase_if(m_PlayerVolumes, [player](const auto& entry) { return entry.first.Get() == player; });
}

void FaceAudioAnimator::Mute() {
    m_IsMuted = true;
    for (auto& [player, volume] : m_PlayerVolumes)
        if (KavoAudio::AudioPlayer* alive = player.Get())
            alive->FadeVolume(alive->Volume(), 0.0f, FadeDuration, nullptr);
}

void FaceAudioAnimator::Unmute() {
    m_IsMuted = false;
    for (auto& [player, volume] : m_PlayerVolumes)
        if (KavoAudio::AudioPlayer* alive = player.Get())
            alive->FadeVolume(alive->Volume(), volume, FadeDuration, nullptr);
}

void FaceAudioAnimator::FadeAndStopAll() {
    // Emptying the member first means that a completion callback reaching Forget cannot erase from
    // the list being walked, and that a later Unmute cannot raise voices that are fading out.
    auto players = std::move(m_PlayerVolumes);
    m_PlayerVolumes.clear();
    for (auto& [player, volume] : players) {
        KavoAudio::AudioPlayer* alive = player.Get();
        if (!alive)
            continue;
        alive->FadeVolume(alive->Volume(), 0.0f, FadeDuration,
                          [](KavoAudio::AudioPlayer* faded) { faded->Source().SetLoop(false); });
    }
}

}  // namespace Pudlet::BabyPuppet
