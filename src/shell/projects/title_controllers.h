#pragma once

#include <memory>
#include <string>

#include "content/resources/scene_reference.h"
#include "foundation/touch/touch_area_observer.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "shell/scenes/intro_scene_controller.h"

namespace Engine {
class Material;
class MaterialPropertyBlock;
class MeshRenderer;
}  // namespace Engine

namespace KavoLocalization {
class Locale;
class LocalizedPrefabReference;
class LocalizedResourceReferenceLoaderRequest;
}  // namespace KavoLocalization

namespace KavoMesh {
class MeshAnimator;
class MeshAnimatorMultiplexer;
}  // namespace KavoMesh

namespace Quazel {

/// The title's name in the current language, faded in, and replaced when the language changes.
class LocalizedTitleText final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LocalizedTitleText>& schema);
    Engine::Node* CurrentText() const { return m_CurrentText.Get(); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void ClearText();
    void Instantiate(const std::shared_ptr<const Engine::Node>& source);
    void Fade();
    void WriteColour(Engine::MeshRenderer& renderer, const Engine::Color& colour);
    static Engine::Routine LoadAsync(
        Engine::Ref<LocalizedTitleText> self,
        std::shared_ptr<KavoLocalization::LocalizedResourceReferenceLoaderRequest> request);
    static Engine::Routine FadeAsync(Engine::Ref<LocalizedTitleText> self, Engine::Ref<Engine::MeshRenderer> renderer,
                                     Engine::Color start, Engine::Color end, float duration);

    std::shared_ptr<KavoLocalization::LocalizedPrefabReference> m_LocalizedTitleMap;
    std::shared_ptr<Engine::Material> m_Material;
    std::string m_ColorProperty;
    Engine::Color m_StartColor{1, 1, 1, 0};
    Engine::Color m_EndColor{1, 1, 1, 1};
    float m_FadeDuration = 0;  // in fixed steps' worth of seconds
    Engine::Ref<Engine::Node> m_CurrentText;
    Engine::RoutineHandle m_FadingProcess;
    Engine::RoutineHandle m_LoadingProcess;
    std::shared_ptr<Engine::MaterialPropertyBlock> m_MaterialPropertyBlock;
    Engine::Connection m_LocaleChange;
};

}  // namespace Quazel

/// A title animation that plays its intro clip once and then its looped clip.
class DobrinTitleController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DobrinTitleController>& schema);
    void OnStop(KavoMesh::MeshAnimator& animator);

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    KavoMesh::MeshAnimatorMultiplexer* Mux();
    Engine::Ref<KavoMesh::MeshAnimator> m_IntroClip;
    Engine::Ref<KavoMesh::MeshAnimator> m_LoopedClip;
    Engine::Ref<KavoMesh::MeshAnimatorMultiplexer> m_Mux;
};

namespace Vorbel::TitleScreen {

/// A title animation that plays its intro from the start, then its idle clip; a reaction plays the intro again.
class TitleScreenAnimationController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TitleScreenAnimationController>& schema);
    void Play_React();
    void Play_Idle();
    static Engine::Routine Coroutine_Play_Intro(Engine::Ref<TitleScreenAnimationController> self);

protected:
    void OnStart() override;

private:
    Engine::Ref<KavoMesh::MeshAnimatorMultiplexer> m_Multiplexer;
    Engine::Ref<KavoMesh::MeshAnimator> m_Animator_Intro;
    Engine::Ref<KavoMesh::MeshAnimator> m_Animator_Idle;
};

}  // namespace Vorbel::TitleScreen

namespace Zappet {

/// An intro that always goes on to its own title scene.
class IntroSceneController final : public KavoApp::IntroSceneController {
public:
    static void Describe(Engine::Schema<IntroSceneController>& schema);
    const KavoCore::Scenes::SceneReference& ChooseNextScene() const { return m_TitleScene; }

protected:
    void OnStart() override;

private:
    KavoCore::Scenes::SceneReference m_PromoScene;
    KavoCore::Scenes::SceneReference m_TitleScene;
};

}  // namespace Zappet

namespace KavoApp::Projects {

/// A title component with no behaviour of its own: its start step does nothing.
class InertTitleComponent : public Engine::Component {
public:
    static void Describe(Engine::Schema<InertTitleComponent>& schema);
};

}  // namespace KavoApp::Projects

namespace Branding::Caddow {

class BeginCachingExpressions final : public KavoApp::Projects::InertTitleComponent {
public:
    static void Describe(Engine::Schema<BeginCachingExpressions>& schema);
};

class DestroySkyInstance final : public KavoApp::Projects::InertTitleComponent {
public:
    static void Describe(Engine::Schema<DestroySkyInstance>& schema);
};

/// Hears its touch area and does nothing with it.
class LockScreenRotation final : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<LockScreenRotation>& schema);
    Engine::Node& Transform() const { return GetNode(); }
    void SetLock(bool locked) {}
    void OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}
};

}  // namespace Branding::Caddow

namespace Branding::Lurrow {

class PlatformAlign final : public KavoApp::Projects::InertTitleComponent {
public:
    static void Describe(Engine::Schema<PlatformAlign>& schema);
};

}  // namespace Branding::Lurrow

namespace KavoApp::Utils {

/// A base for components that adapt a camera's culling mask; nothing derives from it.
template <class T>
class CullingMaskAdaptor : public Engine::Component {
protected:
    CullingMaskAdaptor() = default;
};

}  // namespace KavoApp::Utils
