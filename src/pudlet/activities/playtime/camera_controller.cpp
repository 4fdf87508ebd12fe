/*
 * Fits the view to the height of the toy pile in an endless cycle. ZoomAsync waits until a toy has
 * moved and all are at rest, measures the pile once, eases the camera to the size SizeForPile
 * gives, and starts itself again. Without a container or a camera it ends at once, and nothing
 * here starts it again.
 */
#include "pudlet/activities/playtime/camera_controller.h"

#include <algorithm>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/playtime_scene_controller.h"
#include "pudlet/activities/playtime/toy_container.h"

namespace Pudlet::Play {

ENGINE_REGISTER(CameraController, "Pudlet.Play.CameraController");

namespace {

constexpr const char* ZOOM = "ZoomAsync";
const Engine::Vector3 BOTTOM_MIDDLE{0.5f, 0, 0};
const Engine::Vector3 BOTTOM_LEFT{0, 0, 0};

}  // namespace

void CameraController::Describe(Engine::Schema<CameraController>&) {}

Engine::Camera* CameraController::GetCamera() {
    return Engine::CachedOnNode(m_Camera, GetNode());
}

PlaytimeSceneController* CameraController::Scene() {
    return Engine::CachedInParent(m_Scene, GetNode());
}

float CameraController::OrthographicSize() {
    Engine::Camera* camera = GetCamera();
    return camera ? camera->OrthographicSize() : 0.0f;
}

void CameraController::SetOrthographicSize(float size) {
    Engine::Camera* camera = GetCamera();
    if (!camera)
        return;
    // Resizing works about the view's centre, so the bottom edge would move. The camera is shifted
    // by the difference: going from size 1.6 to 2.4 lowers an upright camera's bottom edge by 0.8,
    // and the camera rises by 0.8 to make up for it.
    Engine::Vector3 before = camera->ViewportToWorldPoint(BOTTOM_MIDDLE);
    camera->SetOrthographicSize(size);
    Engine::Vector3 after = camera->ViewportToWorldPoint(BOTTOM_MIDDLE);
    Engine::Vector3 shift = before - after;
    GetNode().SetPosition(GetNode().Position() + Engine::Vector3(shift.x, shift.y, 0));
}

float CameraController::SizeForPile(float height) {
    // A pile 2.32 high gives (2.32 - 0.32) * 0.25 = 0.5 and so a size of 2.0; anything up to 0.32,
    // negative heights included, gives 1.6.
    float t = std::clamp((height - PILE_MARGIN) * SIZE_PER_UNIT, 0.0f, 1.0f);
    return MIN_SIZE + (MAX_SIZE - MIN_SIZE) * t;
}

void CameraController::OnStart() {
    StartRoutine(ZoomAsync(), ZOOM);
}

Engine::Routine CameraController::ZoomAsync() {
    PlaytimeSceneController* scene = Scene();
    ToyContainer* container = scene ? scene->GetToyContainer() : nullptr;
    Engine::Camera* camera = GetCamera();
    if (!container || !camera)
        co_return;
    while (!container->AnyToyHasMoved())
        co_await Engine::NextFrame();
    while (container->AnyToyIsMoving())
        co_await Engine::NextFrame();
    Engine::Bounds pile = container->Bounds();
    // SetOrthographicSize keeps the bottom edge in place, so the measured height does not depend
    // on the current zoom.
    float bottom = camera->ViewportToWorldPoint(BOTTOM_LEFT).y;
    float target = SizeForPile(pile.Max().y - bottom);
    float initial = OrthographicSize();
    float elapsed = 0;
    // Once begun, an ease runs its full time whatever moves meanwhile.
    while (true) {
        elapsed += Engine::Time::DeltaTime();
        float t = std::clamp(elapsed / ZOOM_SECONDS, 0.0f, 1.0f);
        SetOrthographicSize(KavoEasing::Cubic::EaseInOut(initial, target, t));
        if (elapsed >= ZOOM_SECONDS)
            break;
        co_await Engine::NextFrame();
    }
    StartRoutine(ZoomAsync(), ZOOM);
}

}  // namespace Pudlet::Play
