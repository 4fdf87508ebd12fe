/*
 * Bakes SVG art, still or animated, into packed assets. AnimationSource's constructor reads and
 * checks what all characters share; BakeVariant then draws one character's frames and builds the
 * meshes, animation, markers and sound track from them without changing the object. Meshes are
 * named by their content, and the assets refer to each other by GUIDs derived from paths.
 * BakeAnimation ties the two steps together for all variants of a source.
 */
#include "tools/pack/animation_baker.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "platform/scene/schema.h"
#include "tools/pack/mesh_output.h"
#include "tools/pack/motion_keys.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/parallel.h"
#include "tools/pack/svg_art.h"

namespace Pack {

namespace {

// A named vector lets the ?: in BakeVariant yield a reference. With a temporary in its place, the
// expression would copy the clip list for each frame that has one.
const std::vector<std::string> NO_CLIPS;

// Fifteen hex digits are 60 bits, which fit the number; more than sixteen could overflow and make
// stoull throw. It throws on an empty hash too, so contentHash must already be filled. Walk with 2
// layers and 12 frames gives "Walk_2_12_" and the number.
std::string VersionStamp(const std::string& name, size_t layers, int frames, const std::string& contentHash) {
    // Shaped like an editor's stamp (name, layers, frames, a number), but the number comes from the content, so
    // that the same sources give the same bytes and animators rebuild only when something changed.
    unsigned long long number = std::stoull(contentHash.substr(0, 15), nullptr, 16);
    return name + "_" + std::to_string(layers) + "_" + std::to_string(frames) + "_" + std::to_string(number);
}

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again. what must not be empty: an empty string is found at every position and the
// loop would not end.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// Draws the whole document unmirrored, with no poses, no layer name and nothing left out.
PackedAsset BakeArt(const std::string& file, const std::string& displayName, const std::string& assetPath,
                    const std::string& guid) {
    ArtDocument document = ArtDocument::Load(file, displayName);
    ColoredMesh mesh;
    DrawArt(document, OutputBase(false), {}, "", {}, OutputTolerance(), mesh);
    return {assetPath, guid, MESH_TYPE, EncodeMesh(mesh)};
}

// The context may bring its own way to get a document; without one, each call loads the file
// again. The result is const, as BakeVariant reads it from several frames' drawing at once.
std::shared_ptr<const ArtDocument> ArtFor(const BakeContext& context, const SourceRef& art) {
    if (context.art)
        return context.art(art);
    return std::make_shared<const ArtDocument>(ArtDocument::Load(art.file, art.assetPath));
}

AnimationSource::AnimationSource(const Engine::Data& source, const std::string& file, const std::string& assetPath,
                                 const BakeContext& context)
    : m_File(file), m_Context(context) {
    const FrameTiming timing = ReadFrameTiming(source, file);
    m_FrameCount = timing.frames;
    m_Fps = timing.fps;
    // Needs m_FrameCount, so the timing is read first; the sound cues below are checked against it
    // too.
    m_Motion = ReadMotion(source, file, m_FrameCount);

    const Engine::Data& art = source.Get("art");
    if (art.IsString()) {
        // An empty character name marks the single variant, and BakeVariant then adds no folder
        // for it.
        m_Variants.push_back({"", context.resolve(art.AsString(), art.Line(), "art"), art.Line()});
    } else if (art.IsObject()) {
        // Each key becomes a character and later a folder of its own under the source's folder.
        for (const auto& member : art.GetMembers())
            m_Variants.push_back({member.Key,
                                  context.resolve(member.Value.AsString(), member.Value.Line(), "art." + member.Key),
                                  member.Value.Line()});
    } else {
        throw PackError(file, source.Line(), "art", "name an SVG, or a map from character to SVG");
    }

    for (const Engine::Data& layer : source.Get("layers").Elements())
        m_LayerNames.push_back(layer.AsString());
    // Taken before the unnamed layer is added below, so the set holds real group names alone. With
    // "" in it, BakeVariant would look for a group of that name in the art.
    m_LayerSet = std::set<std::string>(m_LayerNames.begin(), m_LayerNames.end());
    // Without layers there is still one pass of drawing, which takes the whole art into one mesh
    // per frame.
    if (m_LayerNames.empty())
        m_LayerNames.push_back("");
    for (const Engine::Data& marker : source.Get("markers").Elements())
        m_Markers.push_back(marker.AsString());

    // Sound cues, by frame.
    m_AudioElements = Engine::Data::MakeArray();
    for (const Engine::Data& cue : source.Get("sounds").Elements()) {
        // The fallback of -1 sends a cue without a frame into the same error as one out of range.
        int frame = cue.Get("frame").AsInt(-1);
        if (frame < 0 || frame >= m_FrameCount)
            throw PackError(file, cue.Line(), "frame",
                            "a sound cue needs a frame from 0 to " + std::to_string(m_FrameCount - 1));
        const Engine::Data& sound = cue.Get("sound");
        std::string guid =
            context.soundGuid(context.resolve(sound.AsString(), sound.Line(), "sound"), sound.Line(), "sound");
        // A cue is kept twice: here by frame, for the clips listed in the animation's frames, and
        // below as an element of the separate sound track with its pitch, volume and loop.
        m_ClipsAt[frame].push_back(guid);
        Engine::Data element = Engine::Data::MakeObject();
        element["AudioClip"] = GuidRef(guid);
        element["FrameIndex"] = frame;
        element["GUID"] = guid;
        element["IsLoop"] = cue.Get("loop").AsBool(false);
        element["Pitch"] = cue.Get("pitch").AsFloat(1);
        element["Volume"] = cue.Get("volume").AsFloat(1);
        m_AudioElements.Append(std::move(element));
    }

    // "Anims/Cat/Walk.json" gives the stem "Walk" and the folder "Anims/Cat"; only the last
    // extension goes.
    std::string stem = assetPath.substr(assetPath.rfind('/') + 1);
    stem = stem.substr(0, stem.rfind('.'));
    m_Folder = assetPath.substr(0, assetPath.rfind('/'));
    m_Pattern = source.Get("name").IsString() ? source.Get("name").AsString() : stem;
}

// Checks the art's groups, then for each facing draws all frames, collects their meshes and marker
// positions in frame order, and adds the animation, its markers and its sound track. An index out
// of range throws.
std::vector<PackedAsset> AnimationSource::BakeVariant(size_t index) const {
    const Variant& variant = m_Variants.at(index);
    const std::string& file = m_File;
    const int frameCount = m_FrameCount;
    const int fps = m_Fps;
    const std::vector<std::string>& layerNames = m_LayerNames;
    const std::set<std::string>& layerSet = m_LayerSet;
    const std::vector<std::string>& markers = m_Markers;
    const std::string& folder = m_Folder;
    // "{0}" stands for the facing: "Walk{0}" bakes WalkRight and then the mirrored WalkLeft, while
    // a plain "Walk" bakes once, unmirrored.
    bool directional = m_Pattern.find("{0}") != std::string::npos;

    std::vector<PackedAsset> out;
    // Outlives the loop over facings, so a mesh that both share goes out once. Another variant's
    // bake starts with its own set and may return the same path again, with the same bytes.
    std::set<std::string> meshGuids;
    const std::shared_ptr<const ArtDocument> loaded = ArtFor(m_Context, variant.art);
    const ArtDocument& document = *loaded;
    // Checked per variant because each has its own art. The marker code below dereferences what it
    // finds without a test, so a missing group has to stop the bake here.
    for (const std::string& name : markers)
        if (!document.Find(name))
            throw PackError(file, variant.line, "markers",
                            "the art " + variant.art.assetPath + " has no group '" + name + "'");
    for (const std::string& name : layerSet)
        if (!document.Find(name))
            throw PackError(file, variant.line, "layers",
                            "the art " + variant.art.assetPath + " has no group '" + name + "'");
    // A group without a pivot turns and scales about its own origin: where its transform puts (0, 0).
    Motion posed = PivotedFor(m_Motion, document, markers, file, variant.line);
    for (bool mirrored : directional ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
        std::string name = directional ? Replace(m_Pattern, "{0}", mirrored ? "Left" : "Right") : m_Pattern;
        // Folder "Anims", character "Cat" and name "WalkLeft" make "Anims/Cat/WalkLeft", to which
        // each asset adds its extension.
        std::string base = folder + "/" + (variant.character.empty() ? "" : variant.character + "/") + name;
        Affine output = OutputBase(mirrored);
        Engine::Data frames = Engine::Data::MakeArray();
        std::vector<Engine::Data> layerMeshes(layerNames.size(), Engine::Data::MakeArray());
        std::vector<Engine::Data> markerFrames(markers.size(), Engine::Data::MakeArray());
        // Drawing is the slow part and each frame stands alone: the frames are drawn side by side, then taken in
        // order, so the result never depends on which is drawn first.
        std::vector<std::vector<Bytes>> drawn(static_cast<size_t>(frameCount));
        // A slot for each frame holds its failure until the parallel part is over.
        std::vector<std::exception_ptr> faults(drawn.size());
        // Each call writes only to its own slots of drawn and faults. Both have their full size
        // beforehand, so no lock is needed and nothing moves while others write.
        ParallelFor(drawn.size(), [&](size_t f) {
            try {
                Poses poses = PosesAt(posed, static_cast<int>(f));
                for (const std::string& layer : layerNames) {
                    // A layer is drawn without the other layers' groups: with body and arm, the
                    // pass for body leaves arm out. For the unnamed layer the set is empty and
                    // nothing is left out.
                    std::set<std::string> others = layerSet;
                    others.erase(layer);
                    ColoredMesh mesh;
                    DrawArt(document, output, poses, layer, others, OutputTolerance(), mesh);
                    drawn[f].push_back(EncodeMesh(mesh));
                }
            } catch (...) {
                faults[f] = std::current_exception();
            }
        });
        // Rethrows the fault of the lowest frame, so the same source reports the same error
        // whichever frame failed first in time. This must come before drawn is read, as a failed
        // frame may lack some of its layers.
        for (const std::exception_ptr& fault : faults)
            if (fault)
                std::rethrow_exception(fault);
        std::string contentHash;
        for (int f = 0; f < frameCount; ++f) {
            Poses poses = PosesAt(posed, f);
            Engine::Data frame = Engine::Data::MakeObject();
            Engine::Data& clips = frame["m_AudioClips"] = Engine::Data::MakeArray();
            auto cued = m_ClipsAt.find(f);
            for (const std::string& guid : cued == m_ClipsAt.end() ? NO_CLIPS : cued->second)
                clips.Append(GuidRef(guid));
            Engine::Data& meshes = frame["m_Meshes"] = Engine::Data::MakeArray();
            for (size_t l = 0; l < layerNames.size(); ++l) {
                Bytes bytes = std::move(drawn[static_cast<size_t>(f)][l]);
                // Frames that look the same share one mesh asset, named by its content.
                std::string hash = Md5Hex(bytes);
                // Chains each hash onto the one before, so the stamp changes when frames or layers
                // swap places, even if the set of meshes stays the same.
                contentHash = Md5Hex(contentHash + hash);
                // Uses the source's folder, not the character's, so characters with identical
                // frames arrive at the same mesh path.
                std::string meshPath = SharedMeshPath(folder, hash);
                std::string guid = GuidForPath(meshPath);
                // True only the first time a GUID comes up. If 2 of 12 frames in a single layer
                // look alike, 11 meshes go out but 12 references are written.
                if (meshGuids.insert(guid).second)
                    out.push_back({meshPath, guid, MESH_TYPE, std::move(bytes)});
                meshes.Append(GuidRef(guid));
                // The same reference is filed both ways: by frame across layers above, by layer
                // across frames here. With 2 layers and 3 frames, m_Frames holds 3 lists of 2 and
                // m_Layers 2 lists of 3.
                layerMeshes[l].Append(GuidRef(guid));
            }
            frames.Append(std::move(frame));
            for (size_t m = 0; m < markers.size(); ++m) {
                const std::string& marker = markers[m];
                Poses parentPoses = poses;
                Affine matrix = *GroupMatrix(document, marker, output, parentPoses);
                Point pivot = posed.pivots.at(marker);
                // The group's own transform is part of the matrix; its pivot is in its parent's space.
                Affine own = document.Find(marker)->transform;
                Affine inverseOwn;
                double det = own.Determinant();
                // Inverts x' = a x + c y + e, y' = b x + d y + f. For a scale of 2 and a shift of
                // (10, 6), det is 4 and the inverse is a scale of 0.5 with a shift of (-5, -3):
                // (1, 1) goes to (12, 8) and back to (1, 1).
                inverseOwn = {own.d / det,
                              -own.b / det,
                              -own.c / det,
                              own.a / det,
                              (own.c * own.f - own.d * own.e) / det,
                              (own.b * own.e - own.a * own.f) / det};
                Point position = (matrix * inverseOwn).Apply(pivot);
                // The direction of the group's x axis in degrees: a = 0 and b = 1 give 90.
                double rotation = std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi;
                Engine::Data mf = Engine::Data::MakeObject();
                // Hidden only when the pose says so outright; a marker without a pose, or whose
                // pose leaves visibility unset, is active.
                bool visible = !(poses.count(marker) && poses.at(marker).visible && !*poses.at(marker).visible);
                mf["Active"] = visible;
                mf["Position"] = Engine::Data::MakeArray();
                mf["Position"].Append(position.x);
                mf["Position"].Append(position.y);
                // A mirrored frame's turn already reads 180 - t here; the skew of half a turn marks it flipped.
                mf["Rotation"] = rotation;
                mf["Scale"] = Engine::Data::MakeArray();
                // The lengths of the matrix's columns are the scales along its axes: a = 0.6 and b
                // = 0.8 give 1, before the factor. Lengths have no sign, so a flip is lost here
                // and Skew has to carry it.
                mf["Scale"].Append(std::hypot(matrix.a, matrix.b) * PIXELS_PER_METER);
                mf["Scale"].Append(std::hypot(matrix.c, matrix.d) * PIXELS_PER_METER);
                mf["Skew"] = Engine::Data::MakeArray();
                mf["Skew"].Append(mirrored ? 180.0 : 0.0);
                mf["Skew"].Append(mirrored ? rotation : 0.0);
                markerFrames[m].Append(std::move(mf));
            }
        }
        Engine::Data animation = Engine::Data::MakeObject();
        animation["m_AnchorPoint"] = Engine::Data::MakeArray();
        animation["m_AnchorPoint"].Append(0);
        animation["m_AnchorPoint"].Append(0);
        animation["m_AssetBundlePath"] = base + ".anim";
        animation["m_AssetBundlePathLocked"] = false;
        animation["m_ContentSize"] = Engine::Data::MakeArray();
        animation["m_Frames"] = std::move(frames);
        animation["m_FramesPerSecond"] = fps;
        Engine::Data& layers = animation["m_Layers"] = Engine::Data::MakeArray();
        // Moves each list out, so layerMeshes is spent after this loop; the next facing builds its
        // own.
        for (Engine::Data& meshes : layerMeshes) {
            Engine::Data layer = Engine::Data::MakeObject();
            layer["m_Meshes"] = std::move(meshes);
            layers.Append(std::move(layer));
        }
        animation["m_PixelsPerMeter"] = PIXELS_PER_METER;
        animation["m_Version"] = VersionStamp(name, layerNames.size(), frameCount, contentHash);
        out.push_back({base + ".anim", GuidForPath(base + ".anim"), MESH_ANIMATION_TYPE, JsonBytes(animation)});
        for (size_t m = 0; m < markers.size(); ++m) {
            Engine::Data marker = Engine::Data::MakeObject();
            marker["m_Flip"] = mirrored ? "Horizontal" : "None";
            marker["m_Frames"] = std::move(markerFrames[m]);
            marker["m_FramesPerSecond"] = fps;
            marker["m_PixelsPerMeter"] = PIXELS_PER_METER;
            // The right side of an assignment is evaluated first, so the hash covers the marker
            // without its version. For the same reason this stays the last member set: one added
            // later would not count towards the stamp.
            marker["m_Version"] = VersionStamp(name + "." + markers[m], 1, frameCount, Md5Hex(marker.ToJson()));
            std::string path = base + "." + markers[m] + ".marker";
            out.push_back({path, GuidForPath(path), MARKER_ANIMATION_TYPE, JsonBytes(marker)});
        }
        // A source without cues gets no sound track at all.
        if (m_AudioElements.Size() > 0) {
            Engine::Data audio = Engine::Data::MakeObject();
            // Copied, not moved, since the other facing and the other variants write the same
            // elements.
            audio["m_Elements"] = m_AudioElements;
            audio["m_FrameCount"] = frameCount;
            audio["m_FramesPerSecond"] = fps;
            std::string path = base + ".audio";
            out.push_back({path, GuidForPath(path), AUDIO_ANIMATION_TYPE, JsonBytes(audio)});
        }
    }
    return out;
}

std::vector<PackedAsset> BakeAnimation(const Engine::Data& source, const std::string& file,
                                       const std::string& assetPath, const BakeContext& context,
                                       std::vector<std::string>& inputs) {
    AnimationSource animation(source, file, assetPath, context);
    std::vector<std::vector<PackedAsset>> parts;
    for (size_t v = 0; v < animation.Variants().size(); ++v) {
        // Listed before the bake, so the art that makes a bake throw is already among the inputs.
        inputs.push_back(animation.Variants()[v].art.file);
        parts.push_back(animation.BakeVariant(v));
    }
    // The parts are in the order of the variants, each with its meshes ahead of the animation that
    // refers to them.
    return JoinResults(std::move(parts));
}

}  // namespace Pack
