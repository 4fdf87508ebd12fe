/*
 * Runs title screens that need more than a simple effect. LocalizedTitleText loads a title for the
 * current language, clones it under its node and fades it in, starting over when the locale
 * changes. Two animation controllers play an intro and then a lasting clip through a multiplexer,
 * one by a stop delegate and the other by polling in a routine. Routines and callbacks hold a Ref
 * to their component and test it before use, since they can outlive it. The remaining types set
 * the next scene or only supply registered names without behaviour.
 */
#include "shell/projects/title_controllers.h"

#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "animation/mesh/mesh_animator_observer.h"
#include "content/localization/locale.h"
#include "content/localization/localized_resource_reference.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/material_properties.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

ENGINE_REGISTER(Quazel::LocalizedTitleText, "Quazel.LocalizedTitleText");
ENGINE_REGISTER(DobrinTitleController, "DobrinTitleController");
ENGINE_REGISTER(Vorbel::TitleScreen::TitleScreenAnimationController,
                "Vorbel.TitleScreen.TitleScreenAnimationController");
ENGINE_REGISTER(Zappet::IntroSceneController, "Zappet.IntroSceneController");
ENGINE_REGISTER(KavoApp::Projects::InertTitleComponent, "KavoApp.Projects.InertTitleComponent");
ENGINE_REGISTER(Branding::Caddow::BeginCachingExpressions, "Branding.Caddow.BeginCachingExpressions");
ENGINE_REGISTER(Branding::Caddow::DestroySkyInstance, "Branding.Caddow.DestroySkyInstance");
ENGINE_REGISTER(Branding::Caddow::LockScreenRotation, "Branding.Caddow.LockScreenRotation");
ENGINE_REGISTER(Branding::Lurrow::PlatformAlign, "Branding.Lurrow.PlatformAlign");

namespace {

constexpr float SAME_COLOUR = 1e-10f;  // squared distance under which two colours are one

// All four channels count, alpha included: the default fade colours differ in alpha alone, 0
// against 1, and are a distance of 1 apart.
float Distance2(const Engine::Color& a, const Engine::Color& b) {
    Engine::Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a;
}

}  // namespace

namespace Quazel {

void LocalizedTitleText::Describe(Engine::Schema<LocalizedTitleText>& schema) {
    schema.Field("m_LocalizedTitleMap", &LocalizedTitleText::m_LocalizedTitleMap);
    schema.Field("m_Material", &LocalizedTitleText::m_Material);
    schema.Field("m_ColorProperty", &LocalizedTitleText::m_ColorProperty);
    schema.Field("m_StartColor", &LocalizedTitleText::m_StartColor);
    schema.Field("m_EndColor", &LocalizedTitleText::m_EndColor);
    schema.Field("m_FadeDuration", &LocalizedTitleText::m_FadeDuration);
}

// The block has to exist before the first Fade, which dereferences it to read the renderer's
// properties.
void LocalizedTitleText::OnWake() {
    m_MaterialPropertyBlock = std::make_shared<Engine::MaterialPropertyBlock>();
}

void LocalizedTitleText::OnEnable() {
    auto& changes = KavoLocalization::Locale::OnLocaleDidChange();
    // Dropping any earlier connection first keeps a repeated enable from subscribing twice. The
    // Refresh at the end is needed as well, because the language may have changed while the
    // component was disabled and not listening.
    changes.Unsubscribe(m_LocaleChange);
    Engine::Ref<LocalizedTitleText> self(this);
    m_LocaleChange = changes.Subscribe(this, [self](const KavoLocalization::Locale&, const KavoLocalization::Locale&) {
        if (self)
            self->Refresh();
    });
    Refresh();
}

void LocalizedTitleText::OnDisable() {
    KavoLocalization::Locale::OnLocaleDidChange().Unsubscribe(m_LocaleChange);
    m_LocaleChange = {};
}

// Stopping the load in progress keeps a slow load for the previous language from adding its title
// later. The old text goes before the new load ends, so no title shows in between; without a map
// the present text stays.
void LocalizedTitleText::Refresh() {
    if (m_LoadingProcess)
        StopRoutine(std::exchange(m_LoadingProcess, {}));
    if (!m_LocalizedTitleMap)
        return;
    ClearText();
    m_LoadingProcess = StartRoutine(LoadAsync(Engine::Ref<LocalizedTitleText>(this), m_LocalizedTitleMap->LoadAsync()));
}

void LocalizedTitleText::ClearText() {
    if (Engine::Node* text = m_CurrentText.Get())
        Engine::Node::DestroyImmediate(*text);
    m_CurrentText = nullptr;
}

// Static, with a Ref in place of this, because the component may be gone when the request
// finishes. The shared pointer keeps the request alive until its template has been read.
Engine::Routine LocalizedTitleText::LoadAsync(
    Engine::Ref<LocalizedTitleText> self,
    std::shared_ptr<KavoLocalization::LocalizedResourceReferenceLoaderRequest> request) {
    co_await request;
    if (!self)
        co_return;
    // Cleared once the load is over, so that a later Refresh does not try to stop a finished
    // routine.
    self->m_LoadingProcess = {};
    self->Instantiate(request->Template());
}

void LocalizedTitleText::Instantiate(const std::shared_ptr<const Engine::Node>& source) {
    if (!source)
        return;
    Engine::Node& clone = Engine::Node::Clone(*source, &GetNode(), false);
    clone.SetName(source->Name());
    m_CurrentText = &clone;
    Fade();
}

void LocalizedTitleText::Fade() {
    // A fade still running for the previous text would write its colour through the same
    // m_MaterialPropertyBlock, so it is stopped first.
    if (m_FadingProcess)
        StopRoutine(std::exchange(m_FadingProcess, {}));
    Engine::Node* text = m_CurrentText.Get();
    if (!text || !m_Material)
        return;
    auto* renderer = text->GetComponent<Engine::MeshRenderer>();
    if (!renderer)
        return;
    renderer->SetSharedMaterial(m_Material);
    // Reads the renderer's present overrides into the block, so that WriteColour, which sends the
    // whole block, keeps them beside the new colour.
    renderer->GetPropertyBlock(*m_MaterialPropertyBlock);
    m_FadingProcess =
        StartRoutine(FadeAsync(Engine::Ref<LocalizedTitleText>(this), Engine::Ref<Engine::MeshRenderer>(renderer),
                               m_StartColor, m_EndColor, m_FadeDuration));
}

void LocalizedTitleText::WriteColour(Engine::MeshRenderer& renderer, const Engine::Color& colour) {
    m_MaterialPropertyBlock->SetVector(m_ColorProperty, colour);
    renderer.SetPropertyBlock(*m_MaterialPropertyBlock);
}

// The fade counts one fixed step of time per frame, whatever the frame rate.
Engine::Routine LocalizedTitleText::FadeAsync(Engine::Ref<LocalizedTitleText> self,
                                              Engine::Ref<Engine::MeshRenderer> renderer, Engine::Color start,
                                              Engine::Color end, float duration) {
    if (!self || !renderer)
        co_return;
    // The loop judges its end by the colour in the block, so one must be written before it. A
    // duration of zero or less writes the end colour, and the first check then leaves before the
    // division by duration.
    self->WriteColour(*renderer, duration > 0 ? start : end);
    float elapsed = 0;
    while (self && renderer) {
        Engine::Color shown = self->m_MaterialPropertyBlock->GetVector(self->m_ColorProperty);
        // The end colour is noticed on the pass after it was written. With a duration of 0.1 and a
        // fixed step of 0.02, five passes write t from 0.2 to 1 and the sixth clears the handle.
        // The tolerance absorbs rounding in the steps.
        if (Distance2(shown, end) < SAME_COLOUR) {
            self->m_FadingProcess = {};
            co_return;
        }
        elapsed += Engine::Time::FixedDeltaTime();
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        self->WriteColour(*renderer, start + (end - start) * t);
        co_await Engine::NextFrame();
    }
}

}  // namespace Quazel

// Dobrin

void DobrinTitleController::Describe(Engine::Schema<DobrinTitleController>& schema) {
    schema.Field("m_IntroClip", &DobrinTitleController::m_IntroClip);
    schema.Field("m_LoopedClip", &DobrinTitleController::m_LoopedClip);
}

KavoMesh::MeshAnimatorMultiplexer* DobrinTitleController::Mux() {
    if (!m_Mux)
        m_Mux = GetNode().GetComponentInChildren<KavoMesh::MeshAnimatorMultiplexer>();
    return m_Mux.Get();
}

void DobrinTitleController::OnEnable() {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    if (!mux)
        return;
    // A clip that is already playing is left alone, so enabling the component again does not throw
    // it back to the intro.
    KavoMesh::MeshAnimator* current = mux->Animator();
    if (!current || !current->IsPlaying())
        mux->Play(m_IntroClip.Get());
}

void DobrinTitleController::OnStart() {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    if (!mux)
        return;
    Engine::Ref<DobrinTitleController> self(this);
    // The stop report is what leads to the looped clip, so an observer goes on each animator the
    // multiplexer lists, not just on the intro; empty entries are skipped.
    for (const auto& animator : mux->Animators())
        if (KavoMesh::MeshAnimator* clip = animator.Get()) {
            auto& observer = clip->GetNode().AddComponent<KavoMesh::MeshAnimatorObserver>();
            observer.SetStopDelegate([self](KavoMesh::MeshAnimator& stopped) {
                if (self)
                    self->OnStop(stopped);
            });
        }
}

void DobrinTitleController::OnStop(KavoMesh::MeshAnimator&) {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    if (!mux)
        return;
    // Cleared first, so that the stops the hand-over itself causes call nothing.
    for (const auto& animator : mux->Animators())
        if (KavoMesh::MeshAnimator* clip = animator.Get())
            if (auto* observer = clip->GetNode().GetComponent<KavoMesh::MeshAnimatorObserver>())
                observer->SetStopDelegate(nullptr);
    // With the delegates cleared above, a later stop of the looped clip does not come back here. A
    // current clip that is already playing is left to run.
    KavoMesh::MeshAnimator* current = mux->Animator();
    if (!current || !current->IsPlaying())
        mux->Play(m_LoopedClip.Get());
}

// Vorbel

namespace Vorbel::TitleScreen {

void TitleScreenAnimationController::Describe(Engine::Schema<TitleScreenAnimationController>& schema) {
    schema.Field("m_Multiplexer", &TitleScreenAnimationController::m_Multiplexer);
    schema.Field("m_Animator_Intro", &TitleScreenAnimationController::m_Animator_Intro);
    schema.Field("m_Animator_Idle", &TitleScreenAnimationController::m_Animator_Idle);
    schema.Operation("Play_React", &TitleScreenAnimationController::Play_React);
    schema.Operation("Play_Idle", &TitleScreenAnimationController::Play_Idle);
}

void TitleScreenAnimationController::OnStart() {
    StartRoutine(Coroutine_Play_Intro(Engine::Ref<TitleScreenAnimationController>(this)));
}

void TitleScreenAnimationController::Play_React() {
    StartRoutine(Coroutine_Play_Intro(Engine::Ref<TitleScreenAnimationController>(this)));
}

void TitleScreenAnimationController::Play_Idle() {
    if (KavoMesh::MeshAnimatorMultiplexer* mux = m_Multiplexer.Get())
        mux->Play(m_Animator_Idle.Get(), 0);
}

Engine::Routine TitleScreenAnimationController::Coroutine_Play_Intro(Engine::Ref<TitleScreenAnimationController> self) {
    if (!self || !self->m_Multiplexer)
        co_return;
    self->m_Multiplexer->Play(self->m_Animator_Intro.Get(), 0);
    // Polls once a frame and tests self again after each wait. A missing intro clip, or one that
    // is not playing after Play, ends the loop at once and leads straight to idle.
    while (self && self->m_Animator_Intro && self->m_Animator_Intro->IsPlaying())
        co_await Engine::NextFrame();
    // The loop also ends when the component itself is gone, so this check has to come before
    // Play_Idle.
    if (!self)
        co_return;
    self->Play_Idle();
    co_await Engine::NextFrame();
}

}  // namespace Vorbel::TitleScreen

// Zappet

namespace Zappet {

void IntroSceneController::Describe(Engine::Schema<IntroSceneController>& schema) {
    schema.Base<KavoApp::IntroSceneController>();
    schema.Field("m_PromoScene", &IntroSceneController::m_PromoScene);
    schema.Field("m_TitleScene", &IntroSceneController::m_TitleScene);
}

// NextScene is set before the base start step, so that step already finds the title scene there;
// in the other order it would run with the earlier value.
void IntroSceneController::OnStart() {
    NextScene = m_TitleScene;
    KavoApp::IntroSceneController::OnStart();
}

}  // namespace Zappet

// Components without behaviour

void KavoApp::Projects::InertTitleComponent::Describe(Engine::Schema<InertTitleComponent>&) {}

namespace Branding::Caddow {
// With no field or behaviour added, the type differs from its base only in its own identity and
// registered name.
void BeginCachingExpressions::Describe(Engine::Schema<BeginCachingExpressions>& schema) {
    schema.Base<KavoApp::Projects::InertTitleComponent>();
}
void DestroySkyInstance::Describe(Engine::Schema<DestroySkyInstance>& schema) {
    schema.Base<KavoApp::Projects::InertTitleComponent>();
}
// Names no base, unlike its neighbours, because this class derives from Engine::Component directly
// and not from InertTitleComponent.
void LockScreenRotation::Describe(Engine::Schema<LockScreenRotation>&) {}
}  // namespace Branding::Caddow

void Branding::Lurrow::PlatformAlign::Describe(Engine::Schema<PlatformAlign>& schema) {
    schema.Base<KavoApp::Projects::InertTitleComponent>();
}
