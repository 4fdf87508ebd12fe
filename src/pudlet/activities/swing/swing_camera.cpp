/*
 * Runs once a frame in the late update, first easing the camera's size and then moving its node.
 * The zoom takes its direction from the swing and the pan takes its aim from the puppet, both
 * reached through the scene controller above this node. The order matters because the size set
 * first decides how large a view the pan has to keep inside the scenery. Zoom keeps its progress
 * between frames, while Pan works from its arguments alone.
 */
#include "pudlet/activities/swing/swing_camera.h"

#include <algorithm>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/swing/swing.h"
#include "pudlet/activities/swing/swing_background.h"
#include "pudlet/activities/swing/swing_scene_controller.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingCamera, "Pudlet.Swing.SwingCamera");

namespace {

constexpr float EDGE_GAIN = 0.01f;
constexpr float MIDDLE_GAIN = 0.04f;
constexpr float EDGE_SHARE = 0.3f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void SwingCamera::Describe(Engine::Schema<SwingCamera>&) {}

// A tween restarts just when the direction flips, and it starts from the size the camera has now,
// so a reversal halfway does not jump. Held from 3.2, the size is 3.6 after 0.5 s; let go there,
// it eases from 3.6 back to 3.2 over the full 5 s. The defaults describe a finished zoom in, so an
// untouched swing stays at 3.2.
float SwingCamera::Zoom::Step(bool heldOrMoving, float currentSize, float deltaTime) {
    if (heldOrMoving) {
        if (Direction != -1)
            *this = Zoom{-1, currentSize, MaxOrthographicSize, ZOOM_OUT_TIME, 0};
    } else if (Direction != 1) {
        *this = Zoom{1, currentSize, MinOrthographicSize, ZOOM_IN_TIME, 0};
    }
    Elapsed += deltaTime;
    // Elapsed keeps growing after the tween is done; the clamp then holds the size at Target.
    return KavoEasing::Cubic::EaseInOut(Initial, Target, Clamp01(Elapsed / Duration));
}

// The gain climbs from 0.01 at either end to 0.04 over the outer 30% of the range, and the pieces
// meet at 0.04, so the speed has no step. At p = 0.15 and at p = 0.85 it is about 0.019.
float SwingCamera::Pan::GetEnvelope(float p) {
    if (p < EDGE_SHARE)
        return KavoEasing::Sine::EaseIn(EDGE_GAIN, MIDDLE_GAIN, p / EDGE_SHARE);
    if (p > 1 - EDGE_SHARE)
        return KavoEasing::Sine::EaseOut(MIDDLE_GAIN, EDGE_GAIN, (p - (1 - EDGE_SHARE)) / EDGE_SHARE);
    return MIDDLE_GAIN;
}

// Works on x and y separately and leaves z as the camera has it. With an area 20 wide centred on 0
// and a view 10 wide, the centre may lie from -5 to 5; a camera at 0 with its aim at 4 moves 4 *
// 0.04 = 0.16 in one frame.
Engine::Vector3 SwingCamera::Pan::Step(const Engine::Bounds& view, const Engine::Bounds& area, Engine::Vector3 camera,
                                       Engine::Vector3 aim) const {
    Engine::Vector3 result = camera;
    for (int axis = 0; axis < 2; ++axis) {
        // The room left for the camera's centre: the area less the view, so that the view's edges
        // stay inside the area.
        float size = area.Size()[axis] - view.Size()[axis];
        float centre = area.Center[axis];
        // A range with no extent holds the camera at the area's centre on that axis.
        if (size <= 0.0f) {
            result[axis] = centre;
            continue;
        }
        float min = centre - size / 2;
        float max = centre + size / 2;
        float p = Clamp01((camera[axis] - min) / size);
        // An aim beyond the range becomes its nearest end, so the camera does not push towards
        // places it may not show.
        float g = Clamp01((aim[axis] - min) / size);
        float goal = min + (max - min) * g;
        float moved = camera[axis] + (goal - camera[axis]) * GetEnvelope(p);
        // Zooming out narrows the range and can leave the camera outside it; this brings it back
        // at once.
        result[axis] = std::clamp(moved, min, max);
    }
    return result;
}

Engine::Camera* SwingCamera::GetCamera() {
    return Engine::CachedOnNode(m_Camera, GetNode());
}

SwingSceneController* SwingCamera::SceneController() {
    return Engine::CachedInParent(m_SceneController, GetNode());
}

// Gives 0 at size 3.2, 0.5 at 3.6 and 1 at 4. Being const, it reads the cached camera without
// looking it up, so it gives 0 until GetCamera has found one.
float SwingCamera::ZoomFactor() const {
    const Engine::Camera* camera = m_Camera.Get();
    float size = camera ? camera->OrthographicSize() : MinOrthographicSize;
    return Clamp01((size - MinOrthographicSize) / (MaxOrthographicSize - MinOrthographicSize));
}

void SwingCamera::OnLateUpdate() {
    Engine::Camera* camera = GetCamera();
    SwingSceneController* scene = SceneController();
    Swing* swing = scene ? scene->GetSwing() : nullptr;
    if (!camera || !swing)
        return;
    // The zoom goes on even when the background or the puppet is absent; just the pan is skipped
    // then.
    camera->SetOrthographicSize(
        m_Zoom.Step(swing->IsDraggingOrMoving(), camera->OrthographicSize(), Engine::Time::DeltaTime()));

    SwingBackground* background = scene->GetBackground();
    BabyPuppet::Puppet* puppet = scene->GetPuppet();
    if (!background || !puppet)
        return;
    Engine::Node& node = GetNode();
    Engine::Vector3 low = camera->ViewportToWorldPoint({0, 0, 0});
    Engine::Vector3 high = camera->ViewportToWorldPoint({1, 1, 0});
    Engine::Bounds view = Engine::Bounds::FromMinMax(glm::min(low, high), glm::max(low, high));
    // A copy, so taking the margin off does not shrink the box that the background keeps for
    // others.
    Engine::Bounds area = background->Bounds();
    // Stopping at zero keeps a small backdrop from getting a negative extent; Pan::Step then holds
    // the camera at its centre.
    area.Extents.x = std::max(0.0f, area.Extents.x - AREA_MARGIN);
    area.Extents.y = std::max(0.0f, area.Extents.y - AREA_MARGIN);
    // The aim lies above the puppet by a share of the size, about 2.13 units at 3.2 and 2.66 at 4,
    // so the puppet keeps a similar height in the view at each zoom.
    Engine::Vector3 aim =
        puppet->Transform().Position() + Engine::Vector3(0, 1, 0) * camera->OrthographicSize() * AIM_HEIGHT;
    node.SetPosition(m_Pan.Step(view, area, node.Position(), aim));
}

}  // namespace Pudlet::Swing
