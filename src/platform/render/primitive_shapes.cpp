#include "platform/render/primitive_shapes.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace Engine {

namespace {

constexpr float RADIUS = 0.5f;                 // of the sphere, the capsule and the cylinder
constexpr float CYLINDER_HALF_HEIGHT = 1.0f;   // from the middle to a cap
constexpr float CAPSULE_HALF_STRAIGHT = 0.5f;  // from the middle to where a half sphere begins
constexpr int ROUND_STEPS = 32;                // steps once round the y axis
constexpr int SPHERE_RINGS = 16;               // steps from pole to pole
constexpr int CAPSULE_CAP_RINGS = 8;           // steps from a pole to the straight part
constexpr float PLANE_HALF_SIDE = 5.0f;
constexpr int PLANE_CELLS = 10;  // squares along each side
// Sines and cosines this close to zero are taken as zero, so that poles, seams and the widest rings lie exactly
// where they should and the bounds come out whole.
constexpr float TRIG_ZERO = 1e-6f;

constexpr int SHAPE_COUNT = 6;
constexpr std::array<const char*, SHAPE_COUNT> NAMES = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};

float Snapped(float value) {
    return std::abs(value) < TRIG_ZERO ? 0.0f : value;
}

/// Collects vertices with their normals and texture coordinates, and the triangles between them.
class ShapeBuilder {
public:
    uint32_t VertexCount() const { return static_cast<uint32_t>(m_Vertices.size()); }

    void Add(Vector3 position, Vector3 normal, Vector2 uv) {
        m_Vertices.push_back(position);
        m_Normals.push_back(normal);
        m_Uvs.push_back(uv);
    }

    void Triangle(uint32_t a, uint32_t b, uint32_t c) { m_Indices.insert(m_Indices.end(), {a, b, c}); }

    std::shared_ptr<Mesh> Build(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(std::move(m_Vertices));
        mesh->SetNormals(std::move(m_Normals));
        mesh->SetUvs(std::move(m_Uvs));
        mesh->SetIndices(std::move(m_Indices));
        return mesh;
    }

private:
    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_Uvs;
    std::vector<uint32_t> m_Indices;
};

// Every triangle's corners are ordered so that the cross product of its first two edges, (b - a) x (c - a),
// points the way its vertex normals do: recalculated normals then agree with the built ones.

/// A flat rectangle of cells x cells squares round its centre. Right and up are half its sides and carry the
/// texture's u and v.
void Panel(ShapeBuilder& shape, Vector3 centre, Vector3 right, Vector3 up, Vector3 normal, int cells) {
    uint32_t first = shape.VertexCount();
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            float across = static_cast<float>(2 * column - cells) / static_cast<float>(cells);
            float along = static_cast<float>(2 * row - cells) / static_cast<float>(cells);
            Vector2 uv{static_cast<float>(column) / cells, static_cast<float>(row) / cells};
            shape.Add(centre + across * right + along * up, normal, uv);
        }
    }
    bool turned = glm::dot(glm::cross(right, up), normal) < 0.0f;
    uint32_t stride = static_cast<uint32_t>(cells) + 1;
    for (uint32_t row = 0; row < static_cast<uint32_t>(cells); ++row) {
        for (uint32_t column = 0; column < static_cast<uint32_t>(cells); ++column) {
            uint32_t a = first + row * stride + column;  // the corners (0, 0), (1, 0), (1, 1), (0, 1) of a square
            uint32_t b = a + 1;
            uint32_t c = a + stride + 1;
            uint32_t d = a + stride;
            if (turned) {
                shape.Triangle(a, c, b);
                shape.Triangle(a, d, c);
            } else {
                shape.Triangle(a, b, c);
                shape.Triangle(a, c, d);
            }
        }
    }
}

/// A point of an outline that is turned about the y axis: its distance from the axis, its height and its normal
/// in the outline's plane (x away from the axis, y up).
struct OutlinePoint {
    float Radius;
    float Y;
    Vector2 Normal;
};

/// Turns an outline about the y axis. The outline runs so that its outside lies on its left when x points away
/// from the axis and y up (down the side of a solid, outward over a top, inward under a bottom). The seam's
/// vertices are doubled so that u runs from 0 to 1 once round; v runs from 1 at the outline's start to 0 at its
/// end, by length along it. Where a ring shrinks to a point only one triangle of each step is kept.
void Lathe(ShapeBuilder& shape, const std::vector<OutlinePoint>& outline) {
    std::vector<float> travelled(outline.size(), 0.0f);
    for (size_t i = 1; i < outline.size(); ++i) {
        Vector2 step{outline[i].Radius - outline[i - 1].Radius, outline[i].Y - outline[i - 1].Y};
        travelled[i] = travelled[i - 1] + glm::length(step);
    }
    float length = travelled.back();
    uint32_t first = shape.VertexCount();
    for (size_t i = 0; i < outline.size(); ++i) {
        const OutlinePoint& point = outline[i];
        for (int step = 0; step <= ROUND_STEPS; ++step) {
            float angle = 2.0f * Math::PI * static_cast<float>(step % ROUND_STEPS) / ROUND_STEPS;
            float cosine = Snapped(std::cos(angle));
            float sine = Snapped(std::sin(angle));
            Vector3 position{point.Radius * cosine, point.Y, point.Radius * sine};
            Vector3 normal{point.Normal.x * cosine, point.Normal.y, point.Normal.x * sine};
            shape.Add(position, normal, {static_cast<float>(step) / ROUND_STEPS, 1.0f - travelled[i] / length});
        }
    }
    uint32_t stride = ROUND_STEPS + 1;
    for (uint32_t ring = 0; ring + 1 < outline.size(); ++ring) {
        for (uint32_t step = 0; step < ROUND_STEPS; ++step) {
            uint32_t a = first + ring * stride + step;  // this ring at this step and the next, then the ring after
            uint32_t b = a + 1;
            uint32_t c = a + stride;
            uint32_t d = c + 1;
            if (outline[ring].Radius > 0.0f)
                shape.Triangle(a, b, c);
            if (outline[ring + 1].Radius > 0.0f)
                shape.Triangle(b, d, c);
        }
    }
}

/// The point of a circle of RADIUS round (0, centreY) that lies angle radians from its top.
OutlinePoint ArcPoint(float centreY, float angle) {
    float sine = Snapped(std::sin(angle));
    float cosine = Snapped(std::cos(angle));
    return {RADIUS * sine, centreY + RADIUS * cosine, {sine, cosine}};
}

std::shared_ptr<Mesh> BuildSphere() {
    std::vector<OutlinePoint> outline;
    for (int ring = 0; ring <= SPHERE_RINGS; ++ring)
        outline.push_back(ArcPoint(0.0f, Math::PI * static_cast<float>(ring) / SPHERE_RINGS));
    ShapeBuilder shape;
    Lathe(shape, outline);
    return shape.Build(NAMES[static_cast<int>(PrimitiveShape::Sphere)]);
}

std::shared_ptr<Mesh> BuildCapsule() {
    std::vector<OutlinePoint> outline;
    for (int ring = 0; ring <= CAPSULE_CAP_RINGS; ++ring)
        outline.push_back(
            ArcPoint(CAPSULE_HALF_STRAIGHT, 0.5f * Math::PI * static_cast<float>(ring) / CAPSULE_CAP_RINGS));
    // From the top half sphere's widest ring straight down to the bottom one's.
    for (int ring = 0; ring <= CAPSULE_CAP_RINGS; ++ring)
        outline.push_back(
            ArcPoint(-CAPSULE_HALF_STRAIGHT, 0.5f * Math::PI * (1.0f + static_cast<float>(ring) / CAPSULE_CAP_RINGS)));
    ShapeBuilder shape;
    Lathe(shape, outline);
    return shape.Build(NAMES[static_cast<int>(PrimitiveShape::Capsule)]);
}

std::shared_ptr<Mesh> BuildCylinder() {
    const float top = CYLINDER_HALF_HEIGHT;
    const float bottom = -CYLINDER_HALF_HEIGHT;
    // The side and the caps are separate surfaces, so that the edges stay sharp.
    ShapeBuilder shape;
    Lathe(shape, {{0.0f, top, {0.0f, 1.0f}}, {RADIUS, top, {0.0f, 1.0f}}});
    Lathe(shape, {{RADIUS, top, {1.0f, 0.0f}}, {RADIUS, bottom, {1.0f, 0.0f}}});
    Lathe(shape, {{RADIUS, bottom, {0.0f, -1.0f}}, {0.0f, bottom, {0.0f, -1.0f}}});
    return shape.Build(NAMES[static_cast<int>(PrimitiveShape::Cylinder)]);
}

std::shared_ptr<Mesh> BuildCube() {
    struct Face {
        Vector3 Normal, Right, Up;
    };
    // Each face's texture stands upright to someone looking at it from outside.
    const Face faces[] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                          {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    ShapeBuilder shape;
    for (const Face& face : faces)
        Panel(shape, 0.5f * face.Normal, 0.5f * face.Right, 0.5f * face.Up, face.Normal, 1);
    return shape.Build(NAMES[static_cast<int>(PrimitiveShape::Cube)]);
}

std::shared_ptr<Mesh> BuildPlane() {
    ShapeBuilder shape;
    Panel(shape, Vector3(0.0f), {PLANE_HALF_SIDE, 0, 0}, {0, 0, PLANE_HALF_SIDE}, {0, 1, 0}, PLANE_CELLS);
    return shape.Build(NAMES[static_cast<int>(PrimitiveShape::Plane)]);
}

std::shared_ptr<Mesh> BuildQuad() {
    ShapeBuilder shape;
    Panel(shape, Vector3(0.0f), {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1}, 1);
    return shape.Build(NAMES[static_cast<int>(PrimitiveShape::Quad)]);
}

std::shared_ptr<Mesh> Build(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Sphere:
            return BuildSphere();
        case PrimitiveShape::Capsule:
            return BuildCapsule();
        case PrimitiveShape::Cylinder:
            return BuildCylinder();
        case PrimitiveShape::Cube:
            return BuildCube();
        case PrimitiveShape::Plane:
            return BuildPlane();
        case PrimitiveShape::Quad:
            return BuildQuad();
    }
    return nullptr;
}

}  // namespace

const char* PrimitiveShapeName(PrimitiveShape shape) {
    int index = static_cast<int>(shape);
    return index >= 0 && index < SHAPE_COUNT ? NAMES[index] : "Primitive";
}

const std::shared_ptr<Mesh>& PrimitiveMesh(PrimitiveShape shape) {
    static std::array<std::shared_ptr<Mesh>, SHAPE_COUNT> meshes;
    static const std::shared_ptr<Mesh> none;
    int index = static_cast<int>(shape);
    if (index < 0 || index >= SHAPE_COUNT)
        return none;
    if (!meshes[index])
        meshes[index] = Build(shape);
    return meshes[index];
}

Node& CreatePrimitive(PrimitiveShape shape, Node* parent) {
    Node& node = Node::Create(PrimitiveShapeName(shape), parent);
    node.AddComponent<MeshRenderer>().SetMesh(PrimitiveMesh(shape));
    return node;
}

}  // namespace Engine
