#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/data.h"
#include "tools/pack/hash.h"
#include "tools/pack/svg_art.h"

namespace Pack {

// Keys over named groups of an SVG, as animation sources write them, and what they make of each frame. The
// layered animations and the older whole-mesh ones are keyed alike.

/// Art units (y down) to output units (y up, metres); a mirrored copy flips x about the origin.
Affine OutputBase(bool mirrored);
/// How far a flattened curve may stray from the true one, in output units.
double OutputTolerance();

/// One channel of one group: values (up to four numbers) keyed to frames.
struct Track {
    struct Key {
        int frame;
        glm::dvec4 value;
        std::string ease;
    };
    std::vector<Key> keys;

    glm::dvec4 At(int frame) const;
};

struct Motion {
    std::map<std::string, std::map<std::string, Track>> tracks;  // group -> channel -> track
    std::map<std::string, Point> pivots;
};

/// How many frames a source runs and how fast.
struct FrameTiming {
    int frames = 1;
    int fps = 30;
};

/// The `frames` (1 or more) and `fps` (1 to 60, 30 when not given) of a source; PackError names a bad one.
FrameTiming ReadFrameTiming(const Engine::Data& source, const std::string& file);
/// The `pivots` and `keys` of a source whose frames run from 0 to frameCount - 1; PackError names a bad key.
Motion ReadMotion(const Engine::Data& source, const std::string& file, int frameCount);
/// The motion with a pivot for every keyed group (and every group in `alsoPivot`) that names none: where the
/// group's own transform puts (0, 0). PackError when the art lacks a keyed group.
Motion PivotedFor(const Motion& motion, const ArtDocument& document, const std::vector<std::string>& alsoPivot,
                  const std::string& file, int line);
/// What the keys do to each group at one frame.
Poses PosesAt(const Motion& motion, int frame);

/// {"guid": guid}: how one asset names another.
Engine::Data GuidRef(const std::string& guid);
Bytes JsonBytes(const Engine::Data& data);

}  // namespace Pack
