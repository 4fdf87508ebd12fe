#pragma once

#include <string>

#include "tools/pack/hash.h"
#include "tools/pack/svg_art.h"

namespace Pack {

/// Registered type name of the mesh assets the packer writes.
inline constexpr const char* MESH_TYPE = "Engine.Mesh";

/// Where a baked frame's asset lives: `FOLDER/Meshes/HASH.mesh` for a mesh, `FOLDER/Frames/HASH.frame` for a whole
/// frame, named by the MD5 of the mesh's bytes so that frames that look the same share one asset.
std::string SharedMeshPath(const std::string& folder, const std::string& hash);
std::string SharedFramePath(const std::string& folder, const std::string& hash);
/// Whether a path is one of those: an asset that only the animation drawing it names, by GUID, and that no
/// reference ever looks up in the resource map.
bool IsSharedFramePath(const std::string& path);

/// The bytes of a mesh asset in the engine's own encoding; positions are in output units, z = 0.
Bytes EncodeMesh(const ColoredMesh& mesh);

}  // namespace Pack
