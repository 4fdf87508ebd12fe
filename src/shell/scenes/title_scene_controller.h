/*
 * Declares a scene controller that ties scene transitions, web view events and a start button to
 * one music player. The transition overrides call the KavoBiz hooks, which pass the news to the
 * business facade and manage the web view subscriptions. The hooks and the music methods are
 * virtual, so a subclass can replace single steps.
 */
#pragma once

#include <memory>

#include "platform/scene/event.h"
#include "shell/scenes/base_scene_controller.h"

namespace Engine {
class AudioClip;
}

namespace KavoAudio {
class AudioPlayer;
}

namespace KavoTouch {
class Touch;
class TouchArea;
}  // namespace KavoTouch

namespace KavoMesh {
class MeshWarmUp;
}
namespace KavoApp::Content {
class ContentInfo;
}

namespace KavoApp {

class TitleSceneTouchAreaObserver;

/// The project's home scene: its music, the business module's tiles over it, and the start button that opens the
/// title's content through the project navigator.
class TitleSceneController : public BaseSceneController {
public:
    static void Describe(Engine::Schema<TitleSceneController>& schema);

    const std::shared_ptr<Engine::AudioClip>& Music() const { return m_Music; }
    void SetMusic(std::shared_ptr<Engine::AudioClip> music) { m_Music = std::move(music); }
    const std::shared_ptr<Content::ContentInfo>& ContentInfo() const { return m_ContentInfo; }
    void SetContentInfo(std::shared_ptr<Content::ContentInfo> content) { m_ContentInfo = std::move(content); }
    // Null until StartMusic has made a player.
    KavoAudio::AudioPlayer* MusicPlayer() const;
    /// The first active start button below the controller, cached.
    TitleSceneTouchAreaObserver* StartButton();

    void OnSceneWillTransitionOut(KavoNavigation::SceneController* sceneController,
                                  KavoNavigation::SceneTransition* transition) override;
    void OnSceneDidTransitionOut(KavoNavigation::SceneController* sceneController,
                                 KavoNavigation::SceneTransition* transition) override;
    void OnSceneWillTransitionIn(KavoNavigation::SceneController* sceneController,
                                 KavoNavigation::SceneTransition* transition) override;
    void OnSceneDidTransitionIn(KavoNavigation::SceneController* sceneController,
                                KavoNavigation::SceneTransition* transition) override;

    // The two web view handlers run only while the subscriptions made in KavoBizWillAppear exist;
    // an override of that method has to keep them.
    virtual void OnWebViewWillAppear();
    virtual void OnWebViewDidDisappear();
    virtual void KavoBizWillAppear(bool animated);
    virtual void KavoBizDidAppear(bool animated);
    // Called from the start button with true, whereas the other three hooks follow the scene
    // transitions.
    virtual void KavoBizWillDisappear(bool animated);
    virtual void KavoBizDidDisappear(bool animated);
    virtual void OnTouchStartButton(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch);
    virtual void StartMusic();
    virtual void StopMusic();
    // Asynchronous: on return the fade has only begun, and the navigation is still to come.
    virtual void StopMusicAndNavigateToNextScene();
    void OnWillBeDestroyed() override;

protected:
    /// Starts decoding the babies' frames while the scene waits behind the intro, and keeps them while it lives.
    void OnWake() override;
    void OnStart() override;

private:
    // Static, with the controller passed as a reference, because the routine is suspended for a
    // frame and must be able to notice that the controller has gone.
    static Engine::Routine StartMusicNextFrameAsync(Engine::Ref<TitleSceneController> self);
    void OnMusicFadedOut();
    void UnsubscribeWebView();

    std::shared_ptr<Engine::AudioClip> m_Music;
    Engine::Ref<Engine::Component> m_VersionDisplay;
    Engine::Ref<TitleSceneTouchAreaObserver> m_StartButton;
    // What the start button opens first; when null, the button leads to the next scene.
    std::shared_ptr<Content::ContentInfo> m_ContentInfo;
    Engine::Ref<KavoAudio::AudioPlayer> m_MusicPlayer;
    // Both connections are set in KavoBizWillAppear and emptied in UnsubscribeWebView; an empty
    // one means not subscribed.
    Engine::Connection m_WebViewWillAppear;
    Engine::Connection m_WebViewDidDisappear;
    std::shared_ptr<KavoMesh::MeshWarmUp> m_WarmUp;
};

}  // namespace KavoApp
