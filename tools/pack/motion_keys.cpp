/*
 * Turns the pivots and keys of an animation source into a pose for each keyed group at a given
 * frame. ReadMotion checks the source and sorts its keys into one track per group and channel,
 * PivotedFor fills in the pivots the source leaves out from the art, and PosesAt samples the
 * tracks and builds each group's transform. PivotedFor has to run before PosesAt, which otherwise
 * turns and scales a group without a pivot about (0, 0). The checks made while reading are what
 * let the sampling run without checks of its own. Small helpers convert art units to output units
 * and write asset references and JSON.
 */
#include "tools/pack/motion_keys.h"

#include <set>

#include "platform/scene/schema.h"
#include "tools/pack/animation_baker.h"
#include "tools/pack/pack_error.h"

namespace Pack {

namespace {

// Overshoot of the "out-back" easing, as a fraction of the move (the usual 1.70158 gives about ten per cent).
constexpr double BACK_OVERSHOOT = 1.70158;

// Maps progress t from 0 to 1 onto the share of the move done by then; each known easing gives 0
// at t = 0 and 1 at t = 1. An unknown name gives -1, which ReadMotion uses as its test for a bad
// name.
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
        // With u running from -1 to 0 the curve passes 1 before it settles: t = 0.5 gives u = -0.5
        // and about 1.09.
        double u = t - 1;
        return 1 + (BACK_OVERSHOOT + 1) * u * u * u + BACK_OVERSHOOT * u * u;
    }
    if (name == "step")
        return t < 1 ? 0 : 1;
    return -1;
}

constexpr int DEFAULT_FRAMES_PER_SECOND = 30;
// The message in ReadFrameTiming spells this limit out, so the two change together.
constexpr int MAX_FRAMES_PER_SECOND = 60;

// A name added here also needs a branch in PosesAt, and one in ChannelValue unless its value is an
// [x, y] pair.
const std::set<std::string> CHANNELS = {"move", "turn", "scale", "tint", "show"};

// Packs a channel's value into four numbers so that Track::At can blend every channel alike;
// unused places stay 0. `fail` throws, so nothing after a call to it runs.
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
    // A single number scales both axes; an [x, y] pair falls through to the check below.
    if (channel == "scale" && value.IsNumber())
        return {value.AsNumber(), value.AsNumber(), 0, 0};
    if (!value.IsArray() || value.Size() != 2 || !value[0].IsNumber() || !value[1].IsNumber())
        fail("expected [x, y]");
    return {value[0].AsNumber(), value[1].AsNumber(), 0, 0};
}

}  // namespace

Affine OutputBase(bool mirrored) {
    // Art is y-down in pixels; the world is y-up in metres. A mirrored copy flips x about the origin.
    double s = 1.0 / PIXELS_PER_METER;
    return Affine::Scale(mirrored ? -s : s, -s);
}

double OutputTolerance() {
    return CURVE_TOLERANCE_PIXELS / PIXELS_PER_METER;
}

// Frames before the first key or after the last hold that key's value. The track must have at
// least one key, which ReadMotion ensures by adding a key whenever it makes a track.
glm::dvec4 Track::At(int frame) const {
    if (frame <= keys.front().frame)
        return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (frame <= keys[i].frame) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            // The easing belongs to the key being arrived at. With keys of 0 at frame 10 and 100
            // at frame 20, the latter eased "in", frame 15 gives t = 0.5, eased to 0.25, so 25.
            // Frames rise strictly within a track, so the divisor is never 0.
            double t = Ease(b.ease, static_cast<double>(frame - a.frame) / (b.frame - a.frame));
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

FrameTiming ReadFrameTiming(const Engine::Data& source, const std::string& file) {
    const Engine::Data& frames = source.Get("frames");
    if (!frames.IsNumber() || frames.AsInt() < 1)
        throw PackError(file, source.Line(), "frames", "an animation needs a frame count of 1 or more");
    FrameTiming timing{frames.AsInt(), source.Get("fps").AsInt(DEFAULT_FRAMES_PER_SECOND)};
    if (timing.fps < 1 || timing.fps > MAX_FRAMES_PER_SECOND)
        throw PackError(file, source.Get("fps").Line(), "fps", "frames per second run from 1 to 60");
    return timing;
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
        // Any known easing is 0 or more at the halfway point, so a negative result can only mean
        // an unknown name.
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
            // Order is checked per track, so keys of different groups or channels may interleave
            // freely. Two keys at the same frame are refused too, since Track::At divides by the
            // distance between neighbours.
            if (!track.keys.empty() && track.keys.back().frame >= at)
                throw PackError(file, key.Line(), "frame", "keys of one group and channel must rise in frame");
            track.keys.push_back({at, ChannelValue(file, member.Value, member.Key), ease});
        }
    }
    return motion;
}

// Scale and turn happen about the pivot, and the move comes last, so the pivot itself shifts only
// by the move.
Poses PosesAt(const Motion& motion, int frame) {
    Poses poses;
    for (const auto& [group, channels] : motion.tracks) {
        GroupPose& pose = poses[group];
        Point pivot = motion.pivots.count(group) ? motion.pivots.at(group) : Point{0, 0};
        // A channel without keys leaves its part of the transform neutral: no move, no turn, scale
        // 1.
        glm::dvec4 move{0}, scale{1, 1, 0, 0};
        double turn = 0;
        for (const auto& [channel, track] : channels) {
            // `show` is blended as a number and cut at 0.5, so it may switch between keys: false
            // at frame 0 and true at frame 10 with "in-out" shows the group from frame 5, while
            // "step" waits for frame 10.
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

Motion PivotedFor(const Motion& motion, const ArtDocument& document, const std::vector<std::string>& alsoPivot,
                  const std::string& file, int line) {
    // Pivots go into a copy, and those the source names are kept.
    Motion posed = motion;
    for (const auto& [group, channels] : motion.tracks) {
        const ArtElement* element = document.Find(group);
        if (!element)
            throw PackError(file, line, "keys", "the art " + document.file + " has no group '" + group + "'");
        if (!posed.pivots.count(group))
            posed.pivots[group] = element->transform.Apply({0, 0});
    }
    // Unlike a keyed group, a name here that the art lacks is passed over without an error.
    for (const std::string& name : alsoPivot)
        if (const ArtElement* element = document.Find(name); element && !posed.pivots.count(name))
            posed.pivots[name] = element->transform.Apply({0, 0});
    return posed;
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

}  // namespace Pack
