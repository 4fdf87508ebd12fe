/*
 * Runs a stain's life from fill to clean skin: CreateStain picks a mesh and starts the fade-in
 * routine, FadeOutStain takes opacity away, and the scene is told when none is left. Opacity is
 * kept apart from the colour, and ApplyAlpha joins the two on the material. IsReady, CleanedUp and
 * m_FadedIn together decide whether OnUpdate may finish off a faint stain by itself.
 */
#include "pudlet/activities/diaper/stain_controller.h"

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/diaper/diaper_scene_controller.h"
#include "pudlet/activities/diaper/diaper_sound_controller.h"
#include "pudlet/activities/diaper/puppet_master.h"
#include "pudlet/activities/diaper/timer_start.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(StainController, "Pudlet.Diaper.StainController");

constexpr const char* FADE_IN = "FadeInStainAsync";

void StainController::Describe(Engine::Schema<StainController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("SceneController", &StainController::SceneController);
    schema.Field("StainMeshes", &StainController::StainMeshes);
}

DiaperSceneController* StainController::Scene() {
    if (!SceneController)
        SceneController = DiaperSceneController::Current();
    return SceneController.Get();
}

Engine::MeshRenderer* StainController::GetRenderer() {
    return Engine::CachedInChildren(m_Renderer, GetNode(), true);
}

void StainController::OnStart() {
    IsReady = false;
    CleanedUp = false;
}

void StainController::ApplyAlpha() {
    if (Engine::MeshRenderer* renderer = GetRenderer())
        if (const std::shared_ptr<Engine::Material>& material = renderer->GetMaterial()) {
            Engine::Color colour = m_StainColor;
            colour.a = m_StainAlpha;
            material->SetColor(colour);
        }
}

void StainController::CreateStain() {
    CleanedUp = false;
    m_FadedIn = false;
    Engine::MeshRenderer* renderer = GetRenderer();
    if (renderer && !StainMeshes.empty())
        renderer->SetMesh(
            StainMeshes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(StainMeshes.size())))]);
    if (renderer && renderer->GetMaterial())
        m_StainColor = renderer->GetMaterial()->GetColor();
    m_StainLevel = STAIN_STEPS;
    // A fade-in still running from an earlier fill would go on writing m_StainAlpha alongside the
    // new one.
    StopRoutines(FADE_IN);
    StartRoutine(FadeInStainAsync(), FADE_IN);
}

Engine::Routine StainController::FadeInStainAsync() {
    co_await Engine::Seconds(FADE_IN_DELAY);
    float timer = TIMER_START;
    // The timer grows before it is used, so the last pass lands just past FADE_IN_TIME: 0.49 s
    // plus a 0.02 s frame gives alpha 0.51, slightly over FULL_ALPHA.
    while (timer <= FADE_IN_TIME) {
        timer += Engine::Time::DeltaTime();
        m_StainAlpha = timer / FADE_IN_TIME * FULL_ALPHA;
        ApplyAlpha();
        co_await Engine::NextFrame();
    }
    m_FadedIn = true;
}

void StainController::FadeOutStain(float amount) {
    DiaperSoundController::Instance()->WipeProgress();
    m_StainAlpha -= amount;
    ApplyAlpha();
    // The cast truncates: alpha 0.45 gives 2.35 and so level 2, alpha 0.3 gives 1.9 and so level
    // 1. CreateStain sets the level to 4, so the first wipe of a fully shown stain already reports
    // a step.
    int level = static_cast<int>(Engine::Math::Lerp(1, STAIN_STEPS, m_StainAlpha));
    if (level != m_StainLevel) {
        m_StainLevel = level;
        if (DiaperSceneController* scene = Scene())
            if (PuppetMaster* driver = scene->GetPuppetMaster())
                driver->CleanStep();
    }
    // A tissue wipes twice per contact, and CleanedUp keeps the second call from reporting the
    // same stain again. Both flags change before the scene is told, so nothing the scene sets in
    // that call is overwritten here.
    if (m_StainAlpha <= 0 && !CleanedUp) {
        IsReady = false;
        CleanedUp = true;
        if (DiaperSceneController* scene = Scene())
            scene->CleanedUpStain();
    }
}

bool StainController::AlphaBelowThreshold() const {
    return IsReady && !CleanedUp && m_StainAlpha <= SELF_FADE_ALPHA;
}

// From alpha 0.1, steps of 0.0025 take about 40 frames to finish the stain.
void StainController::OnUpdate() {
    // A stain still fading in is left alone, or a diaper pulled off early would leave a stain that comes back
    // after it was counted clean.
    if (AlphaBelowThreshold() && m_FadedIn)
        FadeOutStain(SELF_FADE_STEP);
}

}  // namespace Pudlet::Diaper
