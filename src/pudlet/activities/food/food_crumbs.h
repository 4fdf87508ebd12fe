#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/ref.h"

namespace Engine {
class Material;
class Mesh;
class Node;
}  // namespace Engine

/// The crumbs that fly off when food is eaten, splats or is wiped: small falling bits that shrink away.
namespace Pudlet::Food::FoodCrumbs {

constexpr float GRAVITY_SCALE = 0.25f;
constexpr float SPEED = 0.5f;         // units per second, in a random direction
constexpr float START_SCALE = 1.75f;  // times the crumb's own scale
constexpr float SHRINK_TIME = 0.4f;   // s to shrink by its own scale

/// A crumb under parent at a world position, with a falling body; its shrinking is up to the caller.
Engine::Node& Spawn(Engine::Node& parent, Engine::Vector3 position, Engine::Vector3 scale,
                    std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material);

/// Shrinks the crumb from 1.75 times its scale by one scale every 0.4 s, never below nothing, and destroys it
/// after 0.4 s.
Engine::Routine ShrinkAsync(Engine::Ref<Engine::Node> crumb);

}  // namespace Pudlet::Food::FoodCrumbs
