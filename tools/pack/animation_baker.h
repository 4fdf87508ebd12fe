#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/data.h"
#include "tools/pack/bundle_output.h"
#include "tools/pack/motion_keys.h"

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

/// An animation source (`*.anim.yaml`) read and checked, before any art is drawn. Each character's art bakes on its
/// own, from the source and that art alone, so that a change to one character's SVG redraws only its frames.
class AnimationSource {
public:
    /// One character's art (or the single piece of art when the source names one SVG).
    struct Variant {
        std::string character;  // empty for a single piece of art
        SourceRef art;
        int line = 0;
    };

    /// Reads the source; PackError names a bad key, a missing file or a cue of something that is not a sound.
    AnimationSource(const Engine::Data& source, const std::string& displayName, const std::string& assetPath,
                    const BakeContext& context);

    /// The characters, in the order the source names them.
    const std::vector<Variant>& Variants() const { return m_Variants; }

    /// One character's mesh animations (one per direction for names holding "{0}"), the meshes they draw (each
    /// once), their marker animations and audio animations. Safe to call for several characters at once.
    std::vector<PackedAsset> BakeVariant(size_t index) const;

private:
    std::string m_File;
    BakeContext m_Context;
    int m_FrameCount = 1;
    int m_Fps = 30;
    Motion m_Motion;
    std::vector<Variant> m_Variants;
    std::vector<std::string> m_LayerNames;
    std::set<std::string> m_LayerSet;
    std::vector<std::string> m_Markers;
    std::map<int, std::vector<std::string>> m_ClipsAt;  // sound GUIDs cued, by frame
    Engine::Data m_AudioElements;
    std::string m_Folder;   // asset path of the source's folder
    std::string m_Pattern;  // the animations' name, perhaps with "{0}" for the direction
};

/// Bakes an animation source (`*.anim.yaml`) into mesh animations (one per character and, for names holding
/// "{0}", one per direction), their shared meshes, marker animations and an audio animation of its sound cues.
/// Every input file it read is added to `inputs`.
std::vector<PackedAsset> BakeAnimation(const Engine::Data& source, const std::string& displayName,
                                       const std::string& assetPath, const BakeContext& context,
                                       std::vector<std::string>& inputs);

}  // namespace Pack
