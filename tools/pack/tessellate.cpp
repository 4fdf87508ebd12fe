/*
 * Turns outlines into triangles, and strokes or clips outlines before that. StrokeOutline and
 * Intersect scale contours to Clipper's integer grid, run the operation and scale the result back.
 * Tessellate feeds contours to GLU, whose callbacks all receive one TessState and fill it while
 * the polygon is being processed. Contours from the first two are meant to be filled by Tessellate
 * with NonZero.
 */
#include "tools/pack/tessellate.h"

#include <GL/glu.h>
#include <polyclipping/clipper.hpp>

#include <deque>
#include <stdexcept>
#include <string>

namespace Pack {

namespace {

// Clipper works on integers: this many steps to an art unit keeps rounding far below a pixel.
constexpr double CLIPPER_STEPS_PER_UNIT = 1024.0;

// GLU reads the coordinates through a pointer and hands the same pointer back to OnVertex, which
// needs only the index into the output points.
struct TessVertex {
    GLdouble xyz[3];
    uint32_t index;
};

struct TessState {
    Triangles out;
    // A deque, because GLU keeps pointers to these vertices until the polygon ends and push_back
    // on a deque never moves existing elements. A vector would leave them dangling when it grows.
    std::deque<TessVertex> vertices;
    std::string error;
};

void OnVertex(void* vertex, void* state) {
    static_cast<TessState*>(state)->out.indices.push_back(static_cast<TessVertex*>(vertex)->index);
}

// GLU calls this where edges cross or points merge. The new point goes to the end of the output,
// so indices already handed out stay valid.
void OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto* state = static_cast<TessState*>(data);
    auto index = static_cast<uint32_t>(state->out.points.size());
    state->out.points.push_back({coords[0], coords[1]});
    state->vertices.push_back({{coords[0], coords[1], 0}, index});
    *out = &state->vertices.back();
}

// Having an edge-flag callback makes the tessellator give separate triangles only, never fans or strips.
void OnEdgeFlag(GLboolean, void*) {}
void OnBegin(GLenum, void*) {}

// Only records the message, since an exception must not unwind through GLU's C code. Tessellate
// throws it later, and a second error replaces the first.
void OnError(GLenum code, void* data) {
    static_cast<TessState*>(data)->error = reinterpret_cast<const char*>(gluErrorString(code));
}

// Rounds to the nearest grid step: 1.5 becomes 1536, while 0.3 becomes 307 and returns from
// FromClipper as about 0.2998.
ClipperLib::Paths ToClipper(const Contours& contours) {
    ClipperLib::Paths paths;
    for (const Polyline& line : contours) {
        ClipperLib::Path path;
        for (const Point& p : line)
            path.push_back({static_cast<ClipperLib::cInt>(std::llround(p.x * CLIPPER_STEPS_PER_UNIT)),
                            static_cast<ClipperLib::cInt>(std::llround(p.y * CLIPPER_STEPS_PER_UNIT))});
        paths.push_back(std::move(path));
    }
    return paths;
}

Contours FromClipper(const ClipperLib::Paths& paths) {
    Contours contours;
    for (const ClipperLib::Path& path : paths) {
        Polyline line;
        for (const ClipperLib::IntPoint& p : path)
            line.push_back({p.X / CLIPPER_STEPS_PER_UNIT, p.Y / CLIPPER_STEPS_PER_UNIT});
        contours.push_back(std::move(line));
    }
    return contours;
}

using TessCallback = void (*)();

}  // namespace

Triangles Tessellate(const Contours& contours, FillRule rule) {
    TessState state;
    GLUtesselator* tess = gluNewTess();
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<TessCallback>(&OnBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<TessCallback>(&OnVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<TessCallback>(&OnCombine));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<TessCallback>(&OnEdgeFlag));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<TessCallback>(&OnError));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE,
                    rule == FillRule::EvenOdd ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
    // All points lie in the xy plane, so giving the normal spares GLU from estimating it and fixes
    // which way the contours are seen.
    gluTessNormal(tess, 0, 0, 1);
    gluTessBeginPolygon(tess, &state);
    for (const Polyline& line : contours) {
        // Fewer than three points enclose no area. Skipping here also keeps them out of the output
        // points.
        if (line.size() < 3)
            continue;
        gluTessBeginContour(tess);
        for (const Point& p : line) {
            auto index = static_cast<uint32_t>(state.out.points.size());
            state.out.points.push_back(p);
            state.vertices.push_back({{p.x, p.y, 0}, index});
            gluTessVertex(tess, state.vertices.back().xyz, &state.vertices.back());
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    // Checked after the tessellator is deleted, so throwing does not leak it.
    if (!state.error.empty())
        throw std::runtime_error("tessellation failed: " + state.error);
    // A member of a local is not moved implicitly on return, so without the move both vectors
    // would be copied.
    return std::move(state.out);
}

Contours StrokeOutline(const Contours& lines, bool closed, double width, double tolerance) {
    // The first argument is a miter limit, which round joins do not use. The second is the arc
    // tolerance, which must be in grid steps like the coordinates.
    ClipperLib::ClipperOffset offset(2.0, tolerance * CLIPPER_STEPS_PER_UNIT);
    offset.AddPaths(ToClipper(lines), ClipperLib::jtRound, closed ? ClipperLib::etClosedLine : ClipperLib::etOpenRound);
    ClipperLib::Paths solution;
    // The offset goes to each side of the line, hence half the width: a width of 3 gives 1536
    // steps.
    offset.Execute(solution, width / 2 * CLIPPER_STEPS_PER_UNIT);
    return FromClipper(solution);
}

Contours Intersect(const Contours& subject, FillRule rule, const Contours& clip) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToClipper(subject), ClipperLib::ptSubject, true);
    clipper.AddPaths(ToClipper(clip), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctIntersection, solution,
                    rule == FillRule::EvenOdd ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero,
                    ClipperLib::pftNonZero);
    return FromClipper(solution);
}

}  // namespace Pack
