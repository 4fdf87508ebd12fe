/*
 * Runs the title scene by turning scene transitions into calls to the business facade and into
 * music starts and stops. A transition in subscribes to the web view events and starts the music
 * one frame later; a web view then stops the music while it shows and restarts it afterwards. The
 * start button locks the touch areas and fades the volume, and the fade's callback opens the
 * content or the next scene. One music player, made on the first start, is shared by all these
 * paths.
 */
#include "shell/scenes/title_scene_controller.h"

#include "animation/mesh/mesh_animation_source.h"
#include "animation/mesh/mesh_animation_warmer.h"
#include "business/facade.h"
#include "business/native/version_display_util.h"
#include "content/navigation/scene_navigator.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "foundation/behaviours/bounce_scale_behaviour.h"
#include "foundation/behaviours/pulse_scale_behaviour.h"
#include "foundation/touch/touch_area.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "shell/content/content_info.h"
#include "shell/project/project_navigator.h"
#include "shell/scenes/title_scene_touch_area_observer.h"

namespace KavoApp {

ENGINE_REGISTER(TitleSceneController, "KavoApp.TitleSceneController");

void TitleSceneController::Describe(Engine::Schema<TitleSceneController>& schema) {
    schema.Base<BaseSceneController>();
    schema.Field("m_Music", &TitleSceneController::m_Music);
    schema.Field("m_ContentInfo", &TitleSceneController::m_ContentInfo);
}

KavoAudio::AudioPlayer* TitleSceneController::MusicPlayer() const {
    return m_MusicPlayer.Get();
}

TitleSceneTouchAreaObserver* TitleSceneController::StartButton() {
    // Only a found button is cached: while there is none, each call searches the children again.
    if (m_StartButton)
        return m_StartButton.Get();
    for (auto* button : GetNode().GetComponentsInChildren<TitleSceneTouchAreaObserver>()) {
        if (button->ButtonType() == TitleSceneTouchAreaObserver::ButtonTypes::Start) {
            m_StartButton = button;
            break;
        }
    }
    return m_StartButton.Get();
}

// Transitions

void TitleSceneController::OnSceneWillTransitionOut(KavoNavigation::SceneController*,
                                                    KavoNavigation::SceneTransition*) {}

void TitleSceneController::OnSceneDidTransitionOut(KavoNavigation::SceneController*,
                                                   KavoNavigation::SceneTransition* transition) {
    // Here and in the transitions in, a null transition is reported to the business module as not
    // animated.
    KavoBizDidDisappear(transition != nullptr);
}

void TitleSceneController::OnSceneWillTransitionIn(KavoNavigation::SceneController*,
                                                   KavoNavigation::SceneTransition* transition) {
    KavoBizWillAppear(transition != nullptr);
    // The music waits for the next frame, after the business module has heard that the scene will
    // appear.
    StartRoutine(StartMusicNextFrameAsync(Engine::Ref<TitleSceneController>(this)));
}

void TitleSceneController::OnSceneDidTransitionIn(KavoNavigation::SceneController*,
                                                  KavoNavigation::SceneTransition* transition) {
    KavoBizDidAppear(transition != nullptr);
}

Engine::Routine TitleSceneController::StartMusicNextFrameAsync(Engine::Ref<TitleSceneController> self) {
    co_await Engine::NextFrame();
    // The controller may be gone after the wait, so the reference is checked before use.
    if (self)
        self->StartMusic();
}

void TitleSceneController::OnWake() {
    BaseSceneController::OnWake();
    std::vector<std::shared_ptr<KavoMesh::MeshAnimation>> animations;
    for (auto* source : GetNode().GetComponentsInChildren<KavoMesh::MeshAnimationSource>(true))
        if (source->Animation())
            animations.push_back(source->Animation());
    // Without animations the warmer is not even asked for, and m_WarmUp stays empty.
    auto* warmer = animations.empty() ? nullptr : KavoMesh::MeshAnimationWarmer::Instance();
    if (warmer)
        m_WarmUp = warmer->WarmUp(animations);
}

void TitleSceneController::OnStart() {
    BaseSceneController::OnStart();
    auto* display = GetNode().GetComponent<KavoBiz::VersionDisplayUtil>();
    // A display already on the node is reused, so a second one is never added beside it.
    m_VersionDisplay = display ? display : &GetNode().AddComponent<KavoBiz::VersionDisplayUtil>();
}

// The business module

void TitleSceneController::UnsubscribeWebView() {
    // The exchange empties the member as it hands the connection over, so a repeated call removes
    // nothing twice. That lets the appear, disappear and destroy paths all call this in any order.
    if (m_WebViewWillAppear)
        KavoBiz::Facade::RemoveOnWebViewWillAppear(std::exchange(m_WebViewWillAppear, {}));
    if (m_WebViewDidDisappear)
        KavoBiz::Facade::RemoveOnWebViewDidDisappear(std::exchange(m_WebViewDidDisappear, {}));
}

void TitleSceneController::KavoBizWillAppear(bool animated) {
    KavoBiz::Facade::OnSceneWillAppear(animated);
    // Removed and added again, so that each handler is subscribed exactly once.
    UnsubscribeWebView();
    // The handlers capture a reference instead of a bare pointer and do nothing once it is empty.
    Engine::Ref<TitleSceneController> self(this);
    m_WebViewWillAppear = KavoBiz::Facade::AddOnWebViewWillAppear([self]() {
        if (TitleSceneController* title = self.Get())
            title->OnWebViewWillAppear();
    });
    m_WebViewDidDisappear = KavoBiz::Facade::AddOnWebViewDidDisappear([self]() {
        if (TitleSceneController* title = self.Get())
            title->OnWebViewDidDisappear();
    });
}

void TitleSceneController::KavoBizDidAppear(bool animated) {
    KavoBiz::Facade::OnSceneDidAppear(animated);
}

void TitleSceneController::KavoBizWillDisappear(bool animated) {
    KavoBiz::Facade::OnSceneWillDisappear(animated);
}

void TitleSceneController::KavoBizDidDisappear(bool animated) {
    KavoBiz::Facade::OnSceneDidDisappear(animated);
    UnsubscribeWebView();
}

void TitleSceneController::OnWillBeDestroyed() {
    // Covers a controller that is destroyed without a transition out, which would otherwise leave
    // its handlers subscribed.
    UnsubscribeWebView();
    BaseSceneController::OnWillBeDestroyed();
}

void TitleSceneController::OnWebViewWillAppear() {
    StopMusic();
}

void TitleSceneController::OnWebViewDidDisappear() {
    StartMusic();
}

// Music

void TitleSceneController::StartMusic() {
    // Without a clip the method ends before the fade in, so the master volume is left as it is.
    if (!m_Music)
        return;
    KavoAudio::AudioManager* audio = KavoAudio::AudioManager::Instance();
    // The player is made once, on a child node, and reused by later calls while the reference
    // holds; without an audio manager none is made.
    if (!m_MusicPlayer && audio) {
        Engine::Node& node = Engine::Node::Create("TitleMusic", &GetNode());
        KavoAudio::AudioPlayer* player = audio->Play(m_Music, &node);
        m_MusicPlayer = player;
        if (player) {
            // This class stops and replays the same player, so it must not be pooled in between.
            player->SetDontPool(true);
            player->Source().SetLoop(true);
        }
    }
    // Needed for a reused player, which StopMusic or the end of a fade has stopped.
    if (KavoAudio::AudioPlayer* player = m_MusicPlayer.Get())
        player->Play();
    // StopMusic leaves the volume at 0, so without this fade the restarted music would stay
    // silent.
    FadeMasterVolumeIn();
}

void TitleSceneController::StopMusic() {
    KavoAudio::AudioManager* audio = KavoAudio::AudioManager::Instance();
    KavoAudio::AudioPlayer* player = m_MusicPlayer.Get();
    if (!audio || !player)
        return;
    player->Stop();
    // Silences the master volume and not just this player; the next StartMusic brings it back up.
    // If there is no player, the method has returned and the volume is untouched.
    audio->SetVolume(0);
    // Rewinds, so that the next start plays the clip from its beginning.
    player->Source().SetTime(0);
}

// The start button

void TitleSceneController::OnTouchStartButton(KavoTouch::TouchArea& touchArea,
                                              const std::shared_ptr<KavoTouch::Touch>&) {
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    // A touch that comes before the navigator is ready changes nothing, so the button can be
    // touched again.
    if (!navigator || !navigator->IsReady())
        return;
    // The business module is told here, at the touch, because OnSceneWillTransitionOut does
    // nothing; the matching OnSceneDidDisappear follows when the transition out ends.
    KavoBizWillDisappear(true);
    // Every touch area found is switched off, so a second touch during the fade can't start
    // another exit.
    for (auto* area : GetNode().GetComponentsInChildren<KavoTouch::TouchArea>())
        area->SetEnabled(false);
    Engine::Node& button = touchArea.GetNode();
    // The pulse is turned off before the bounce is triggered, so the two scale effects don't run
    // on the button together.
    if (auto* pulse = button.GetComponent<KavoUtils::PulseScaleBehaviour>())
        pulse->SetEnabled(false);
    if (auto* bounce = button.GetComponent<KavoUtils::BounceScaleBehaviour>()) {
        bounce->SetEnabled(true);
        bounce->Trigger();
    }
    StopMusicAndNavigateToNextScene();
}

void TitleSceneController::StopMusicAndNavigateToNextScene() {
    KavoAudio::AudioManager* audio = KavoAudio::AudioManager::Instance();
    if (!audio)
        return;
    Engine::Ref<TitleSceneController> self(this);
    // Returns at once; leaving the scene goes on in OnMusicFadedOut, half a second later, when the
    // fade calls back.
    audio->FadeVolume(-1.0f, 0.0f, 0.5f, [self](KavoAudio::AudioPlayer*) {
        if (TitleSceneController* title = self.Get())
            title->OnMusicFadedOut();
    });
}

void TitleSceneController::OnMusicFadedOut() {
    // The player stops before the volume returns to 1, or the music would be heard again at full
    // volume. The volume is restored so that the next scene isn't silent.
    if (KavoAudio::AudioPlayer* player = m_MusicPlayer.Get())
        player->Stop();
    if (KavoAudio::AudioManager* audio = KavoAudio::AudioManager::Instance())
        audio->SetVolume(1);
    Project::ProjectNavigator* navigator = Project::ProjectNavigator::Instance();
    // The content has priority. The next scene is used when there is no project navigator, no
    // content, or the navigator declines it; the return keeps both navigations from being started.
    if (navigator && m_ContentInfo && navigator->CanNavigateToContent(m_ContentInfo, false)) {
        navigator->NavigateToContent(m_ContentInfo, false);
        return;
    }
    NavigateToNextScene();
}

}  // namespace KavoApp
