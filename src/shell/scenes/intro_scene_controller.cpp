/*
 * Plays a mesh animation, starts a sound when it reaches a chosen frame and moves to the next
 * scene when it stops. OnStart puts an observer on the animator's node: its play and jump
 * callbacks compare the current index with the brand frame, and its stop callback starts a routine
 * that keeps asking to navigate. A touch asks for the same navigation at once.
 */
#include "shell/scenes/intro_scene_controller.h"

#include <algorithm>

#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_observer.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoApp {

ENGINE_REGISTER(IntroSceneController, "KavoApp.IntroSceneController");

void IntroSceneController::Describe(Engine::Schema<IntroSceneController>& schema) {
    schema.Base<BaseSceneController>();
    schema.Field("m_BrandAudio", &IntroSceneController::m_BrandAudio);
    schema.Field("m_BrandAudioFrame", &IntroSceneController::m_BrandAudioFrame);
    schema.Field("m_IntroAnimator", &IntroSceneController::m_IntroAnimator);
}

KavoMesh::MeshAnimator* IntroSceneController::IntroAnimator() const {
    return m_IntroAnimator.Get();
}

void IntroSceneController::SetIntroAnimator(KavoMesh::MeshAnimator* animator) {
    m_IntroAnimator = animator;
}

KavoAudio::AudioPlayer* IntroSceneController::BrandAudioPlayer() const {
    return m_BrandAudioPlayer.Get();
}

void IntroSceneController::SetBrandAudioFrame(int frame) {
    // The upper bound comes from the animator, so assign that first: with a last index of 48, 60
    // becomes 48 and -3 becomes 0, but without an animator 60 becomes 0.
    int last = m_IntroAnimator ? m_IntroAnimator->LastIndex() : 0;
    m_BrandAudioFrame = std::clamp(frame, 0, last);
}

void IntroSceneController::Reset() {
    BaseSceneController::Reset();
    m_IntroAnimator = GetNode().GetComponentInChildren<KavoMesh::MeshAnimator>(true);
    NextSceneName = "Title";
}

void IntroSceneController::OnStart() {
    Engine::Log::Info("this.NextScene.Guid: {0}", NextScene.Guid().value_or(""));
    BaseSceneController::OnStart();
    KavoMesh::MeshAnimator* animator = m_IntroAnimator.Get();
    if (!animator)
        return;
    auto& observer = animator->GetNode().AddComponent<KavoMesh::MeshAnimatorObserver>();
    Engine::Ref<IntroSceneController> self(this);
    auto atBrandFrame = [self](KavoMesh::MeshAnimator& played) {
        IntroSceneController* intro = self.Get();
        // The test is for equality, so the sound starts on exactly this index and not on a later
        // one.
        if (intro && played.CurrentIndex() == intro->m_BrandAudioFrame)
            intro->StartBrandAudio();
    };
    observer.SetPlayDelegate(atBrandFrame);
    observer.SetJumpDelegate(atBrandFrame);
    observer.SetStopDelegate([self](KavoMesh::MeshAnimator&) {
        if (IntroSceneController* intro = self.Get())
            intro->StartRoutine(NavigateToNextSceneAsync(self));
    });
    // Playing comes last, when the delegates are in place, so that no callback it triggers is
    // missed; the default brand frame is 0, the very start.
    animator->Play();
}

void IntroSceneController::StartBrandAudio() {
    KavoAudio::AudioManager* audio = KavoAudio::AudioManager::Instance();
    // A player that is still referenced blocks a second start, for example when a jump lands on
    // the brand frame again.
    if (m_BrandAudioPlayer || !audio)
        return;
    Engine::Node& node = Engine::Node::Create("BrandAudio", &GetNode());
    m_BrandAudioPlayer = audio->Play(m_BrandAudio, &node);
}

Engine::Routine IntroSceneController::NavigateToNextSceneAsync(Engine::Ref<IntroSceneController> self) {
    // Asks once per frame until the navigation is accepted, and ends quietly if the controller has
    // gone.
    while (self && !self->NavigateToNextScene())
        co_await Engine::NextFrame();
}

bool IntroSceneController::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>&) {
    // A refused navigation leaves the touches registered, so a later touch can try again.
    if (NavigateToNextScene()) {
        DeregisterTouches();
        FadeMasterVolumeOut();
    }
    return false;
}

}  // namespace KavoApp
