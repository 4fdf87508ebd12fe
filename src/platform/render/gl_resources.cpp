#include "platform/render/gl_resources.h"

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/render/mesh.h"

namespace Engine {

bool HasGlContext() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

void BindDrawVertexLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offsetof(DrawVertex, Position)));
    glEnableVertexAttribArray(1);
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
    glDeleteBuffers(1, &VertexBuffer);
    glDeleteBuffers(1, &IndexBuffer);
    glDeleteVertexArrays(1, &VertexArray);
}

MeshBuffers& PrepareMesh(const Mesh& mesh) {
    if (!mesh.Buffers())
        mesh.SetBuffers(std::make_shared<MeshBuffers>());
    MeshBuffers& buffers = *mesh.Buffers();
    if (!buffers.VertexArray) {
        glGenVertexArrays(1, &buffers.VertexArray);
        glGenBuffers(1, &buffers.VertexBuffer);
        glGenBuffers(1, &buffers.IndexBuffer);
        glBindVertexArray(buffers.VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.VertexBuffer);
        BindDrawVertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.IndexBuffer);
    }
    glBindVertexArray(buffers.VertexArray);
    if (buffers.Revision == mesh.Revision())
        return buffers;
    const auto& positions = mesh.Vertices();
    const auto& colors = mesh.Colors();
    const auto& uvs = mesh.Uvs();
    bool hasColors = colors.size() == positions.size();
    bool hasUvs = uvs.size() == positions.size();
    // Kept between uploads: meshes rewritten every frame (particles, text, bent shapes) then allocate nothing.
    static std::vector<DrawVertex> vertices;
    static std::vector<uint32_t> indices;
    vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        Color32 c = hasColors ? colors[i] : Color32{};
        vertices[i] = {positions[i], {c.r, c.g, c.b, c.a}, hasUvs ? uvs[i] : Vector2(0.0f)};
    }
    GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, buffers.VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)), vertices.data(),
                 usage);
    // Indices naming no vertex are dropped here rather than handed to the driver.
    indices.clear();
    const auto& source = mesh.Indices();
    for (size_t i = 0; i + 2 < source.size(); i += 3)
        if (source[i] < positions.size() && source[i + 1] < positions.size() && source[i + 2] < positions.size())
            indices.insert(indices.end(), {source[i], source[i + 1], source[i + 2]});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 usage);
    buffers.IndexCount = static_cast<GLsizei>(indices.size());
    buffers.Revision = mesh.Revision();
    return buffers;
}

}  // namespace Engine
