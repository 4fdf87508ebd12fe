#pragma once

// Drawing's own view of the GPU objects behind meshes, textures and shaders. Only render/*.cpp include this.

#include <GLES3/gl3.h>

#include <cstdint>

#include "platform/math/types.h"

namespace Engine {

class Mesh;

/// Vertices that a 16-bit index can name.
constexpr size_t SHORT_INDEX_VERTICES = 65536;

/// Whether a GL context is current; GPU objects are made and freed only then.
bool HasGlContext();

/// The layout every shader reads: position, colour, uv. 24 bytes. Streamed draws use it whole.
struct DrawVertex {
    Vector3 Position;
    uint8_t Rgba[4];
    Vector2 Uv;
};

/// Binds the attribute pointers of DrawVertex to the bound array buffer.
void BindDrawVertexLayout();

/// A mesh's vertex and index buffers, refreshed when its revision moves on. A mesh's buffers hold only what it
/// has: positions (x and y alone when every z is 0, as in flat art), then colours and uvs where it has them (8 to
/// 24 bytes a vertex), and 16-bit indices where its vertices allow. Compact art keeps its 16-bit steps there too
/// (8 bytes a coloured vertex rather than 12): the draw then folds the steps' box into its matrix (`StepsToMesh`).
struct MeshBuffers {
    ~MeshBuffers();

    GLuint VertexArray = 0;
    GLuint VertexBuffer = 0;
    GLuint IndexBuffer = 0;
    GLsizei IndexCount = 0;
    GLenum IndexType = GL_UNSIGNED_INT;
    bool Flat = false;   // every z is 0
    bool Steps = false;  // positions are a compact mesh's steps across its box
    Vector2 Origin{0.0f};
    Vector2 Step{0.0f};
    bool HasColors = true;
    bool HasUvs = true;
    uint64_t Revision = ~uint64_t{0};
};

/// Uploads the mesh if it changed since the last draw; returns its buffers, bound, with white standing in for
/// colours and zero for uvs that the mesh lacks.
MeshBuffers& PrepareMesh(const Mesh& mesh);

/// Bytes a vertex of these buffers takes.
size_t VertexStride(const MeshBuffers& buffers);

/// What turns the buffers' positions into the mesh's own: their box when they hold steps, else nothing.
Matrix4 StepsToMesh(const MeshBuffers& buffers);

}  // namespace Engine
