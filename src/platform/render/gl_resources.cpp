/*
 * Uploads meshes to OpenGL and describes their vertex layouts, keeping the results in a
 * MeshBuffers stored on the mesh. PrepareMesh drives it: when the mesh's revision differs from the
 * uploaded one, it picks a layout, packs the vertices interleaved, points the vertex array at them
 * and uploads the indices. The layout flags in MeshBuffers decide stride, packing and attribute
 * pointers alike, so they must be set before any of those steps run. A GL context must be current
 * for all of this except the stride and matrix calculations.
 */
#include "platform/render/gl_resources.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/compact_vertices.h"
#include "platform/render/mesh.h"

namespace Engine {

bool HasGlContext() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

// The pointers capture whichever array buffer is bound and are stored in the bound vertex array,
// so the caller binds both first.
void BindDrawVertexLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, Position)));
    glEnableVertexAttribArray(1);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, Rgba)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, Uv)));
}

MeshBuffers::~MeshBuffers() {
    // A mesh may outlive the window (assets are shared); its buffers went with the context then.
    if (!HasGlContext())
        return;
    // GL ignores the name 0, so buffers that were never generated pass through here without
    // effect.
    glDeleteBuffers(1, &VertexBuffer);
    glDeleteBuffers(1, &IndexBuffer);
    glDeleteVertexArrays(1, &VertexArray);
}

namespace {

constexpr GLuint POSITION_ATTRIBUTE = 0;
constexpr GLuint COLOR_ATTRIBUTE = 1;
constexpr GLuint UV_ATTRIBUTE = 2;
constexpr size_t POSITION_BYTES = sizeof(Vector3);
constexpr size_t FLAT_POSITION_BYTES = sizeof(Vector2);
constexpr size_t STEP_POSITION_BYTES = sizeof(std::array<int16_t, 2>);
constexpr size_t COLOR_BYTES = 4;
constexpr size_t UV_BYTES = sizeof(Vector2);

/// A flat mesh's positions read back their z as 0, which the attribute's default gives.
size_t PositionBytes(const MeshBuffers& buffers) {
    // Tested before Flat because a compact mesh is also flat, yet stores two 16-bit steps (4
    // bytes) rather than two floats (8 bytes).
    if (buffers.Steps)
        return STEP_POSITION_BYTES;
    return buffers.Flat ? FLAT_POSITION_BYTES : POSITION_BYTES;
}

// A single vertex with a nonzero z makes the whole mesh store three floats per position. An empty
// mesh counts as flat.
bool IsFlat(const Mesh& mesh) {
    if (mesh.Compact())
        return true;
    return std::all_of(mesh.Vertices().begin(), mesh.Vertices().end(), [](const Vector3& v) { return v.z == 0; });
}

/// Points the bound vertex array at a mesh's own layout; attributes it lacks read their constant values.
void BindMeshLayout(const MeshBuffers& buffers) {
    auto stride = static_cast<GLsizei>(VertexStride(buffers));
    size_t offset = 0;
    glEnableVertexAttribArray(POSITION_ATTRIBUTE);
    // Steps are not normalised: a stored 3 arrives as 3.0, and the matrix from StepsToMesh brings
    // it to mesh units.
    if (buffers.Steps)
        glVertexAttribPointer(POSITION_ATTRIBUTE, 2, GL_SHORT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    else
        glVertexAttribPointer(POSITION_ATTRIBUTE, buffers.Flat ? 2 : 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset));
    offset += PositionBytes(buffers);
    if (buffers.HasColors) {
        glEnableVertexAttribArray(COLOR_ATTRIBUTE);
        glVertexAttribPointer(COLOR_ATTRIBUTE, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offset));
        offset += COLOR_BYTES;
    } else {
        // The vertex array remembers enabled attributes, so one whose mesh has lost its colours
        // would otherwise go on reading them from the old offset.
        glDisableVertexAttribArray(COLOR_ATTRIBUTE);
    }
    if (buffers.HasUvs) {
        glEnableVertexAttribArray(UV_ATTRIBUTE);
        glVertexAttribPointer(UV_ATTRIBUTE, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    } else {
        glDisableVertexAttribArray(UV_ATTRIBUTE);
    }
}

/// Packs compact vertices as their steps, which the driver turns into floats as it reads them.
void PackVertices(const CompactVertices& compact, const MeshBuffers& buffers, std::vector<uint8_t>& out) {
    size_t stride = VertexStride(buffers);
    out.resize(compact.size() * stride);
    uint8_t* at = out.data();
    for (size_t i = 0; i < compact.size(); ++i) {
        std::memcpy(at, compact.Points[i].data(), STEP_POSITION_BYTES);
        if (buffers.HasColors) {
            Color32 color = compact.ColorAt(i);
            std::memcpy(at + STEP_POSITION_BYTES, &color, COLOR_BYTES);
        }
        at += stride;
    }
}

/// Packs the mesh's vertices in the buffers' layout.
void PackVertices(const Mesh& mesh, const MeshBuffers& buffers, std::vector<uint8_t>& out) {
    if (const CompactVertices* compact = mesh.Compact()) {
        PackVertices(*compact, buffers, out);
        return;
    }
    const auto& positions = mesh.Vertices();
    size_t stride = VertexStride(buffers);
    out.resize(positions.size() * stride);
    uint8_t* at = out.data();
    for (size_t i = 0; i < positions.size(); ++i) {
        std::memcpy(at, &positions[i], PositionBytes(buffers));
        at += PositionBytes(buffers);
        if (buffers.HasColors) {
            std::memcpy(at, &mesh.Colors()[i], COLOR_BYTES);
            at += COLOR_BYTES;
        }
        if (buffers.HasUvs) {
            std::memcpy(at, &mesh.Uvs()[i], UV_BYTES);
            at += UV_BYTES;
        }
    }
}

/// Copies the triangles whose corners all name a vertex; the others are dropped here rather than handed to the
/// driver.
template <class Index>
void PackIndices(const Mesh& mesh, std::vector<Index>& out) {
    // Clearing keeps the capacity, so a reused scratch vector needs no new allocation until a
    // larger mesh comes.
    out.clear();
    size_t count = mesh.VertexCount();
    mesh.Indices().Visit([&](auto source) {
        // One or two indices left over at the end are ignored: with 7 indices, triangles start at
        // 0 and 3 only. The range test comes before the cast to Index, so a too large index drops
        // its triangle instead of wrapping round to another vertex.
        for (size_t i = 0; i + 2 < source.size(); i += 3)
            if (source[i] < count && source[i + 1] < count && source[i + 2] < count)
                out.insert(out.end(), {static_cast<Index>(source[i]), static_cast<Index>(source[i + 1]),
                                       static_cast<Index>(source[i + 2])});
    });
}

// Returns the number of indices kept, which can be below the mesh's own count, so that draws stay
// within the uploaded data. The mesh's vertex array must be bound, since it holds the index buffer
// binding.
template <class Index>
GLsizei UploadIndices(const Mesh& mesh, std::vector<Index>& scratch, GLenum usage) {
    PackIndices(mesh, scratch);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(Index)), scratch.data(),
                 usage);
    return static_cast<GLsizei>(scratch.size());
}

}  // namespace

// A flat mesh with colours but no UVs takes 8 + 4 = 12 bytes per vertex; one with depth, colours
// and UVs takes 12 + 4 + 8 = 24.
size_t VertexStride(const MeshBuffers& buffers) {
    return PositionBytes(buffers) + (buffers.HasColors ? COLOR_BYTES : 0) + (buffers.HasUvs ? UV_BYTES : 0);
}

// With Origin (10, 20) and Step (0.5, 0.5), the stored steps (3, -2) become (11.5, 19). Other
// layouts already hold mesh units and get the identity.
Matrix4 StepsToMesh(const MeshBuffers& buffers) {
    if (!buffers.Steps)
        return Matrix4(1.0f);
    return Math::TranslateScale(Vector3(buffers.Origin, 0.0f), Vector3(buffers.Step, 1.0f));
}

// Leaves the mesh's vertex array bound on return, ready to draw. A change to the mesh reaches the
// GPU only if its revision changes too.
MeshBuffers& PrepareMesh(const Mesh& mesh) {
    if (!mesh.Buffers())
        mesh.SetBuffers(std::make_shared<MeshBuffers>());
    MeshBuffers& buffers = *mesh.Buffers();
    if (!buffers.VertexArray) {
        glGenVertexArrays(1, &buffers.VertexArray);
        glGenBuffers(1, &buffers.VertexBuffer);
        glGenBuffers(1, &buffers.IndexBuffer);
        glBindVertexArray(buffers.VertexArray);
        // This binding is recorded in the vertex array, so binding the array later brings the
        // index buffer back with it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.IndexBuffer);
    }
    glBindVertexArray(buffers.VertexArray);
    if (buffers.Revision != mesh.Revision()) {
        size_t count = mesh.VertexCount();
        buffers.Flat = IsFlat(mesh);
        const CompactVertices* compact = mesh.Compact();
        buffers.Steps = compact != nullptr;
        buffers.Origin = compact ? compact->Origin : Vector2(0.0f);
        buffers.Step = compact ? compact->Step : Vector2(0.0f);
        buffers.HasColors = count > 0 && mesh.HasColors();
        // UVs count only when there is one for each vertex, because packing reads them by vertex
        // index. Without the test on count, an empty mesh would pass as having UVs, 0 being equal
        // to 0.
        buffers.HasUvs = count > 0 && mesh.Uvs().size() == count;
        // Kept between uploads: meshes rewritten every frame (particles, text, bent shapes) then allocate nothing.
        static std::vector<uint8_t> vertices;
        static std::vector<uint16_t> shortIndices;
        static std::vector<uint32_t> indices;
        PackVertices(mesh, buffers, vertices);
        GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        // Must precede BindMeshLayout, whose attribute pointers take the array buffer bound at
        // that moment.
        glBindBuffer(GL_ARRAY_BUFFER, buffers.VertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
        BindMeshLayout(buffers);
        bool fitsShort = count <= SHORT_INDEX_VERTICES;
        buffers.IndexType = fitsShort ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
        buffers.IndexCount = fitsShort ? UploadIndices(mesh, shortIndices, usage) : UploadIndices(mesh, indices, usage);
        buffers.Revision = mesh.Revision();
    }
    // Attributes with no array read the context's current values, which other meshes may have left otherwise.
    if (!buffers.HasColors)
        glVertexAttrib4f(COLOR_ATTRIBUTE, 1, 1, 1, 1);
    if (!buffers.HasUvs)
        glVertexAttrib2f(UV_ATTRIBUTE, 0, 0);
    return buffers;
}

}  // namespace Engine
