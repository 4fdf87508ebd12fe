#include "tools/pack/mesh_output.h"

#if __has_include("platform/render/mesh.h")
#include "platform/render/mesh.h"
#define PUDLET_PACK_HAS_MESH 1
#else
#include "platform/core/data.h"
#endif

namespace Pack {

#if PUDLET_PACK_HAS_MESH

Bytes EncodeMesh(const ColoredMesh& mesh) {
    Engine::Mesh out;
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Color32> colors;
    vertices.reserve(mesh.positions.size());
    for (const Point& p : mesh.positions)
        vertices.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f);
    for (const glm::u8vec4& c : mesh.colors)
        colors.push_back({c.r, c.g, c.b, c.a});
    out.SetVertices(std::move(vertices));
    out.SetColors(std::move(colors));
    out.SetIndices(mesh.indices);
    return out.Encode();
}

#else

// Until the engine's mesh type is on this branch, meshes travel as the JSON of their arrays so that the rest
// of the pipeline (sharing, hashing, bundles) runs end to end.
Bytes EncodeMesh(const ColoredMesh& mesh) {
    Engine::Data data = Engine::Data::MakeObject();
    Engine::Data& vertices = data["vertices"] = Engine::Data::MakeArray();
    for (const Point& p : mesh.positions) {
        vertices.Append(static_cast<float>(p.x));
        vertices.Append(static_cast<float>(p.y));
    }
    Engine::Data& colors = data["colors"] = Engine::Data::MakeArray();
    for (const glm::u8vec4& c : mesh.colors)
        colors.Append(static_cast<int>((c.r << 24) | (c.g << 16) | (c.b << 8) | c.a));
    Engine::Data& indices = data["indices"] = Engine::Data::MakeArray();
    for (uint32_t i : mesh.indices)
        indices.Append(static_cast<int>(i));
    std::string json = data.ToJson();
    return Bytes(json.begin(), json.end());
}

#endif

}  // namespace Pack
