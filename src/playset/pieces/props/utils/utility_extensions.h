#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/render/mesh.h"
#include "platform/render/primitive_shapes.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"

namespace Engine {
class Camera;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace KavoMesh {
class MeshAnimator;
class MeshAnimatorMultiplexer;
}  // namespace KavoMesh

namespace KavoPlayset::Utils {

/// Small operations on nodes, bounds, meshes and colours that the playset library shares. Every box is axis
/// aligned; the 2D operations ignore z by putting points at the box's centre z.
class UtilityExtensions {
public:
    /// Side codes of line clipping, combined as flags.
    enum OutCode { Inside = 0, Left = 1, Right = 2, Bottom = 4, Top = 8 };

    // Nodes

    /// Makes sure the node has a mesh renderer (a new one gets SetDefaults) with a mesh: one without takes the
    /// built-in mesh of the given shape from a short-lived primitive node, switched off at once and destroyed at
    /// the end of the frame.
    static Engine::MeshRenderer& AddDefaultRenderer(Engine::Node& node, Engine::PrimitiveShape primitive);
    /// Casts and receives no shadows, uses no probes and writes no motion vectors.
    static void SetDefaults(Engine::Renderer& renderer);
    static void SetLayer(Engine::Node& node, int layer, bool recursive);
    /// Makes parent the node's parent and, when it has one, resets the local pose.
    static Engine::Node& AffixTo(Engine::Node& node, Engine::Node* parent);
    /// Orders the direct children by name, keeping the order of equal names.
    static void SortChildren(Engine::Node& node);
    /// Fits target over source: the same size, turned the same way about z and centred on it.
    static void MatchBounds(Engine::Node& target, Engine::Node& source);
    static Engine::Vector3 RotateAround(Engine::Vector3 point, Engine::Vector3 pivot,
                                        const Engine::Quaternion& rotation);
    static Engine::Vector3 RotateAroundZ(Engine::Vector3 point, Engine::Vector3 pivot, float degrees);
    static Engine::Vector2 RotateAroundZ(Engine::Vector2 point, Engine::Vector2 pivot, float degrees);
    static bool EqualTo(Engine::Color32 a, Engine::Color32 b);

    /// Whether any renderer of type T on the node or below is visible to a camera.
    template <class T = Engine::Renderer>
    static bool IsVisible(const Engine::Node& node) {
        for (T* renderer : node.GetComponentsInChildren<T>(true))
            if (renderer->IsVisible())
                return true;
        return false;
    }

    // Bounds

    /// The union of the world bounds of every T renderer on the node or below; a zero-size renderer counts as
    /// its node's position, and no renderer gives the zero-size box at the node.
    template <class T = Engine::Renderer>
    static Engine::Bounds CalculateRendererBounds(const Engine::Node& node) {
        std::vector<Engine::Bounds> boxes;
        for (T* renderer : node.GetComponentsInChildren<T>(true))
            boxes.push_back(RendererBox(*renderer));
        return Union(boxes, node.Position());
    }
    /// The union, in relativeTo's space (the node's own when none), of the mesh corners of every mesh renderer on
    /// the node and below.
    static Engine::Bounds CalculateLocalMeshBounds2D(const Engine::Node& node,
                                                     const Engine::Node* relativeTo = nullptr);
    static Engine::Bounds CalcLocalMeshBounds2D(const Engine::MeshRenderer& renderer, const Engine::Node* relativeTo);
    /// Every mesh of every frame of the animation, carried to world space.
    static Engine::Bounds CalcFullBounds(KavoMesh::MeshAnimator& animator);
    static Engine::Bounds CalcFullBounds(KavoMesh::MeshAnimatorMultiplexer& multiplexer);
    /// What the camera sees at world depth z.
    static Engine::Bounds BoundsAtZ(const Engine::Camera& camera, float z);
    static bool Intersects2D(Engine::Bounds a, Engine::Bounds b);
    static bool Contains2D(const Engine::Bounds& box, Engine::Vector2 point);
    static bool Contains2D(const Engine::Bounds& box, Engine::Vector3 point);
    static bool Contains2D(const Engine::Bounds& box, const Engine::Bounds& other);
    static Engine::Bounds FlattenBounds(Engine::Bounds box, float z);

    // Areas

    static float Area(const Engine::MeshRenderer& renderer);
    static float Area(const Engine::Mesh* mesh, const Engine::Node* node);
    static float Area(const Engine::Mesh* mesh);
    static float TriangleArea(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c);

    // Line clipping against a box's x and y

    static int ComputeOutCode(Engine::Vector2 point, const Engine::Bounds& box);
    /// The point of the line p0-p1 on the box edge that clipTo names; any other code is an error.
    static Engine::Vector2 CalculateIntersection(const Engine::Bounds& box, Engine::Vector2 p0, Engine::Vector2 p1,
                                                 int clipTo);
    /// Clips the segment to the box in place; false when none of it lies inside.
    static bool ClipSegment(const Engine::Bounds& box, Engine::Vector2& p0, Engine::Vector2& p1);
    /// The same for the x, y of two 3D points, each keeping its own z; left alone when it fails.
    static bool ClipLine2D(const Engine::Bounds& box, Engine::Vector3& p0, Engine::Vector3& p1);
    static bool HasFlag(int flags, int flag) { return (flags & flag) != 0; }

private:
    static Engine::Bounds RendererBox(const Engine::Renderer& renderer);
    static Engine::Bounds Union(const std::vector<Engine::Bounds>& boxes, Engine::Vector3 fallback);
};

}  // namespace KavoPlayset::Utils
