/*
 * Moves the hub camera sideways in each late update while the scene is in its Normal state and a
 * hero exists. TargetX picks the goal, either the hero or a point towards the edge where babies
 * are dragged, and ScrollValueNormalized sets how strongly the camera answers. A final clamp ties
 * the view to the hero unless several babies are dragged. Entering the Normal state snaps the
 * camera to the hero first, so following starts from there.
 */
#include "pudlet/world/camera_controller.h"

#include <cmath>

#include "platform/math/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/world/activity_trigger.h"
#include "pudlet/world/game.h"
#include "pudlet/world/world_baby.h"
#include "pudlet/world/world_scene_controller.h"

namespace Pudlet::World {

ENGINE_REGISTER(CameraController, "Pudlet.World.CameraController");

constexpr float ZOOM_SIZE_TOLERANCE = 0.03f;
// A squared distance, which saves a square root: the camera must be less than 0.1 units from the
// target.
constexpr float ZOOM_DISTANCE_SQUARED = 0.01f;

void CameraController::Describe(Engine::Schema<CameraController>& schema) {
    schema.Field("m_SideWidthNormalized", &CameraController::m_SideWidthNormalized);
    schema.Field("m_EdgeResponse", &CameraController::m_EdgeResponse);
    schema.Field("m_CenterResponse", &CameraController::m_CenterResponse);
}

// These values repeat the member initialisers in the header, so change both together.
void CameraController::Reset() {
    m_SideWidthNormalized = 0.2f;
    m_EdgeResponse = 0.125f;
    m_CenterResponse = 0.0f;
}

Engine::Camera* CameraController::GetCamera() {
    return Engine::CachedOnNode(m_Camera, GetNode());
}

WorldSceneController* CameraController::Scene() {
    return Engine::CachedInParent(m_Scene, GetNode());
}

// Setting the current state again runs neither hook. OnStateWillChange still sees the old value in
// m_State, and OnStateDidChange sees the new one.
void CameraController::SetState(CameraControllerState state) {
    if (state == m_State)
        return;
    CameraControllerState old = m_State;
    OnStateWillChange(old, state);
    m_State = state;
    OnStateDidChange(old, state);
}

void CameraController::OnStateWillChange(CameraControllerState, CameraControllerState newState) {
    if (newState == CameraControllerState::Normal)
        SnapToHero();
}

void CameraController::OnEnable() {
    s_Current = this;
}

void CameraController::OnDisable() {
    // Another controller may have been enabled since and become current, and it must not be
    // cleared by this one.
    if (s_Current == this)
        s_Current.Reset();
}

void CameraController::OnStart() {
    // A state set before start is kept. Otherwise the move from Unknown to Normal also triggers
    // the first snap to the hero.
    if (m_State == CameraControllerState::Unknown)
        SetState(CameraControllerState::Normal);
}

void CameraController::SnapToHero() {
    WorldBaby* hero = WorldBaby::Hero();
    if (!hero)
        return;
    Engine::Vector3 position = GetNode().Position();
    position.x = hero->Position().x;
    GetNode().SetPosition(position);
}

Engine::Vector3 CameraController::CalculateWrappedPosition(int dx, int dy) const {
    return GetNode().Position() + Engine::Vector3(Game::WidthInMeters * static_cast<float>(dx),
                                                  Game::HeightInMeters * static_cast<float>(dy), 0);
}

Engine::Vector3 CameraController::CalculateWrappedPosition(Engine::Vector3 point) const {
    Engine::Vector3 camera = GetNode().Position();
    // With a world 10 units wide and the camera at x 4, a point at 9.5 is 5.5 away and becomes
    // -0.5, only 4.5 away. Each axis shifts by at most one world size, so a point more than one
    // and a half sizes off stays over half a size away.
    if (point.x - camera.x > Game::WidthInMeters * 0.5f)
        point.x -= Game::WidthInMeters;
    else if (camera.x - point.x > Game::WidthInMeters * 0.5f)
        point.x += Game::WidthInMeters;
    if (point.y - camera.y > Game::HeightInMeters * 0.5f)
        point.y -= Game::HeightInMeters;
    else if (camera.y - point.y > Game::HeightInMeters * 0.5f)
        point.y += Game::HeightInMeters;
    return point;
}

void CameraController::Wrap(int dx, int dy) {
    GetNode().SetPosition(CalculateWrappedPosition(dx, dy));
}

Engine::Vector2 CameraController::CameraViewDimensions() {
    Engine::Camera* camera = GetCamera();
    if (!camera)
        return {0, 0};
    Engine::Vector3 high = camera->ViewportToWorldPoint({1, 1, 0});
    Engine::Vector3 low = camera->ViewportToWorldPoint({0, 0, 0});
    return {high.x - low.x, high.y - low.y};
}

float CameraController::ScrollValueNormalized(float x) {
    Engine::Camera* camera = GetCamera();
    if (!camera)
        return 0.0f;
    // Points off screen clamp to the nearest edge and so give the full -1 or +1.
    float v = Engine::Math::Clamp01(camera->WorldToViewportPoint({x, 0, 0}).x);
    float side = m_SideWidthNormalized;
    float half = side * 0.5f;
    // With a side width of 0.2, v = 0.15 gives -0.5, and the full -1 is already reached at 0.1,
    // halfway into the band. A width of 0 never enters either branch, so it does not divide by
    // zero.
    if (v < side)
        return -(1.0f - Engine::Math::Clamp((v - half) / (side - half), 0.0f, 1.0f));
    if (v > 1.0f - side)
        return 1.0f - Engine::Math::Clamp((1.0f - v - half) / (side - half), 0.0f, 1.0f);
    return 0.0f;
}

bool CameraController::IsAtTriggerAndZoomed() {
    ActivityTrigger* trigger = ActivityTrigger::ActiveTrigger();
    Engine::Camera* camera = GetCamera();
    if (!trigger || !camera)
        return false;
    Engine::Vector2 target = trigger->CameraTargetPosition();
    Engine::Vector2 here(GetNode().Position());
    Engine::Vector2 offset = here - target;
    return std::abs(camera->OrthographicSize() - trigger->CameraSize()) <= ZOOM_SIZE_TOLERANCE &&
           glm::dot(offset, offset) < ZOOM_DISTANCE_SQUARED;
}

// The hero must exist when nothing is dragged; OnLateUpdate checks that before calling.
float CameraController::TargetX(float cx, float viewWidth, int draggedCount) {
    if (draggedCount == 0)
        return WorldBaby::Hero()->Position().x;
    float sum = 0.0f;
    for (WorldBaby* baby : WorldBaby::All())
        if (baby->IsDragging())
            sum += ScrollValueNormalized(baby->Position().x);
    // Babies in the middle band add nothing, and equal pulls to both sides cancel out, so the
    // camera stays put.
    if (sum == 0.0f)
        return cx;
    // With a side width of 0.2, a sum of -0.5 puts the target 0.4 view widths left of cx, and a
    // sum of -1 puts it 0.5 left. Several babies at one edge can push it further.
    return cx + viewWidth * Engine::Math::Sign(sum) * (0.5f - (1.0f - std::abs(sum)) * m_SideWidthNormalized);
}

void CameraController::OnLateUpdate() {
    WorldSceneController* scene = Scene();
    WorldBaby* hero = WorldBaby::Hero();
    if (!scene || scene->State() != SceneControllerState::Normal || !hero)
        return;
    Engine::Vector3 position = GetNode().Position();
    float cx = position.x;
    float viewWidth = CameraViewDimensions().x;
    int dragged = 0;
    for (WorldBaby* baby : WorldBaby::All())
        dragged += baby->IsDragging() ? 1 : 0;
    float target = TargetX(cx, viewWidth, dragged);
    // With the default center response of 0, a target in the middle band does not move the camera.
    // At full scroll the camera covers an eighth of the distance per update.
    float t = m_CenterResponse + (m_EdgeResponse - m_CenterResponse) * std::abs(ScrollValueNormalized(target));
    cx += (target - cx) * t;
    // Keeps the hero's right edge within half a view width of the camera: with a view 8 wide and
    // that edge at 10, cx stays between 6 and 14. With two or more babies dragged, the camera may
    // leave the hero behind.
    if (dragged <= 1) {
        Engine::Collider2D* collider = hero->CurrentCollider();
        float right = collider ? collider->GetBounds().Max().x : hero->Position().x + 0.5f;
        cx = Engine::Math::Clamp(cx, right - viewWidth * 0.5f, right + viewWidth * 0.5f);
    }
    position.x = cx;
    GetNode().SetPosition(position);
}

}  // namespace Pudlet::World
