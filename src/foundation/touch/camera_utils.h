#pragma once

#include <string_view>

#include "foundation/touch/touch.h"
#include "platform/math/types.h"

namespace Engine {
class Camera;
class Node;
}  // namespace Engine

/// Screen points and touches turned into world points at the depth of a given node. The forms without a
/// camera use the root's camera tagged "MainCamera"; with none to be found they throw Engine::InvalidOperation.
namespace KavoTouch::CameraUtils {

Engine::Camera* FindRootCamera(const Engine::Node* node, std::string_view tag = "MainCamera");

/// (x, y, the node's world z less the camera's): a screen point at the node's depth in front of the camera.
Engine::Vector3 ScreenToCameraPoint(Engine::Vector2 point, const Engine::Node& node, const Engine::Camera& camera);
Engine::Vector3 ScreenToCameraPoint(Engine::Vector2 point, const Engine::Node& node);
Engine::Vector3 ScreenToWorldPoint(Engine::Vector2 point, const Engine::Node& node, const Engine::Camera& camera);
Engine::Vector3 ScreenToWorldPoint(Engine::Vector2 point, const Engine::Node& node);
Engine::Vector3 TouchToCameraPoint(const ITouch& touch, const Engine::Node& node, const Engine::Camera& camera);
Engine::Vector3 TouchToCameraPoint(const ITouch& touch, const Engine::Node& node);
Engine::Vector3 TouchToWorldPoint(const ITouch& touch, const Engine::Node& node, const Engine::Camera& camera);
Engine::Vector3 TouchToWorldPoint(const ITouch& touch, const Engine::Node& node);

}  // namespace KavoTouch::CameraUtils
