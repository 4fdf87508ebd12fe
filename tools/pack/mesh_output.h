#pragma once

#include "tools/pack/hash.h"
#include "tools/pack/svg_art.h"

namespace Pack {

/// Registered type name of the mesh assets the packer writes.
inline constexpr const char* MESH_TYPE = "Engine.Mesh";

/// The bytes of a mesh asset in the engine's own encoding; positions are in output units, z = 0.
Bytes EncodeMesh(const ColoredMesh& mesh);

}  // namespace Pack
