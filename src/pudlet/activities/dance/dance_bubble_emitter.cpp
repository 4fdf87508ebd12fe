/*
 * Computes where a bubble starts and which way it leaves from the node's position and up axis; the
 * start is drawn anew on each call.
 */
#include "pudlet/activities/dance/dance_bubble_emitter.h"

#include <cmath>
#include <numbers>

#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(DanceBubbleEmitter, "Pudlet.Dance.DanceBubbleEmitter");

void DanceBubbleEmitter::Describe(Engine::Schema<DanceBubbleEmitter>& schema) {
    schema.Base<Engine::Component>();
}

Engine::Vector2 DanceBubbleEmitter::Direction() const {
    return Engine::Vector2(GetNode().Up());
}

Engine::Vector2 DanceBubbleEmitter::Position() const {
    float degrees = static_cast<float>(Engine::Random::Range(-180, 180));
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // The offset has a fixed length, so starts lie on a circle, not inside it: 90 degrees gives
    // (0, 0.1).
    return Engine::Vector2(GetNode().Position()) + SCATTER * Engine::Vector2(std::cos(radians), std::sin(radians));
}

}  // namespace Pudlet::Dance
