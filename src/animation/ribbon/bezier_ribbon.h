#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/curve.h"
#include "platform/math/types.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace KavoMesh {

/// How a ribbon's width is set along its curve.
enum class RibbonThickness : int32_t { Constant = 0, Linear = 1, Curve = 2 };
/// How a ribbon's vertices are coloured.
enum class RibbonColouring : int32_t { None = 0, Constant = 1, Gradient = 2 };

/// A ribbon's width settings, as its renderer stores them. Holds the curve by pointer: lives for one call.
struct RibbonWidth {
    RibbonThickness Mode = RibbonThickness::Constant;
    float Constant = 0.0f;                          // full width, units
    Engine::Vector2 Linear{0.0f};                   // full width at the start (x) and the end (y), units
    const Engine::AnimationCurve* Curve = nullptr;  // half width over t, units

    /// Half the width at t in [0, 1].
    float HalfAt(float t) const;
};

/// A ribbon's colour settings, as its renderer stores them. Holds the gradient by pointer: lives for one call.
struct RibbonColours {
    RibbonColouring Mode = RibbonColouring::None;
    Engine::Color Constant{1.0f, 1.0f, 1.0f, 1.0f};
    const Engine::Gradient* Gradient = nullptr;
};

/// The four control points of a cubic curve, read from their nodes now into the frame of `frame`; a missing node
/// reads as the origin.
std::array<Engine::Vector3, 4> CurveControlPoints(const Engine::Node& frame, const std::array<Engine::Node*, 4>& nodes);
/// A range's ends clamped to [0, 1] and put in order.
Engine::Vector2 OrderedCurveRange(Engine::Vector2 range);
/// The parameter of point index of count, evenly spread over the range; a single point stands at its start.
float CurveRangeParameter(int index, int count, Engine::Vector2 range);
/// A new child of parent at the local offset, with no rotation and unit scale.
Engine::Node& AddCurveControlNode(Engine::Node& parent, const std::string& name, Engine::Vector3 offset);
/// Makes the control nodes that a renderer lacks, through its own AddControlPoint and setters, at their authoring
/// places: a low arch from (-2, 0) to (2, 0).
template <class Renderer>
void AddMissingCurveControlNodes(Renderer& renderer) {
    if (!renderer.StartPoint())
        renderer.SetStartPoint(&renderer.AddControlPoint("Start", {-2.0f, 0.0f, 0.0f}));
    if (!renderer.StartControl())
        renderer.SetStartControl(&renderer.AddControlPoint("Start Control", {-1.0f, 1.0f, 0.0f}));
    if (!renderer.EndControl())
        renderer.SetEndControl(&renderer.AddControlPoint("End Control", {1.0f, 1.0f, 0.0f}));
    if (!renderer.EndPoint())
        renderer.SetEndPoint(&renderer.AddControlPoint("End", {2.0f, 0.0f, 0.0f}));
}
/// The side of a direction of travel in the plane: (0, 0, -1) crossed with it, to the right when x points right
/// and y up.
Engine::Vector3 RibbonSideOf(const Engine::Vector3& direction);
/// The vector at unit length; zero stays zero.
Engine::Vector3 NormalisedOrZero(const Engine::Vector3& v);

/// The samples, vertices, colours and mesh of a flat ribbon along a cubic curve, shown by a child "Mesh" of its
/// renderer's node. Holds the run-time state that a ribbon renderer rebuilds and refreshes; its settings stay with
/// the renderer and come in with each call.
class BezierRibbon {
public:
    /// The curve samples, sized to the sample count (none when negative) at the first call after a reset.
    std::vector<Engine::Vector3>& Points(int sampleCount);
    /// The samples' unit tangents, sized with the points.
    std::vector<Engine::Vector3>& Tangents(int sampleCount);
    /// The step in t between the samples.
    float SampleStep(int sampleCount);
    /// Samples the curve at t = 0, then t += step, accumulated as the samples have always been spaced, and sets
    /// each sample's tangent from tangentAt(i, t).
    void Sample(const std::array<Engine::Vector3, 4>& control, int sampleCount,
                const std::function<Engine::Vector3(size_t, float)>& tangentAt);

    /// Destroys the mesh object and forgets every sample, vertex and colour.
    void Reset();
    /// Makes the dynamic mesh and zeroed vertex and (when coloured) colour arrays of the given size.
    void Allocate(size_t vertexCount, bool coloured);
    /// Fills the mesh with the vertices, colours and triangles, and shows it from a new child "Mesh" of parent, a
    /// hair deeper so that it never ties with a sibling at its depth.
    void Show(Engine::Node& parent, std::vector<uint32_t> triangles, const std::shared_ptr<Engine::Material>& material);
    /// Copies the vertices and colours into the mesh, when one is built.
    void Refresh();

    /// Two vertices a sample, one each side of the tangent at half the width.
    void FillStrip(int sampleCount, const RibbonWidth& width);
    /// The strip's colours: one colour throughout, or the gradient at each sample's t.
    void FillStripColours(int sampleCount, const RibbonColours& colours);
    /// The strip's triangles: two a segment, (2k, 2k+1, 2k+2) and (2k+2, 2k+1, 2k+3).
    static std::vector<uint32_t> StripTriangles(size_t samples);

    std::vector<Engine::Vector3>& Vertices() { return m_Vertices; }
    bool HasVertices() const { return m_HasVertices; }
    std::vector<Engine::Color32>& Colours() { return m_Colours; }
    bool HasColours() const { return m_HasColours; }
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh) { m_Mesh = std::move(mesh); }
    Engine::MeshRenderer* MeshRenderer() const { return m_MeshRenderer.Get(); }
    Engine::Node* MeshObject() const { return m_MeshObject.Get(); }
    void SetMeshObject(Engine::Node* node) { m_MeshObject = node; }

private:
    std::vector<Engine::Vector3> m_Points;
    std::vector<Engine::Vector3> m_Tangents;
    bool m_HasPoints = false;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    std::shared_ptr<Engine::Mesh> m_Mesh;
    std::vector<Engine::Vector3> m_Vertices;
    bool m_HasVertices = false;
    std::vector<Engine::Color32> m_Colours;
    bool m_HasColours = false;
    Engine::Ref<Engine::Node> m_MeshObject;
};

}  // namespace KavoMesh
