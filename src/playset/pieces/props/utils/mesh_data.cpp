/*
 * Holds mesh data in plain lists that code can grow, filled from an existing mesh or from nothing,
 * and turns them back into a new mesh. An optional list that is absent is left off the result.
 */
#include "playset/pieces/props/utils/mesh_data.h"

#include "platform/render/mesh.h"

namespace KavoPlayset::Utils::Mesh {

namespace {

// Creates the list empty, with room only; the source decides whether it exists, and none of its
// values are copied.
template <class T>
void ReserveLike(std::optional<std::vector<T>>& list, const std::optional<std::vector<T>>* source, int capacity) {
    if (!source || !source->has_value())
        return;
    list.emplace();
    list->reserve(capacity);
}

}  // namespace

MeshData::MeshData(int initialCapacity, const MeshData* source) {
    Vertices.reserve(initialCapacity);
    Triangles.reserve(3 * initialCapacity);
    ReserveLike(Colors, source ? &source->Colors : nullptr, initialCapacity);
    ReserveLike(Normals, source ? &source->Normals : nullptr, initialCapacity);
    ReserveLike(UV0, source ? &source->UV0 : nullptr, initialCapacity);
}

MeshData::MeshData(const Engine::Mesh& mesh) : Vertices(mesh.Vertices()) {
    Triangles.assign(mesh.Indices().begin(), mesh.Indices().end());
    // A list of 90 colours for 100 vertices is left out. The empty test keeps a mesh without
    // vertices from gaining present but empty lists, as 0 equals 0.
    if (mesh.Colors().size() == Vertices.size() && !Vertices.empty())
        Colors = mesh.Colors();
    if (mesh.Normals().size() == Vertices.size() && !Vertices.empty())
        Normals = mesh.Normals();
    if (mesh.Uvs().size() == Vertices.size() && !Vertices.empty())
        UV0 = mesh.Uvs();
}

std::shared_ptr<Engine::Mesh> MeshData::CreateMesh(const std::string& name) const {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetName(name);
    mesh->SetVertices(Vertices);
    mesh->SetIndices(std::vector<uint32_t>(Triangles.begin(), Triangles.end()));
    if (Colors)
        mesh->SetColors(*Colors);
    if (Normals)
        mesh->SetNormals(*Normals);
    if (UV0)
        mesh->SetUvs(*UV0);
    // Needs the vertices, so it follows them.
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace KavoPlayset::Utils::Mesh
