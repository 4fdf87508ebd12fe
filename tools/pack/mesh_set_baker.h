#pragma once

#include <string>
#include <vector>

#include "platform/core/data.h"
#include "tools/pack/animation_baker.h"
#include "tools/pack/bundle_output.h"

namespace Pack {

/// The registered type names of the assets an older whole-mesh animation bakes into.
inline constexpr const char* MESH_SET_ANIMATION_TYPE = "KavoEngine.MeshAnimationAsset";
inline constexpr const char* MESH_SET_FRAME_TYPE = "KavoEngine.MeshAsset";
inline constexpr const char* MESH_SET_AUDIO_TYPE = "KavoEngine.MeshAudioAsset";

/// Bakes an older animation source (`*.meshset.yaml`) into one `KavoEngine.MeshAnimationAsset` at `assetPath`
/// under `guid`: one whole mesh per frame (frames that look the same share one), the art's canvas as every
/// frame's content rectangle, the bounds and crop that an editor would have worked out, and the sound cues as a
/// `KavoEngine.MeshAudioAsset`. Every input file it read is added to `inputs`.
std::vector<PackedAsset> BakeMeshSet(const Engine::Data& source, const std::string& displayName,
                                     const std::string& assetPath, const std::string& guid, const BakeContext& context,
                                     std::vector<std::string>& inputs);

}  // namespace Pack
