/*
 * Builds deepened boxes and compares them, keeping no state.
 */
#include "pudlet/activities/swing/swing_boxes.h"

#include "platform/render/camera.h"

namespace Pudlet::Swing {

Engine::Bounds SwingBoxes::Deepened(Engine::Bounds box) {
    // Extents are half sizes, so 50 goes on each side to make the box 100 deeper.
    box.Extents.z += EXTRA_DEPTH / 2;
    return box;
}

Engine::Bounds SwingBoxes::CameraBounds(const Engine::Camera& camera) {
    Engine::Vector3 low = camera.ViewportToWorldPoint({0, 0, 0});
    Engine::Vector3 high = camera.ViewportToWorldPoint({1, 1, 0});
    return Deepened(Engine::Bounds::FromMinMax(glm::min(low, high), glm::max(low, high)));
}

Engine::Bounds SwingBoxes::CentredOn(Engine::Bounds box, Engine::Vector3 centre) {
    box.Center = centre;
    return box;
}

bool SwingBoxes::IsOverBackground(const Engine::Bounds& box, const Engine::Bounds& background) {
    // The background's top is not tested, so a piece thrown high above it still counts as over it
    // until it comes down or drifts off sideways.
    return box.Max().x > background.Min().x && box.Min().x < background.Max().x && box.Max().y > background.Min().y;
}

}  // namespace Pudlet::Swing
