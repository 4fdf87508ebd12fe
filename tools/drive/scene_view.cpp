/*
 * Reads the live world for scripts and random play. Screen positions come by two routes, the root
 * canvas's own matrix for UI and a matrix built from a camera for the rest, and both go through
 * Project. Node lookup, the JSON tree and the hash walk the roots in the world's order and then
 * the children depth first. The first two skip inactive branches and roots marked for destruction,
 * while the hash takes in inactive nodes too.
 */
#include "drive/scene_view.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstring>

#include "foundation/touch/touch_area.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/type_info.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace Drive::SceneView {
namespace {

// The standard 64-bit FNV parameters. Changing either changes every hash, so none recorded before
// would match.
constexpr uint64_t FNV_OFFSET = 0xcbf29ce484222325ull;
constexpr uint64_t FNV_PRIME = 0x100000001b3ull;

Engine::Vector2 Project(const Engine::Matrix4& toScreen, const Engine::Vector3& world) {
    Engine::Vector4 point = toScreen * Engine::Vector4(world, 1.0f);
    // A point with w of zero has no image on the screen; leaving it undivided avoids infinities.
    return point.w != 0 ? Engine::Vector2(point) / point.w : Engine::Vector2(point);
}

// The screen rectangle around some world points, through a world-to-screen matrix.
template <size_t N>
Engine::Rect Around(const Engine::Matrix4& toScreen, const std::array<Engine::Vector3, N>& corners) {
    Engine::Vector2 low(std::numeric_limits<float>::max());
    // lowest(), not min(), which is the smallest positive float: a rectangle wholly at negative
    // coordinates would then keep its high edge near 0.
    Engine::Vector2 high(std::numeric_limits<float>::lowest());
    for (const Engine::Vector3& corner : corners) {
        Engine::Vector2 point = Project(toScreen, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// A nested canvas answers with its root. Null when the node lies under no canvas.
Engine::Canvas* CanvasOf(const Engine::Node& node) {
    Engine::Canvas* canvas = node.GetComponentInParent<Engine::Canvas>();
    return canvas ? &canvas->RootCanvas() : nullptr;
}

// Maps the -1 to 1 range left by the projection onto the camera's pixels: for a rectangle 1920
// wide at X 0, -1 gives -960 + 960 = 0 and 1 gives 1920. Project divides by w last, so the offsets
// sit in column 3, where they are multiplied by w first.
Engine::Matrix4 MainCameraToScreen(const Engine::Camera& camera) {
    Engine::Rect pixels = camera.PixelRect();
    Engine::Matrix4 toPixels(1.0f);
    toPixels[0][0] = pixels.Width * 0.5f;
    toPixels[1][1] = pixels.Height * 0.5f;
    toPixels[3][0] = pixels.X + pixels.Width * 0.5f;
    toPixels[3][1] = pixels.Y + pixels.Height * 0.5f;
    return toPixels * camera.ProjectionMatrix() * camera.ViewMatrix();
}

std::optional<Engine::Rect> BoundsOnScreen(const Engine::Bounds& bounds, Engine::Camera* camera) {
    if (!camera)
        return std::nullopt;
    Engine::Vector3 low = bounds.Min();
    Engine::Vector3 high = bounds.Max();
    std::array<Engine::Vector3, 8> corners;
    // The three low bits of i pick the high or low side of each axis: corner 5, binary 101, is
    // high x, low y, high z. All eight are needed, since with a turned camera any of them may be
    // the outermost on screen.
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z};
    return Around(MainCameraToScreen(*camera), corners);
}

// Recurses into active children only and does not test the node itself, so the caller checks the
// root.
nlohmann::json NodeJson(const Engine::Node& node) {
    nlohmann::json out;
    out["name"] = node.Name();
    if (std::optional<Engine::Vector2> point = ScreenPoint(node))
        out["screen"] = {point->x, point->y};
    else
        out["screen"] = nullptr;
    nlohmann::json components = nlohmann::json::array();
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        // A component without type information still gets an entry, which keeps the list in step
        // with the node's components.
        const Engine::TypeInfo* type = node.GetComponentAt(i).GetTypeInfo();
        components.push_back(type ? type->Name : "?");
    }
    out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).ActiveInHierarchy())
            children.push_back(NodeJson(node.Child(i)));
    out["children"] = std::move(children);
    return out;
}

// FNV-1a xors before it multiplies; the other order is a different hash.
void Mix(uint64_t& hash, const void* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        hash ^= static_cast<const uint8_t*>(bytes)[i];
        hash *= FNV_PRIME;
    }
}

// Hashes the raw bytes of the floats, so there is no tolerance: the smallest change counts, and
// 0.0 differs from -0.0. A type passed this way must have no padding, whose bytes could vary
// between equal values.
void HashTree(uint64_t& hash, const Engine::Node& node) {
    Mix(hash, node.Name().data(), node.Name().size());
    bool active = node.ActiveSelf();
    Mix(hash, &active, sizeof active);
    Mix(hash, &node.LocalPosition(), sizeof(Engine::Vector3));
    Mix(hash, &node.LocalRotation(), sizeof(Engine::Quaternion));
    Mix(hash, &node.LocalScale(), sizeof(Engine::Vector3));
    for (size_t i = 0; i < node.ChildCount(); ++i)
        HashTree(hash, node.Child(i));
}

Engine::Node* FindIn(Engine::Node& node, std::string_view nameOrPath, bool byPath) {
    // Ends the whole branch, as nothing under an inactive node is active in the hierarchy.
    if (!node.ActiveInHierarchy())
        return nullptr;
    if (byPath ? node.Path() == nameOrPath : node.Name() == nameOrPath)
        return &node;
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (Engine::Node* found = FindIn(node.Child(i), nameOrPath, byPath))
            return found;
    return nullptr;
}

}  // namespace

Engine::Node* FindActiveNode(std::string_view nameOrPath) {
    // "Menu/Play" is compared with whole paths, "Play" with bare names.
    bool byPath = nameOrPath.find('/') != std::string_view::npos;
    Engine::Node* found = nullptr;
    Engine::World::Get().ForEachRoot([&](Engine::Node& root) {
        // The walk visits the remaining roots even after a match; testing found keeps the first
        // one.
        if (!found && !root.IsMarkedForDestroy())
            found = FindIn(root, nameOrPath, byPath);
    });
    return found;
}

std::optional<Engine::Vector2> ScreenPoint(const Engine::Node& node) {
    Engine::RectTransform* rect = node.GetComponent<Engine::RectTransform>();
    // This route needs no camera, so UI has a position even without a main one. A RectTransform
    // under no canvas falls through to the camera like any other node.
    if (Engine::Canvas* canvas = rect ? CanvasOf(node) : nullptr)
        return Around(canvas->WorldToScreen(), rect->GetWorldCorners()).Center();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return std::nullopt;
    return Project(MainCameraToScreen(*camera), node.Position());
}

// The order is graphics, colliders, then touch areas. Monkey picks by index, so another order
// would change the play of a seed. Nothing is left out for being covered or off the screen.
std::vector<Engine::Rect> TouchableRects() {
    std::vector<Engine::Rect> rects;
    Engine::World& world = Engine::World::Get();
    for (Engine::Graphic* graphic : world.FindComponents<Engine::Graphic>()) {
        Engine::RectTransform* rect = graphic->GetRectTransform();
        Engine::Canvas* canvas = rect ? CanvasOf(graphic->GetNode()) : nullptr;
        if (canvas && graphic->RaycastTarget() && graphic->IsActiveAndEnabled())
            rects.push_back(Around(canvas->WorldToScreen(), rect->GetWorldCorners()));
    }
    for (Engine::Collider2D* collider : world.FindComponents<Engine::Collider2D>())
        if (collider->IsActiveAndEnabled())
            if (std::optional<Engine::Rect> rect = BoundsOnScreen(collider->GetBounds(), Engine::Camera::Main()))
                rects.push_back(*rect);
    for (KavoTouch::TouchArea* area : world.FindComponents<KavoTouch::TouchArea>()) {
        // An area's own camera wins over the main one; with neither, BoundsOnScreen gives nothing
        // and the area is left out.
        Engine::Camera* camera = area->GetCamera() ? area->GetCamera() : Engine::Camera::Main();
        if (area->IsActiveAndEnabled())
            if (std::optional<Engine::Rect> rect = BoundsOnScreen(area->GetBounds(), camera))
                rects.push_back(*rect);
    }
    return rects;
}

std::string TreeJson() {
    nlohmann::json roots = nlohmann::json::array();
    Engine::World::Get().ForEachRoot([&roots](Engine::Node& root) {
        if (root.ActiveInHierarchy() && !root.IsMarkedForDestroy())
            roots.push_back(NodeJson(root));
    });
    nlohmann::json tree;
    tree["scene"] = Engine::World::Get().ActiveScene().Name();
    tree["nodes"] = std::move(roots);
    return tree.dump();
}

// One running hash passes through all roots, so the same nodes in another order hash differently.
// An empty world gives FNV_OFFSET.
uint64_t StateHash() {
    uint64_t hash = FNV_OFFSET;
    Engine::World::Get().ForEachRoot([&hash](Engine::Node& root) { HashTree(hash, root); });
    return hash;
}

}  // namespace Drive::SceneView
