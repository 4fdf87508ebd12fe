/*
 * Builds the paths of the assets that baked frames share, recognises such paths again, and encodes
 * a mesh as bytes. Builders and recogniser use the same constants, so a change to one of these
 * reaches both. EncodeMesh has two bodies, chosen at compile time by whether the engine's mesh
 * header is found.
 */
#include "tools/pack/mesh_output.h"

#if __has_include("platform/render/mesh.h")
#include "platform/render/mesh.h"
// Left undefined in the other branch, which the #if below reads as 0.
#define PUDLET_PACK_HAS_MESH 1
#else
#include "platform/core/data.h"
#endif

namespace Pack {

namespace {

constexpr const char* MESHES_FOLDER = "/Meshes/";
constexpr const char* MESH_SUFFIX = ".mesh";
constexpr const char* FRAMES_FOLDER = "/Frames/";
constexpr const char* FRAME_SUFFIX = ".frame";
constexpr size_t HASH_DIGITS = 32;

// Matches backwards from the last slash: the folder must end there, and exactly 32 lower-case
// hexadecimal digits and the suffix must follow.
bool IsSharedIn(const std::string& path, const std::string& folder, const std::string& suffix) {
    size_t slash = path.rfind('/');
    // Keeps the subtraction below from wrapping: "/Meshes/" has 8 characters, so the last slash
    // must be at index 7 or later.
    if (slash == std::string::npos || slash + 1 < folder.size())
        return false;
    size_t start = slash + 1 - folder.size();
    // The exact length is settled here, so the digit loop cannot run past the end.
    if (path.compare(start, folder.size(), folder) != 0 || path.size() != slash + 1 + HASH_DIGITS + suffix.size() ||
        !path.ends_with(suffix))
        return false;
    for (size_t i = slash + 1; i < slash + 1 + HASH_DIGITS; ++i)
        if (!((path[i] >= '0' && path[i] <= '9') || (path[i] >= 'a' && path[i] <= 'f')))
            return false;
    return true;
}

}  // namespace

std::string SharedMeshPath(const std::string& folder, const std::string& hash) {
    return folder + MESHES_FOLDER + hash + MESH_SUFFIX;
}

std::string SharedFramePath(const std::string& folder, const std::string& hash) {
    return folder + FRAMES_FOLDER + hash + FRAME_SUFFIX;
}

bool IsSharedFramePath(const std::string& path) {
    return IsSharedIn(path, MESHES_FOLDER, MESH_SUFFIX) || IsSharedIn(path, FRAMES_FOLDER, FRAME_SUFFIX);
}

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
    // Vertices are flat pairs without z: (1, 2) and (3, 4) become 1, 2, 3, 4.
    Engine::Data data = Engine::Data::MakeObject();
    Engine::Data& vertices = data["vertices"] = Engine::Data::MakeArray();
    for (const Point& p : mesh.positions) {
        vertices.Append(static_cast<float>(p.x));
        vertices.Append(static_cast<float>(p.y));
    }
    Engine::Data& colors = data["colors"] = Engine::Data::MakeArray();
    // Red is the top byte, so the signed value turns negative from a red of 128 up; opaque white
    // is -1.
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
