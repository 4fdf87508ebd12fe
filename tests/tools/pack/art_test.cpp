/*
 * Turns small pieces of SVG into coloured triangle meshes and judges them by what can be worked
 * out by hand: covered area, flatness of curves, vertex colours and the text of errors. Draw
 * parses a body and fills a mesh, and Area adds up its triangles, so the checks do not depend on
 * how a shape was cut up. A PackError thrown on the way passes through Draw to the test that
 * expects it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/pack/pack_error.h"
#include "tools/pack/svg_art.h"

using namespace Pack;

namespace {

// How far the middle of a chord may lie from the curve it replaces.
constexpr double TOLERANCE = 0.05;  // art units

ColoredMesh Draw(const std::string& body) {
    // The root element and the body share one line, so an error in a one-line body is reported at
    // test.svg:1.
    ArtDocument document =
        ArtDocument::Parse("<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>", "test.svg");
    ColoredMesh mesh;
    DrawArt(document, Affine{}, {}, "", {}, TOLERANCE, mesh);
    return mesh;
}

// Sums half the cross product of each triangle. The absolute value makes winding irrelevant, but
// overlapping triangles would count twice, so a right total also shows that they do not overlap.
double Area(const ColoredMesh& mesh) {
    double area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Point a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
              c = mesh.positions[mesh.indices[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

}  // namespace

TEST(Art, FilledAreasFollowShapesRulesStrokesAndClips) {
    const double pi = std::numbers::pi;
    struct Case {
        const char* svg;
        double area;
    };
    // The areas are exact values. Rounding by 10 swaps four corner squares (400) for a disc (100
    // pi). The quadratic arch is two thirds of 100 x 50, and each cubic lobe is 4500. Scaling by 2
    // makes 100 into 400. The line is a 100 x 10 band with a half disc of radius 5 at either end,
    // as strokes get round caps without asking.
    const Case cases[] = {
        {"<rect width='100' height='50'/>", 5000},
        {"<rect width='100' height='50' rx='10'/>", 5000 - (400 - 100 * pi)},
        {"<circle cx='10' cy='10' r='50'/>", 2500 * pi},
        {"<ellipse rx='50' ry='20'/>", 1000 * pi},
        {"<polygon points='0,0 100,0 0,100'/>", 5000},
        // Two squares wound the same way: even-odd leaves a hole, non-zero fills it.
        {"<path fill-rule='evenodd' d='M0,0 H100 V100 H0 Z M25,25 H75 V75 H25 Z'/>", 7500},
        {"<path d='M0,0 H100 V100 H0 Z M25,25 H75 V75 H25 Z'/>", 10000},
        {"<path d='M0,0 H100 V100 H0 Z M25,25 V75 H75 V25 Z'/>", 7500},
        {"<path d='m0,0 h100 v50 h-100 z'/>", 5000},
        {"<path d='M0,0 A50,50 0 0 1 100,0 Z'/>", 1250 * pi},
        {"<path d='M0,0 Q50,100 100,0 Z'/>", 10000.0 / 3},
        // Smooth continuations mirror the last control point: two equal lobes, one each side of the axis.
        {"<path d='M0,0 Q50,100 100,0 T200,0 Z'/>", 20000.0 / 3},
        {"<path d='M0,0 C0,75 100,75 100,0 S200,-75 200,0 Z'/>", 2 * 4500},
        {"<g transform='translate(5 5) rotate(90) scale(2)'><rect width='10' height='10'/></g>", 400},
        {"<line x2='100' stroke='#000' stroke-width='10'/>", 1000 + 25 * pi},
        // Two bands of 100 x 2 sharing a unit square, two half-disc caps and a quarter-disc outer join.
        {"<polyline points='0,0 100,0 100,100' fill='none' stroke='#000' stroke-width='2'/>", 399 + pi * 1.25},
        {"<defs><clipPath id='c'><circle cx='100' cy='100' r='50'/></clipPath></defs>"
         "<rect width='200' height='200' clip-path='url(#c)'/>",
         2500 * pi},
        {"<defs><clipPath id='c'><rect width='50' height='200'/></clipPath></defs>"
         "<g clip-path='url(#c)'><rect width='200' height='100'/></g>",
         5000},
    };
    for (const Case& c : cases) {
        ColoredMesh mesh = Draw(c.svg);
        // Chords cut inside their curves, so half a percent is allowed, and one unit more for
        // small shapes: 3 for an area of 400, 51 for 10000.
        EXPECT_NEAR(Area(mesh), c.area, c.area * 0.005 + 1) << c.svg;
    }
}

TEST(Art, CurvesAreFlatWithinTheToleranceAndNoFiner) {
    ColoredMesh mesh = Draw("<circle r='500'/>");
    // Every point lies on the circle, and every chord's middle within the tolerance of it.
    ArtDocument document = ArtDocument::Parse("<svg><circle r='500'/></svg>", "t.svg");
    Contours outline = Flatten(document.root.children[0].path, Affine{}, TOLERANCE, true);
    ASSERT_EQ(outline.size(), 1u);
    const Polyline& points = outline[0];
    double worst = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // The index wraps round, so the chord from the last point back to the first is measured
        // too.
        Point a = points[i], b = points[(i + 1) % points.size()];
        EXPECT_NEAR(glm::length(a), 500, TOLERANCE / 10);
        // A chord is furthest from its circle at its middle, so this gap is the whole error of
        // that chord.
        worst = std::max(worst, 500 - glm::length((a + b) / 2.0));
    }
    EXPECT_LT(worst, TOLERANCE);
    // The fewest chords that meet the tolerance, give or take the four quarter arcs.
    double fewest = std::numbers::pi / std::acos(1 - TOLERANCE / 500);
    EXPECT_LT(static_cast<double>(points.size()), 1.5 * fewest);
    EXPECT_FALSE(mesh.Empty());
}

TEST(Art, OpacityTintAndHiddenGroupsFoldIntoVertexColours) {
    ColoredMesh mesh = Draw(
        "<g opacity='0.5'><rect width='1' height='1' fill='#F2705B' fill-opacity='0.5'/></g>"
        "<g display='none'><rect width='1' height='1'/></g>");
    ASSERT_FALSE(mesh.colors.empty());
    // The two opacities multiply: 0.5 * 0.5 * 255 = 63.75, which rounds to 64.
    EXPECT_EQ(mesh.colors.front(), glm::u8vec4(0xF2, 0x70, 0x5B, 64));
    // Two squares would give 2, so the one in the hidden group left no triangles.
    EXPECT_EQ(Area(mesh), 1);
}

TEST(Art, UnsupportedContentIsRefusedNamingTheElement) {
    const std::pair<const char*, const char*> cases[] = {
        {"<text>hi</text>", "test.svg:1: <text>"},
        {"<linearGradient id='g'/>", "<linearGradient>"},
        {"<rect width='1' height='1' fill='url(#g)'/>", "<rect> fill: unsupported paint"},
        {"<rect width='1' height='1' stroke-linecap='square'/>", "<rect> stroke-linecap"},
        {"<rect width='10%' height='1'/>", "<rect> width"},
        {"<path d='M0,0 X5,5'/>", "<path> d: path data: unknown command"},
        {"<g transform='perspective(2)'/>", "<g> transform"},
        {"<rect width='1' height='1' clip-path='url(#nowhere)'/>", "no clip path"},
        {"<image href='x.png'/>", "<image>"},
    };
    for (const auto& [svg, expected] : cases) {
        try {
            Draw(svg);
            // Reached only when Draw did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "accepted " << svg;
        } catch (const PackError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}
