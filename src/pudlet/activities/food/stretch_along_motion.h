#pragma once

#include "platform/math/types.h"

namespace Engine {
class MeshRenderer;
class Node;
}  // namespace Engine

namespace Pudlet::Food {

/// Food in motion: the container turns to the motion and stretches along it while the picture under it keeps its
/// heading. v is in units per frame; below 0.005 the heading stays, and the squeeze never goes under 0.75.
void StretchAlongMotion(Engine::Node& container, Engine::MeshRenderer* picture, Engine::Vector2 v);

}  // namespace Pudlet::Food
