#pragma once

#include "platform/math/types.h"

namespace Engine {
class Camera;
}

namespace Pudlet::Swing {

/// Boxes that thrown pieces measure with; every one is 100 units deeper than it is, so depth never separates them.
struct SwingBoxes {
    static constexpr float EXTRA_DEPTH = 100;

    static Engine::Bounds Deepened(Engine::Bounds box);
    /// The camera's view box: the world points of the viewport corners (0, 0) and (1, 1).
    static Engine::Bounds CameraBounds(const Engine::Camera& camera);
    static Engine::Bounds CentredOn(Engine::Bounds box, Engine::Vector3 centre);
    /// The box still overlaps the background across and its top is above the background's bottom.
    static bool IsOverBackground(const Engine::Bounds& box, const Engine::Bounds& background);
};

}  // namespace Pudlet::Swing
