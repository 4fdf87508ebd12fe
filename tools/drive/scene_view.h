#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/types.h"

namespace Engine {
class Node;
}

/// How a script sees the running scenes: nodes by name, where they are on screen, what can be touched, the tree
/// as JSON and one hash over every transform.
namespace Drive::SceneView {

/// The first active node, in load and hierarchy order, whose path from its root (with '/') or name is this.
Engine::Node* FindActiveNode(std::string_view nameOrPath);
/// Where a node shows, in pixels from the bottom left: a UI rectangle's centre through its canvas, anything
/// else through the main camera. None without a camera to see it by.
std::optional<Engine::Vector2> ScreenPoint(const Engine::Node& node);
/// Screen rectangles of what takes touches: raycast-target UI graphics, 2D colliders and touch areas.
std::vector<Engine::Rect> TouchableRects();
/// The active nodes of every scene, with their screen positions and component types, on one line.
std::string TreeJson();
/// FNV-1a over every live node's name, active flag and local transform, in load and hierarchy order.
uint64_t StateHash();

}  // namespace Drive::SceneView
