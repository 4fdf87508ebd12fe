#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/types.h"
#include "platform/render/color32.h"
#include "platform/render/compact_vertices.h"
#include "platform/render/mesh_indices.h"

namespace Engine {

template <class T>
class Schema;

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

    /// A mesh held compact turns back into its plain lists here, for good.
    const std::vector<Vector3>& Vertices() const;
    /// Also recomputes the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    /// Copies into the vertices already held: a mesh bent every frame keeps its storage and allocates nothing.
    void AssignVertices(std::span<const Vector3> vertices);
    /// One per vertex, or none (then every vertex is white). Like Vertices, it ends a compact form.
    const std::vector<Color32>& Colors() const;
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
    /// Three to a triangle, each below the vertex count; held in 16 bits where they fit.
    const MeshIndices& Indices() const { return m_Indices; }
    void SetIndices(std::vector<uint32_t> indices);
    void SetIndices(const MeshIndices& indices);
    void AssignIndices(std::span<const uint32_t> indices);
    /// A new mesh with the same name, lists, bounds and dynamic flag, which can be changed without touching this one.
    std::shared_ptr<Mesh> Copy() const;
    /// Empties everything, keeping the name, the dynamic flag and the storage, which the Assign forms refill.
    void Clear();

    /// The vertices and colours as decoded flat art keeps them, until something asks for the plain lists; none
    /// otherwise. Drawing reads whichever form the mesh has, and so never ends this one.
    const CompactVertices* Compact() const { return m_Compact.get(); }
    size_t VertexCount() const { return m_Compact ? m_Compact->size() : m_Vertices.size(); }
    /// Whether there is one colour a vertex.
    bool HasColors() const;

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
    /// Turns a compact mesh into its plain lists and lets the compact form go; they say the same, so nothing is
    /// touched. A plain mesh stays as it is.
    void MakePlain() const;

    // While m_Compact holds the vertices and colours, these two are empty.
    mutable std::vector<Vector3> m_Vertices;
    mutable std::vector<Color32> m_Colors;
    mutable std::unique_ptr<CompactVertices> m_Compact;
    std::vector<Vector2> m_Uvs;
    std::vector<Vector3> m_Normals;
    MeshIndices m_Indices;
    Bounds m_Bounds;
    bool m_Dynamic = false;
    uint64_t m_Revision = 0;
    mutable std::shared_ptr<MeshBuffers> m_Buffers;
};

}  // namespace Engine
