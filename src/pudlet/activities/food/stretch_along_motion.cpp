/*
 * Turns a container to its motion, counter-turns the picture so that it looks unturned, and
 * squeezes the container across the motion by its speed.
 */
#include "pudlet/activities/food/stretch_along_motion.h"

#include <algorithm>
#include <cmath>

#include "platform/math/math.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace Pudlet::Food {

constexpr float TURN_THRESHOLD = 0.005f;  // units per frame
constexpr float STRETCH_PER_SPEED = 7;
constexpr float STRETCH_FLOOR = 0.75f;

void StretchAlongMotion(Engine::Node& container, Engine::MeshRenderer* picture, Engine::Vector2 v) {
    float speed = glm::length(v);
    if (speed > TURN_THRESHOLD) {
        float a = glm::degrees(std::atan2(v.y, v.x));
        float z0 = Engine::Math::ToEuler(container.Rotation()).z;
        container.SetRotation(Engine::Math::Euler(0, 0, a));
        // The container has turned by a - z0, so the picture turns by the opposite amount.
        if (picture)
            picture->GetNode().Rotate(Engine::Vector3(0, 0, z0 - a));
    }
    if (speed > 0) {
        // At 0.02 units per frame s is 0.86 and the scale (1.14, 0.86); from about 0.036 on, s
        // stays at 0.75.
        float s = std::max(1 - STRETCH_PER_SPEED * speed, STRETCH_FLOOR);
        container.SetLocalScale(Engine::Vector3(2 - s, s, 1));
    }
}

}  // namespace Pudlet::Food
