/*
 * Bakes one SVG, posed anew for each frame, into an animation asset together with the meshes,
 * frames and sound bindings it refers to. BakeMeshSet checks the source, reads the timing, motion
 * and cues, then draws frame by frame, storing equal results once. The baked assets refer to one
 * another by GUIDs made from their paths, so a reference needs no lookup. Faults that the checks
 * here find in the source throw a PackError with the file and line.
 */
#include "tools/pack/mesh_set_baker.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/math/types.h"
#include "platform/scene/schema.h"
#include "tools/pack/mesh_output.h"
#include "tools/pack/motion_keys.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/svg_art.h"

namespace Pack {

namespace {

// The keys allowed at the top level; the error message in BakeMeshSet repeats the list, so the two
// must change together. "guid" is accepted but not read here, as the GUID comes in as a parameter.
const std::set<std::string> KEYS = {"art", "frames", "fps", "pivots", "keys", "sounds", "guid"};

Engine::Data Vector(double x, double y) {
    Engine::Data out = Engine::Data::MakeArray();
    out.Append(x);
    out.Append(y);
    return out;
}

Engine::Data BoundsData(const Engine::Bounds& bounds) {
    Engine::Data out;
    Engine::FieldCodec<Engine::Bounds>::Write(bounds, out);
    return out;
}

/// The box of a mesh as the engine works it out from the vertices it reads back, in single precision.
Engine::Bounds MeshBounds(const ColoredMesh& mesh) {
    // Starting from the first vertex needs a mesh that has one; BakeMeshSet skips empty meshes
    // before it calls this.
    Engine::Vector3 low(static_cast<float>(mesh.positions[0].x), static_cast<float>(mesh.positions[0].y), 0.0f);
    Engine::Vector3 high = low;
    for (const Point& p : mesh.positions) {
        Engine::Vector3 v(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f);
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    return Engine::Bounds::FromMinMax(low, high);
}

/// Sound cues, by frame: each sound once a frame.
std::map<int, std::vector<std::string>> ReadCues(const Engine::Data& source, const std::string& file, int frameCount,
                                                 const BakeContext& context) {
    // The map is ordered, so the bindings come out by rising frame whatever the order of the cues
    // in the source.
    std::map<int, std::vector<std::string>> clipsAt;
    for (const Engine::Data& cue : source.Get("sounds").Elements()) {
        // The fallback of -1 lies outside the range, so a cue without a usable frame fails the
        // same test as one beyond the end.
        int frame = cue.Get("frame").AsInt(-1);
        if (frame < 0 || frame >= frameCount)
            throw PackError(file, cue.Line(), "frame",
                            "a sound cue needs a frame from 0 to " + std::to_string(frameCount - 1));
        const Engine::Data& sound = cue.Get("sound");
        if (!sound.IsString())
            throw PackError(file, cue.Line(), "sound", "a sound cue names a sound source");
        for (const auto& member : cue.GetMembers())
            if (member.Key != "frame" && member.Key != "sound")
                throw PackError(file, member.Value.Line(), member.Key, "a cue of a mesh set has a frame and a sound");
        std::string guid =
            context.soundGuid(context.resolve(sound.AsString(), sound.Line(), "sound"), sound.Line(), "sound");
        std::vector<std::string>& clips = clipsAt[frame];
        // Compared by GUID rather than by the name written, so two spellings that lead to one
        // sound count as a repeat. The same sound on another frame is fine.
        if (std::find(clips.begin(), clips.end(), guid) != clips.end())
            throw PackError(file, sound.Line(), "sound", "the sound is already cued on frame " + std::to_string(frame));
        clips.push_back(guid);
    }
    return clipsAt;
}

}  // namespace

// Returns the new assets with the animation itself last, after those it refers to, and adds the
// art's file to `inputs`.
std::vector<PackedAsset> BakeMeshSet(const Engine::Data& source, const std::string& file, const std::string& assetPath,
                                     const std::string& guid, const BakeContext& context,
                                     std::vector<std::string>& inputs) {
    for (const auto& member : source.GetMembers())
        if (!KEYS.count(member.Key))
            throw PackError(file, member.Value.Line(), member.Key,
                            "unknown key (art, frames, fps, pivots, keys, sounds, guid)");
    const auto [frameCount, fps] = ReadFrameTiming(source, file);
    const Engine::Data& art = source.Get("art");
    if (!art.IsString())
        throw PackError(file, source.Line(), "art", "name the SVG that every frame draws");
    SourceRef artRef = context.resolve(art.AsString(), art.Line(), "art");
    // Noted before the art is loaded, so the caller's list has the file even when loading throws.
    inputs.push_back(artRef.file);
    const std::shared_ptr<const ArtDocument> loaded = ArtFor(context, artRef);
    const ArtDocument& document = *loaded;
    if (!document.viewBox)
        throw PackError(file, art.Line(), "art",
                        "the art " + artRef.assetPath + " needs a viewBox: it is every frame's content rectangle");
    Motion motion = PivotedFor(ReadMotion(source, file, frameCount), document, {}, file, art.Line());
    std::map<int, std::vector<std::string>> clipsAt = ReadCues(source, file, frameCount, context);

    // The canvas, in output units (y up), and where the art's origin lies in it as fractions of its size.
    const auto& [boxX, boxY, boxWidth, boxHeight] = *document.viewBox;
    Engine::Data contentSize = Vector(boxWidth / PIXELS_PER_METER, boxHeight / PIXELS_PER_METER);
    // SVG's y runs down and the output's runs up, so the second fraction is measured from the
    // bottom edge. A viewBox of "0 0 200 100" gives (0, 1), the top left corner, and "-100 -50 200
    // 100" gives (0.5, 0.5), the middle.
    Engine::Data anchor = Vector(-boxX / boxWidth, (boxY + boxHeight) / boxHeight);
    // Negating y swaps the edges: the bottom of the viewBox, boxY + boxHeight, becomes the low y
    // here.
    Engine::Vector3 cropLow(static_cast<float>(boxX / PIXELS_PER_METER),
                            static_cast<float>(-(boxY + boxHeight) / PIXELS_PER_METER), 0.0f);
    Engine::Vector3 cropHigh(static_cast<float>((boxX + boxWidth) / PIXELS_PER_METER),
                             static_cast<float>(-boxY / PIXELS_PER_METER), 0.0f);

    std::string folder = assetPath.substr(0, assetPath.rfind('/'));
    std::vector<PackedAsset> out;
    // Hashes of the meshes that already have their two assets in `out`.
    std::set<std::string> made;
    Engine::Data meshes = Engine::Data::MakeArray();
    Engine::Bounds bounds;  // both start as the all-zero box, as the asset's own recalculation does
    Engine::Bounds crop;
    for (int f = 0; f < frameCount; ++f) {
        ColoredMesh mesh;
        DrawArt(document, OutputBase(false), PosesAt(motion, f), "", {}, OutputTolerance(), mesh);
        // The empty entry holds the frame's place, so that the list keeps one entry for each frame
        // and later frames keep their index.
        if (mesh.Empty()) {
            meshes.Append(Engine::Data());  // a frame that draws nothing shows nothing
            continue;
        }
        bounds.Encapsulate(MeshBounds(mesh));
        // The same box each time, so repeats change nothing; but when no frame draws anything, the
        // crop stays all zero like the bounds.
        crop.Encapsulate(Engine::Bounds::FromMinMax(cropLow, cropHigh));
        Bytes bytes = EncodeMesh(mesh);
        // Frames that look the same share one mesh and one frame asset, named by their content.
        std::string hash = Md5Hex(bytes);
        std::string meshPath = SharedMeshPath(folder, hash);
        std::string framePath = SharedFramePath(folder, hash);
        // Insertion succeeds only for a hash not met before. Frames that look like A, B, A store
        // two meshes and two frame assets, while the list gets three references.
        if (made.insert(hash).second) {
            Engine::Data frame = Engine::Data::MakeObject();
            frame["m_AnchorPoint"] = anchor;
            frame["m_ContentSize"] = contentSize;
            frame["m_IsOpaque"] = false;
            frame["m_Mesh"] = GuidRef(GuidForPath(meshPath));
            // The bytes are moved away here, so the hash has to be taken before this.
            out.push_back({meshPath, GuidForPath(meshPath), MESH_TYPE, std::move(bytes)});
            out.push_back({framePath, GuidForPath(framePath), MESH_SET_FRAME_TYPE, JsonBytes(frame)});
        }
        meshes.Append(GuidRef(GuidForPath(framePath)));
    }

    Engine::Data animation = Engine::Data::MakeObject();
    animation["m_AnchorPoint"] = anchor;
    animation["m_ContentSize"] = contentSize;
    if (!clipsAt.empty()) {
        Engine::Data audio = Engine::Data::MakeObject();
        Engine::Data& bindings = audio["m_BindingList"] = Engine::Data::MakeArray();
        // One binding for each frame that has cues, holding its sounds in source order.
        for (const auto& [frame, clips] : clipsAt) {
            Engine::Data binding = Engine::Data::MakeObject();
            Engine::Data& list = binding["m_AudioClips"] = Engine::Data::MakeArray();
            for (const std::string& clip : clips)
                list.Append(GuidRef(clip));
            binding["m_Frame"] = frame;
            bindings.Append(std::move(binding));
        }
        // Its own name before the first dot, as the built-in resources name assets by that part alone.
        size_t dot = assetPath.find('.', assetPath.rfind('/') + 1);
        // The search starts after the last slash, so a dot in a folder name does not count.
        // "sets/walk.meshset.yaml" gives "sets/walkSounds.meshset.yaml.audio".
        std::string audioPath = assetPath.substr(0, dot) + "Sounds" + assetPath.substr(dot) + ".audio";
        out.push_back({audioPath, GuidForPath(audioPath), MESH_SET_AUDIO_TYPE, JsonBytes(audio)});
        animation["m_Audio"] = GuidRef(GuidForPath(audioPath));
    }
    animation["m_Bounds"] = BoundsData(bounds);
    animation["m_Crop"] = BoundsData(crop);
    // Every frame counts for its full time, the last one and empty ones included: 12 frames at 24
    // a second last 0.5 seconds.
    animation["m_Duration"] = static_cast<double>(frameCount) / fps;
    animation["m_Meshes"] = std::move(meshes);
    out.push_back({assetPath, guid, MESH_SET_ANIMATION_TYPE, JsonBytes(animation)});
    return out;
}

}  // namespace Pack
