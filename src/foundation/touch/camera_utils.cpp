/*
 * Converts screen points and touches to points at a node's depth. The touch forms only read the
 * position and pass it to the screen forms; the world forms first add the depth and then let the
 * camera unproject the result. Forms without a camera search the node's root for one on each call,
 * and the camera found is not kept.
 */
#include "foundation/touch/camera_utils.h"

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace KavoTouch::CameraUtils {
namespace {

const Engine::Camera& RequireRootCamera(const Engine::Node& node) {
    if (Engine::Camera* camera = FindRootCamera(&node))
        return *camera;
    throw Engine::InvalidOperation("No camera tagged MainCamera under the root of '" + node.Name() + "'.");
}

}  // namespace

Engine::Camera* FindRootCamera(const Engine::Node* node, std::string_view tag) {
    if (!node)
        return nullptr;
    Engine::Node& root = const_cast<Engine::Node*>(node)->Root();
    // The first match in the order the root lists its cameras wins, so a second camera with the
    // same tag is ignored.
    for (Engine::Camera* camera : root.GetComponentsInChildren<Engine::Camera>())
        if (camera->GetNode().CompareTag(tag))
            return camera;
    return nullptr;
}

Engine::Vector3 ScreenToCameraPoint(Engine::Vector2 point, const Engine::Node& node, const Engine::Camera& camera) {
    // Both z values are in world space: a node at 5 and a camera at -10 give a depth of 15.
    return {point, node.Position().z - camera.GetNode().Position().z};
}
Engine::Vector3 ScreenToCameraPoint(Engine::Vector2 point, const Engine::Node& node) {
    return ScreenToCameraPoint(point, node, RequireRootCamera(node));
}
Engine::Vector3 ScreenToWorldPoint(Engine::Vector2 point, const Engine::Node& node, const Engine::Camera& camera) {
    return camera.ScreenToWorldPoint(ScreenToCameraPoint(point, node, camera));
}
Engine::Vector3 ScreenToWorldPoint(Engine::Vector2 point, const Engine::Node& node) {
    return ScreenToWorldPoint(point, node, RequireRootCamera(node));
}
Engine::Vector3 TouchToCameraPoint(const ITouch& touch, const Engine::Node& node, const Engine::Camera& camera) {
    return ScreenToCameraPoint(touch.Position(), node, camera);
}
Engine::Vector3 TouchToCameraPoint(const ITouch& touch, const Engine::Node& node) {
    return ScreenToCameraPoint(touch.Position(), node);
}
Engine::Vector3 TouchToWorldPoint(const ITouch& touch, const Engine::Node& node, const Engine::Camera& camera) {
    return ScreenToWorldPoint(touch.Position(), node, camera);
}
Engine::Vector3 TouchToWorldPoint(const ITouch& touch, const Engine::Node& node) {
    return ScreenToWorldPoint(touch.Position(), node);
}

}  // namespace KavoTouch::CameraUtils
