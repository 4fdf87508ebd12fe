#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/types.h"

namespace Engine {

template <class T>
class Schema;

/// A colour in eight bits a channel, as meshes store it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct MeshBuffers;

/// Triangles with per-vertex colours, texture coordinates and, for code that wants them, normals: what every
/// renderer draws.
class Mesh final : public Asset {
public:
    /// Bumped whenever the layout of the encoded form changes.
    static constexpr uint8_t FORMAT_VERSION = 1;

    static void Describe(Schema<Mesh>& schema);

    Mesh();
    ~Mesh() override;
    /// A white square of side 1 centred on the origin, facing -z, with texture coordinates 0 to 1.
    static std::shared_ptr<Mesh> CreateQuad();

    const std::vector<Vector3>& Vertices() const { return m_Vertices; }
    /// Also recomputes the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    /// Copies into the vertices already held: a mesh bent every frame keeps its storage and allocates nothing.
    void AssignVertices(std::span<const Vector3> vertices);
    /// One per vertex, or none (then every vertex is white).
    const std::vector<Color32>& Colors() const { return m_Colors; }
    void SetColors(std::vector<Color32> colors);
    void AssignColors(std::span<const Color32> colors);
    /// One per vertex, or none.
    const std::vector<Vector2>& Uvs() const { return m_Uvs; }
    void SetUvs(std::vector<Vector2> uvs);
    void AssignUvs(std::span<const Vector2> uvs);
    /// One unit vector per vertex, or none. Drawing is unlit and never reads them, and the packed form does not
    /// carry them: they are for code that shades or extrudes a mesh itself.
    const std::vector<Vector3>& Normals() const { return m_Normals; }
    void SetNormals(std::vector<Vector3> normals);
    /// Gives each vertex the normalised sum of the face normals of the triangles that use it, each face weighted
    /// by its area and facing the side from which its corners run clockwise; a vertex in no triangle gets zero.
    void RecalculateNormals();
    /// Three to a triangle, each below the vertex count.
    const std::vector<uint32_t>& Indices() const { return m_Indices; }
    void SetIndices(std::vector<uint32_t> indices);
    void AssignIndices(std::span<const uint32_t> indices);
    /// A new mesh with the same name, lists, bounds and dynamic flag, which can be changed without touching this one.
    std::shared_ptr<Mesh> Copy() const;
    /// Empties everything, keeping the name, the dynamic flag and the storage, which the Assign forms refill.
    void Clear();

    /// The box round the vertices in local space; set by hand it holds until the vertices change.
    const Bounds& GetBounds() const { return m_Bounds; }
    void SetBounds(const Bounds& bounds);
    void RecalculateBounds();

    /// A dynamic mesh is rewritten often, so its buffers are made for streaming.
    bool IsDynamic() const { return m_Dynamic; }
    void SetDynamic(bool dynamic) { m_Dynamic = dynamic; }

    /// Rises with every change, so that drawing knows when to upload again.
    uint64_t Revision() const { return m_Revision; }

    /// Whether colours, normals and uvs are each empty or one per vertex, and every index names a vertex.
    bool IsValid() const;

    /// The compact little-endian form the packer writes: see mesh.cpp for the layout.
    std::vector<uint8_t> Encode() const;
    /// Reads what Encode wrote; on damaged or foreign bytes returns nullptr and says why in error.
    static std::shared_ptr<Mesh> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);

    /// The GPU copy, owned by drawing; nullptr until the mesh is first drawn.
    MeshBuffers* Buffers() const { return m_Buffers.get(); }
    void SetBuffers(std::shared_ptr<MeshBuffers> buffers) const { m_Buffers = std::move(buffers); }

private:
    void Touch() { ++m_Revision; }

    std::vector<Vector3> m_Vertices;
    std::vector<Color32> m_Colors;
    std::vector<Vector2> m_Uvs;
    std::vector<Vector3> m_Normals;
    std::vector<uint32_t> m_Indices;
    Bounds m_Bounds;
    bool m_Dynamic = false;
    uint64_t m_Revision = 0;
    mutable std::shared_ptr<MeshBuffers> m_Buffers;
};

}  // namespace Engine
