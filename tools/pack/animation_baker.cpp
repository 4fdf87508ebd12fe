#include "tools/pack/animation_baker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "platform/scene/schema.h"
#include "tools/pack/mesh_output.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/svg_art.h"

namespace Pack {

namespace {

constexpr int DEFAULT_FRAMES_PER_SECOND = 30;
constexpr int MAX_FRAMES_PER_SECOND = 60;
// Overshoot of the "out-back" easing, as a fraction of the move (the usual 1.70158 gives about ten per cent).
constexpr double BACK_OVERSHOOT = 1.70158;

Affine OutputBase(bool mirrored) {
    // Art is y-down in pixels; the world is y-up in metres. A mirrored copy flips x about the origin.
    double s = 1.0 / PIXELS_PER_METER;
    return Affine::Scale(mirrored ? -s : s, -s);
}

double OutputTolerance() {
    return CURVE_TOLERANCE_PIXELS / PIXELS_PER_METER;
}

double Ease(const std::string& name, double t) {
    if (name == "linear")
        return t;
    if (name == "in")
        return t * t;
    if (name == "out")
        return 1 - (1 - t) * (1 - t);
    if (name == "in-out")
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    if (name == "out-back") {
        double u = t - 1;
        return 1 + (BACK_OVERSHOOT + 1) * u * u * u + BACK_OVERSHOOT * u * u;
    }
    if (name == "step")
        return t < 1 ? 0 : 1;
    return -1;
}

/// One channel of one group: values (up to four numbers) keyed to frames.
struct Track {
    struct Key {
        int frame;
        glm::dvec4 value;
        std::string ease;
    };
    std::vector<Key> keys;

    glm::dvec4 At(int frame) const {
        if (frame <= keys.front().frame)
            return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (frame <= keys[i].frame) {
                const Key& a = keys[i - 1];
                const Key& b = keys[i];
                double t = Ease(b.ease, static_cast<double>(frame - a.frame) / (b.frame - a.frame));
                return a.value + (b.value - a.value) * t;
            }
        }
        return keys.back().value;
    }
};

const std::set<std::string> CHANNELS = {"move", "turn", "scale", "tint", "show"};

struct Motion {
    std::map<std::string, std::map<std::string, Track>> tracks;  // group -> channel -> track
    std::map<std::string, Point> pivots;
};

glm::dvec4 ChannelValue(const std::string& file, const Engine::Data& value, const std::string& channel) {
    auto fail = [&](const std::string& why) { throw PackError(file, value.Line(), channel, why); };
    if (channel == "turn") {
        if (!value.IsNumber())
            fail("expected degrees");
        return {value.AsNumber(), 0, 0, 0};
    }
    if (channel == "show") {
        if (!value.IsBool())
            fail("expected true or false");
        return {value.AsBool() ? 1 : 0, 0, 0, 0};
    }
    if (channel == "tint") {
        Engine::Color colour;
        if (value.IsString() && Engine::ParseHexColor(value.AsString(), colour))
            return {colour.r, colour.g, colour.b, colour.a};
        fail("expected a colour like #RRGGBB or #RRGGBBAA");
    }
    if (channel == "scale" && value.IsNumber())
        return {value.AsNumber(), value.AsNumber(), 0, 0};
    if (!value.IsArray() || value.Size() != 2 || !value[0].IsNumber() || !value[1].IsNumber())
        fail("expected [x, y]");
    return {value[0].AsNumber(), value[1].AsNumber(), 0, 0};
}

Motion ReadMotion(const Engine::Data& source, const std::string& file, int frameCount) {
    Motion motion;
    for (const auto& member : source.Get("pivots").GetMembers()) {
        const Engine::Data& p = member.Value;
        if (!p.IsArray() || p.Size() != 2)
            throw PackError(file, p.Line(), "pivots." + member.Key, "expected [x, y] in art units");
        motion.pivots[member.Key] = {p[0].AsNumber(), p[1].AsNumber()};
    }
    for (const Engine::Data& key : source.Get("keys").Elements()) {
        const Engine::Data* group = key.Find("group");
        const Engine::Data* frame = key.Find("frame");
        if (!group || !group->IsString())
            throw PackError(file, key.Line(), "group", "each key names a group");
        if (!frame || !frame->IsNumber() || frame->AsInt() < 0 || frame->AsInt() >= frameCount)
            throw PackError(file, key.Line(), "frame",
                            "each key has a frame from 0 to " + std::to_string(frameCount - 1));
        std::string ease = key.Get("ease").IsString() ? key.Get("ease").AsString() : "in-out";
        if (Ease(ease, 0.5) < 0)
            throw PackError(file, key.Get("ease").Line(), "ease",
                            "unknown easing '" + ease + "' (linear, in, out, in-out, out-back, step)");
        for (const auto& member : key.GetMembers()) {
            if (member.Key == "group" || member.Key == "frame" || member.Key == "ease")
                continue;
            if (!CHANNELS.count(member.Key))
                throw PackError(file, member.Value.Line(), member.Key,
                                "unknown channel (move, turn, scale, tint, show)");
            Track& track = motion.tracks[group->AsString()][member.Key];
            int at = frame->AsInt();
            if (!track.keys.empty() && track.keys.back().frame >= at)
                throw PackError(file, key.Line(), "frame", "keys of one group and channel must rise in frame");
            track.keys.push_back({at, ChannelValue(file, member.Value, member.Key), ease});
        }
    }
    return motion;
}

Poses PosesAt(const Motion& motion, int frame) {
    Poses poses;
    for (const auto& [group, channels] : motion.tracks) {
        GroupPose& pose = poses[group];
        Point pivot = motion.pivots.count(group) ? motion.pivots.at(group) : Point{0, 0};
        glm::dvec4 move{0}, scale{1, 1, 0, 0};
        double turn = 0;
        for (const auto& [channel, track] : channels) {
            glm::dvec4 value = track.At(frame);
            if (channel == "move")
                move = value;
            else if (channel == "turn")
                turn = value.x;
            else if (channel == "scale")
                scale = value;
            else if (channel == "tint")
                pose.tint = value;
            else if (channel == "show")
                pose.visible = value.x >= 0.5;
        }
        // Turns are counter-clockwise on screen, which is clockwise in the y-down art space; moves are y-up too.
        pose.motion = Affine::Translate(move.x, -move.y) * Affine::Translate(pivot.x, pivot.y) * Affine::Rotate(-turn) *
                      Affine::Scale(scale.x, scale.y) * Affine::Translate(-pivot.x, -pivot.y);
    }
    return poses;
}

Engine::Data GuidRef(const std::string& guid) {
    Engine::Data ref = Engine::Data::MakeObject();
    ref["guid"] = guid;
    return ref;
}

Bytes JsonBytes(const Engine::Data& data) {
    std::string json = data.ToJson();
    return Bytes(json.begin(), json.end());
}

std::string VersionStamp(const std::string& name, size_t layers, int frames, const std::string& contentHash) {
    // Shaped like an editor's stamp (name, layers, frames, a number), but the number comes from the content, so
    // that the same sources give the same bytes and animators rebuild only when something changed.
    unsigned long long number = std::stoull(contentHash.substr(0, 15), nullptr, 16);
    return name + "_" + std::to_string(layers) + "_" + std::to_string(frames) + "_" + std::to_string(number);
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

struct Variant {
    std::string character;  // empty for a single piece of art
    SourceRef art;
    int line = 0;
};

}  // namespace

PackedAsset BakeArt(const std::string& file, const std::string& displayName, const std::string& assetPath,
                    const std::string& guid) {
    ArtDocument document = ArtDocument::Load(file, displayName);
    ColoredMesh mesh;
    DrawArt(document, OutputBase(false), {}, "", {}, OutputTolerance(), mesh);
    return {assetPath, guid, MESH_TYPE, EncodeMesh(mesh)};
}

std::vector<PackedAsset> BakeAnimation(const Engine::Data& source, const std::string& file,
                                       const std::string& assetPath, const BakeContext& context,
                                       std::vector<std::string>& inputs) {
    const Engine::Data& framesData = source.Get("frames");
    if (!framesData.IsNumber() || framesData.AsInt() < 1)
        throw PackError(file, source.Line(), "frames", "an animation needs a frame count of 1 or more");
    int frameCount = framesData.AsInt();
    int fps = source.Get("fps").AsInt(DEFAULT_FRAMES_PER_SECOND);
    if (fps < 1 || fps > MAX_FRAMES_PER_SECOND)
        throw PackError(file, source.Get("fps").Line(), "fps", "frames per second run from 1 to 60");
    Motion motion = ReadMotion(source, file, frameCount);

    std::vector<Variant> variants;
    const Engine::Data& art = source.Get("art");
    if (art.IsString()) {
        variants.push_back({"", context.resolve(art.AsString(), art.Line(), "art"), art.Line()});
    } else if (art.IsObject()) {
        for (const auto& member : art.GetMembers())
            variants.push_back({member.Key,
                                context.resolve(member.Value.AsString(), member.Value.Line(), "art." + member.Key),
                                member.Value.Line()});
    } else {
        throw PackError(file, source.Line(), "art", "name an SVG, or a map from character to SVG");
    }

    std::vector<std::string> layerNames;
    for (const Engine::Data& layer : source.Get("layers").Elements())
        layerNames.push_back(layer.AsString());
    std::set<std::string> layerSet(layerNames.begin(), layerNames.end());
    if (layerNames.empty())
        layerNames.push_back("");
    std::vector<std::string> markers;
    for (const Engine::Data& marker : source.Get("markers").Elements())
        markers.push_back(marker.AsString());

    // Sound cues, by frame.
    std::map<int, std::vector<std::string>> clipsAt;
    Engine::Data audioElements = Engine::Data::MakeArray();
    for (const Engine::Data& cue : source.Get("sounds").Elements()) {
        int frame = cue.Get("frame").AsInt(-1);
        if (frame < 0 || frame >= frameCount)
            throw PackError(file, cue.Line(), "frame",
                            "a sound cue needs a frame from 0 to " + std::to_string(frameCount - 1));
        const Engine::Data& sound = cue.Get("sound");
        std::string guid =
            context.soundGuid(context.resolve(sound.AsString(), sound.Line(), "sound"), sound.Line(), "sound");
        clipsAt[frame].push_back(guid);
        Engine::Data element = Engine::Data::MakeObject();
        element["AudioClip"] = GuidRef(guid);
        element["FrameIndex"] = frame;
        element["GUID"] = guid;
        element["IsLoop"] = cue.Get("loop").AsBool(false);
        element["Pitch"] = cue.Get("pitch").AsFloat(1);
        element["Volume"] = cue.Get("volume").AsFloat(1);
        audioElements.Append(std::move(element));
    }

    std::string stem = assetPath.substr(assetPath.rfind('/') + 1);
    stem = stem.substr(0, stem.rfind('.'));
    std::string folder = assetPath.substr(0, assetPath.rfind('/'));
    std::string pattern = source.Get("name").IsString() ? source.Get("name").AsString() : stem;
    bool directional = pattern.find("{0}") != std::string::npos;

    std::vector<PackedAsset> out;
    std::set<std::string> meshGuids;
    for (const Variant& variant : variants) {
        inputs.push_back(variant.art.file);
        ArtDocument document = ArtDocument::Load(variant.art.file, variant.art.assetPath);
        for (const auto& [group, channels] : motion.tracks)
            if (!document.Find(group))
                throw PackError(file, variant.line, "keys",
                                "the art " + variant.art.assetPath + " has no group '" + group + "'");
        for (const std::string& name : markers)
            if (!document.Find(name))
                throw PackError(file, variant.line, "markers",
                                "the art " + variant.art.assetPath + " has no group '" + name + "'");
        for (const std::string& name : layerSet)
            if (!document.Find(name))
                throw PackError(file, variant.line, "layers",
                                "the art " + variant.art.assetPath + " has no group '" + name + "'");
        // A group without a pivot turns and scales about its own origin: where its transform puts (0, 0).
        Motion posed = motion;
        for (const auto& [group, channels] : motion.tracks)
            if (!posed.pivots.count(group))
                posed.pivots[group] = document.Find(group)->transform.Apply({0, 0});
        for (const std::string& name : markers)
            if (!posed.pivots.count(name))
                posed.pivots[name] = document.Find(name)->transform.Apply({0, 0});
        for (bool mirrored : directional ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
            std::string name = directional ? Replace(pattern, "{0}", mirrored ? "Left" : "Right") : pattern;
            std::string base = folder + "/" + (variant.character.empty() ? "" : variant.character + "/") + name;
            Affine output = OutputBase(mirrored);
            Engine::Data frames = Engine::Data::MakeArray();
            std::vector<Engine::Data> layerMeshes(layerNames.size(), Engine::Data::MakeArray());
            std::vector<Engine::Data> markerFrames(markers.size(), Engine::Data::MakeArray());
            std::string contentHash;
            for (int f = 0; f < frameCount; ++f) {
                Poses poses = PosesAt(posed, f);
                Engine::Data frame = Engine::Data::MakeObject();
                Engine::Data& clips = frame["m_AudioClips"] = Engine::Data::MakeArray();
                for (const std::string& guid : clipsAt[f])
                    clips.Append(GuidRef(guid));
                Engine::Data& meshes = frame["m_Meshes"] = Engine::Data::MakeArray();
                for (size_t l = 0; l < layerNames.size(); ++l) {
                    std::set<std::string> others = layerSet;
                    others.erase(layerNames[l]);
                    ColoredMesh mesh;
                    DrawArt(document, output, poses, layerNames[l], others, OutputTolerance(), mesh);
                    Bytes bytes = EncodeMesh(mesh);
                    // Frames that look the same share one mesh asset, named by its content.
                    std::string hash = Md5Hex(bytes);
                    contentHash = Md5Hex(contentHash + hash);
                    std::string meshPath = folder + "/Meshes/" + hash + ".mesh";
                    std::string guid = GuidForPath(meshPath);
                    if (meshGuids.insert(guid).second)
                        out.push_back({meshPath, guid, MESH_TYPE, std::move(bytes)});
                    meshes.Append(GuidRef(guid));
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
                    inverseOwn = {own.d / det,
                                  -own.b / det,
                                  -own.c / det,
                                  own.a / det,
                                  (own.c * own.f - own.d * own.e) / det,
                                  (own.b * own.e - own.a * own.f) / det};
                    Point position = (matrix * inverseOwn).Apply(pivot);
                    double rotation = std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi;
                    Engine::Data mf = Engine::Data::MakeObject();
                    bool visible = !(poses.count(marker) && poses.at(marker).visible && !*poses.at(marker).visible);
                    mf["Active"] = visible;
                    mf["Position"] = Engine::Data::MakeArray();
                    mf["Position"].Append(position.x);
                    mf["Position"].Append(position.y);
                    // A mirrored frame's turn already reads 180 - t here; the skew of half a turn marks it flipped.
                    mf["Rotation"] = rotation;
                    mf["Scale"] = Engine::Data::MakeArray();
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
                marker["m_Version"] = VersionStamp(name + "." + markers[m], 1, frameCount, Md5Hex(marker.ToJson()));
                std::string path = base + "." + markers[m] + ".marker";
                out.push_back({path, GuidForPath(path), MARKER_ANIMATION_TYPE, JsonBytes(marker)});
            }
            if (audioElements.Size() > 0) {
                Engine::Data audio = Engine::Data::MakeObject();
                audio["m_Elements"] = audioElements;
                audio["m_FrameCount"] = frameCount;
                audio["m_FramesPerSecond"] = fps;
                std::string path = base + ".audio";
                out.push_back({path, GuidForPath(path), AUDIO_ANIMATION_TYPE, JsonBytes(audio)});
            }
        }
    }
    return out;
}

}  // namespace Pack
