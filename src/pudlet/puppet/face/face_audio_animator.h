#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/puppet_observers.h"

namespace KavoAudio {
class AudioAnimation;
class AudioPlayer;
struct AudioAnimationElement;
}  // namespace KavoAudio

namespace Pudlet::BabyPuppet {

/// The face's voice: plays the voice of the expression that is playing in, counting updates in step with the
/// face parts, so that cues stay on the frames they were written for. Can mute and unmute with a fade.
class FaceAudioAnimator final : public Engine::Component, public IFaceAnimatorObserver {
public:
    static void Describe(Engine::Schema<FaceAudioAnimator>& schema);

    float FadeDuration = 0.25f;  // seconds of every fade

    KavoAudio::AudioAnimation* Animation() const { return m_Animation.get(); }
    void SetAnimation(std::shared_ptr<KavoAudio::AudioAnimation> animation);
    int CurrentIndex() const { return m_CurrentIndex; }
    bool IsMuted() const { return m_IsMuted; }
    bool IsPlaying() const { return m_IsPlaying; }
    int FramesBetweenJump() const { return m_FramesBetweenJump; }
    int FramesUntilJump() const { return m_FramesUntilJump; }
    /// The voices still sounding, each with the volume its cue asked for.
    size_t LivePlayerCount() const { return m_PlayerVolumes.size(); }

    void OnFaceExpressionWillPlayOut(FaceExpression& expression) override;
    void OnFaceExpressionWillPlayIn(FaceExpression& expression) override;
    void OnFaceExpressionDidFinishIn(FaceExpression& expression) override {}

    void UpdatePlayback();
    void ApplyUpdate() { UpdatePlayback(); }
    void Mute();
    void Unmute();
    void FadeAndStopAll();
    void Jump(int index);
    void PlayElement(const KavoAudio::AudioAnimationElement& element);

private:
    void Forget(KavoAudio::AudioPlayer* player);

    std::shared_ptr<KavoAudio::AudioAnimation> m_Animation;
    int m_CurrentIndex = 0;
    bool m_IsMuted = false;
    bool m_IsPlaying = false;
    int m_FramesBetweenJump = 1;
    int m_FramesUntilJump = 1;
    float m_FramesTotalInverse = 0;
    std::vector<std::pair<Engine::Ref<KavoAudio::AudioPlayer>, float>> m_PlayerVolumes;
};

}  // namespace Pudlet::BabyPuppet
