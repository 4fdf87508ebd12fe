#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/data.h"
#include "tools/pack/bundle_output.h"

namespace Pack {

/// Art units per world unit for every mesh the packer writes: the reference screen of 2048 x 1536 pixels then
/// shows 20.48 x 15.36 world units, and one art unit is one pixel on it.
inline constexpr int PIXELS_PER_METER = 100;
/// How far, in reference pixels, a flattened curve may stray from the true one.
inline constexpr double CURVE_TOLERANCE_PIXELS = 0.2;

/// The registered type names of the assets an animation bakes into.
inline constexpr const char* MESH_ANIMATION_TYPE = "KavoMesh.MeshAnimation";
inline constexpr const char* MARKER_ANIMATION_TYPE = "KavoMesh.MarkerAnimation";
inline constexpr const char* AUDIO_ANIMATION_TYPE = "KavoAudio.AudioAnimation";

class ArtDocument;

/// A source that another file names: where it is on disk and its asset path.
struct SourceRef {
    std::string file;
    std::string assetPath;
};

/// What the baker needs from the packer: paths resolved relative to the animation, and the GUIDs of sounds.
struct BakeContext {
    std::function<SourceRef(const std::string& relative, int line, const std::string& key)> resolve;
    std::function<std::string(const SourceRef& sound, int line, const std::string& key)> soundGuid;
    /// The parsed SVG, read once however many animations draw it; when unset, each bake reads its own.
    std::function<std::shared_ptr<const ArtDocument>(const SourceRef& art)> art;
};

/// The parsed SVG from the context, or read now.
std::shared_ptr<const ArtDocument> ArtFor(const BakeContext& context, const SourceRef& art);

/// Turns one still SVG into a mesh asset at `assetPath`.
PackedAsset BakeArt(const std::string& file, const std::string& displayName, const std::string& assetPath,
                    const std::string& guid);

/// Bakes an animation source (`*.anim.yaml`) into mesh animations (one per character and, for names holding
/// "{0}", one per direction), their shared meshes, marker animations and an audio animation of its sound cues.
/// Every input file it read is added to `inputs`.
std::vector<PackedAsset> BakeAnimation(const Engine::Data& source, const std::string& displayName,
                                       const std::string& assetPath, const BakeContext& context,
                                       std::vector<std::string>& inputs);

}  // namespace Pack
