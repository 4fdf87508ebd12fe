/*
 * Turns SVG path data into cubic Beziers, and those into polylines under an affine map.
 * ParsePathData takes tokens from PathReader and stores lines, quadratics and arcs as cubics too,
 * so that Flatten has a single kind of piece to cut. Points stay in the path's own units until
 * Flatten maps them. Malformed path data throws, with the offset or the command in the message.
 */
#include "tools/pack/geometry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Pack {

namespace {

constexpr double DEGREES = std::numbers::pi / 180.0;
// Upper bound on chords per piece, so that a degenerate tolerance cannot run away.
constexpr int MAX_CHORDS_PER_PIECE = 512;
// Arcs become cubics of at most this sweep: an eighth of a turn strays from the circle by under 5e-6 of its
// radius, far below any flattening tolerance.
constexpr double ARC_PIECE_RADIANS = std::numbers::pi / 4;

}  // namespace

// The right-hand map acts first: its linear part and its translation both go through this linear
// part, and e and f are added last. Translate(10, 0) * Scale(2, 2) takes (1, 0) to (12, 0); the
// other order takes it to (22, 0).
Affine Affine::operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
}

// The squares of the two singular values add up to p and their product is the squared determinant,
// so q is their difference and (p + q) / 2 the larger one. Scale(3, 2) gives p = 13, q = 5 and a
// result of 3.
double Affine::MaxScale() const {
    // The largest singular value of the linear part.
    double p = a * a + b * b + c * c + d * d;
    // For a rotation or an even scale the difference is zero, and rounding may take it just below;
    // the clamp keeps the square root from giving NaN.
    double q = std::sqrt(std::max(0.0, p * p - 4 * Determinant() * Determinant()));
    return std::sqrt((p + q) / 2);
}

// Rotate(90) takes (1, 0) to (0, 1), which is a clockwise turn where y points down, as in SVG.
Affine Affine::Rotate(double degrees) {
    double s = std::sin(degrees * DEGREES), k = std::cos(degrees * DEGREES);
    return {k, s, -s, k, 0, 0};
}

Affine Affine::SkewX(double degrees) {
    return {1, 0, std::tan(degrees * DEGREES), 1, 0, 0};
}

Affine Affine::SkewY(double degrees) {
    return {1, std::tan(degrees * DEGREES), 0, 1, 0, 0};
}

// With the controls at thirds the second differences vanish, so Flatten cuts a line into a single
// chord.
Cubic LineCubic(Point from, Point to) {
    return {from, from + (to - from) / 3.0, from + (to - from) * (2.0 / 3.0), to};
}

// Finds the centre, the start angle and the signed sweep of the ellipse, then appends one cubic
// for each step of at most 45 degrees. Equal end points append nothing.
void AppendArc(std::vector<Cubic>& out, Point from, double rx, double ry, double xAxisDegrees, bool largeArc,
               bool sweep, Point to) {
    if (from == to)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    // An arc with a zero radius is a straight line in SVG, and leaving here also keeps the zero
    // out of the divisions below.
    if (rx == 0 || ry == 0) {
        out.push_back(LineCubic(from, to));
        return;
    }
    // Endpoint to centre form, as the SVG implementation notes give it.
    double phi = xAxisDegrees * DEGREES;
    double cp = std::cos(phi), sp = std::sin(phi);
    Point h = (from - to) / 2.0;
    double x1 = cp * h.x + sp * h.y, y1 = -sp * h.x + cp * h.y;
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // Radii too short to reach both ends grow in proportion until the ellipse just spans them. For
    // ends 10 apart on the x axis and both radii 3, lambda is 25/9 and the radii become 5.
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // When the radii were just scaled up, num is zero but for rounding, hence the clamp. Two
    // ellipses pass through both ends, and the sign chooses between their centres from the two
    // flags.
    double k = std::sqrt(std::max(0.0, num / den)) * (largeArc == sweep ? -1 : 1);
    double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    Point mid = (from + to) / 2.0;
    Point centre{cp * cx1 - sp * cy1 + mid.x, sp * cx1 + cp * cy1 + mid.y};
    // The signed angle from u to v, from -pi to pi, by the cross and dot products.
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    double start = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double sweepAngle = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // The angle above takes the shorter way round, so a full turn is added or taken away when its
    // sign disagrees with the sweep flag: 90 degrees with sweep off becomes -270.
    if (!sweep && sweepAngle > 0)
        sweepAngle -= 2 * std::numbers::pi;
    if (sweep && sweepAngle < 0)
        sweepAngle += 2 * std::numbers::pi;
    // The small allowance stops rounding from adding a piece to an exact multiple: a quarter turn
    // gives 2 parts, not 3.
    int parts = static_cast<int>(std::ceil(std::abs(sweepAngle) / ARC_PIECE_RADIANS - 1e-9));
    double step = sweepAngle / parts;
    // The control distance as a fraction of the tangent, about 0.265 for a step of 45 degrees. It
    // is negative for a negative step, which keeps the controls pointing along the direction of
    // travel.
    double alpha = 4.0 / 3.0 * std::tan(step / 4);
    auto onEllipse = [&](double t) {
        return Point{centre.x + rx * std::cos(t) * cp - ry * std::sin(t) * sp,
                     centre.y + rx * std::cos(t) * sp + ry * std::sin(t) * cp};
    };
    auto tangent = [&](double t) {
        return Point{-rx * std::sin(t) * cp - ry * std::cos(t) * sp, -rx * std::sin(t) * sp + ry * std::cos(t) * cp};
    };
    Point last = from;
    for (int i = 0; i < parts; ++i) {
        double t0 = start + step * i, t1 = t0 + step;
        // The last piece ends on the given point itself, so that rounding leaves no gap before the
        // next command.
        Point end = i == parts - 1 ? to : onEllipse(t1);
        out.push_back({last, last + alpha * tangent(t0), end - alpha * tangent(t1), end});
        last = end;
    }
}

// The map is applied to the control points before anything is measured, so the tolerance is in
// mapped units. Subpaths without pieces give no contour, so contours need not match subpaths index
// for index.
Contours Flatten(const PathData& path, const Affine& m, double tolerance, bool closeAll) {
    Contours contours;
    for (const Subpath& sub : path) {
        if (sub.pieces.empty())
            continue;
        Polyline line{m.Apply(sub.pieces.front().p0)};
        for (const Cubic& piece : sub.pieces) {
            Point p0 = m.Apply(piece.p0), p1 = m.Apply(piece.p1), p2 = m.Apply(piece.p2), p3 = m.Apply(piece.p3);
            // Uniform steps: the chord error of a cubic cut into n pieces is at most 3/4 of its largest second
            // difference over n squared.
            double dd = std::max(glm::length(p0 - 2.0 * p1 + p2), glm::length(p1 - 2.0 * p2 + p3));
            // With a second difference of 8 and a tolerance of 0.25, the root of 24 is about 4.9
            // and the piece gets 5 chords. A straight piece comes to 0 or 1, and the clamp makes
            // that 1.
            int n = static_cast<int>(std::ceil(std::sqrt(0.75 * dd / tolerance)));
            n = std::clamp(n, 1, MAX_CHORDS_PER_PIECE);
            for (int i = 1; i <= n; ++i) {
                double t = static_cast<double>(i) / n, u = 1 - t;
                line.push_back(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
            }
        }
        // The edge back to the first point is implied, so a repeated first point goes. Exact
        // comparison is enough for a closing line, because t = 1 yields p3 unchanged.
        if ((sub.closed || closeAll) && line.size() > 1 && line.front() == line.back())
            line.pop_back();
        contours.push_back(std::move(line));
    }
    return contours;
}

// Path data

namespace {

// A cursor over the text that skips spaces and commas before each token. It keeps a reference, so
// the text must outlive it.
class PathReader {
public:
    explicit PathReader(const std::string& text) : m_Text(text) {}

    void SkipSeparators() {
        while (m_At < m_Text.size() && (std::isspace(static_cast<unsigned char>(m_Text[m_At])) || m_Text[m_At] == ','))
            ++m_At;
    }
    bool AtEnd() {
        SkipSeparators();
        return m_At >= m_Text.size();
    }
    // Looks at one character only. ParsePathData uses it to tell another set of arguments from the
    // next command letter.
    bool AtNumber() {
        SkipSeparators();
        if (m_At >= m_Text.size())
            return false;
        char c = m_Text[m_At];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // Does not test for the end itself: call it only after AtEnd has returned false.
    char Command() {
        SkipSeparators();
        return m_Text[m_At++];
    }
    double Number() {
        if (!AtNumber())
            throw std::runtime_error("path data: expected a number at offset " + std::to_string(m_At));
        const char* begin = m_Text.c_str() + m_At;
        char* end = nullptr;
        // strtod stops at the first character that cannot continue the number, so "10-5.5.5" reads
        // as 10, -5.5 and .5 without separators.
        double value = std::strtod(begin, &end);
        m_At += static_cast<size_t>(end - begin);
        return value;
    }
    // Takes exactly one digit, because flags may run into what follows: "0110" is the flags 0 and
    // 1 and then the number 10.
    bool Flag() {
        SkipSeparators();
        if (m_At < m_Text.size() && (m_Text[m_At] == '0' || m_Text[m_At] == '1'))
            return m_Text[m_At++] == '1';
        throw std::runtime_error("path data: expected an arc flag at offset " + std::to_string(m_At));
    }

private:
    const std::string& m_Text;
    size_t m_At = 0;
};

}  // namespace

PathData ParsePathData(const std::string& text) {
    PathData path;
    PathReader reader(text);
    // All three are absolute, also for relative commands. lastControl means something only while
    // `previous` is a curve command of the matching kind.
    Point current{0, 0}, start{0, 0}, lastControl{0, 0};
    char previous = 0;
    auto pieces = [&]() -> std::vector<Cubic>& {
        if (path.empty() || path.back().closed) {
            path.push_back({});
            // A drawing command after Z starts again from the closed subpath's start.
            current = start;
        }
        return path.back().pieces;
    };
    while (!reader.AtEnd()) {
        char command = reader.Command();
        bool relative = std::islower(static_cast<unsigned char>(command));
        char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        if (std::string_view("MLHVCSQTAZ").find(upper) == std::string_view::npos)
            throw std::runtime_error(std::string("path data: unknown command '") + command + "'");
        bool first = true;
        // Arguments may repeat without their letter, so "L 1 2 3 4" draws two lines. Z takes none,
        // and a number straight after it is rejected as an unknown command.
        do {
            // Worked out anew for each repeat but fixed within one, so a relative curve's controls
            // and end all count from the point where that curve starts.
            Point base = relative ? current : Point{0, 0};
            auto point = [&] {
                double x = reader.Number();
                double y = reader.Number();
                return base + Point{x, y};
            };
            switch (upper) {
                case 'M': {
                    Point p = point();
                    if (first) {
                        path.push_back({});
                        start = current = p;
                    } else {
                        pieces().push_back(LineCubic(current, p));  // further pairs are lines
                        current = p;
                    }
                    break;
                }
                case 'L': {
                    Point p = point();
                    pieces().push_back(LineCubic(current, p));
                    current = p;
                    break;
                }
                case 'H': {
                    Point p{reader.Number() + (relative ? current.x : 0), current.y};
                    pieces().push_back(LineCubic(current, p));
                    current = p;
                    break;
                }
                case 'V': {
                    Point p{current.x, reader.Number() + (relative ? current.y : 0)};
                    pieces().push_back(LineCubic(current, p));
                    current = p;
                    break;
                }
                case 'C': {
                    Point c1 = point(), c2 = point(), p = point();
                    pieces().push_back({current, c1, c2, p});
                    lastControl = c2;
                    current = p;
                    break;
                }
                case 'S': {
                    // The first control mirrors the previous one about the pen: pen (10, 0) and
                    // control (8, 3) give (12, -3). After anything but a cubic command it is the
                    // pen itself.
                    Point c1 = (previous == 'C' || previous == 'S') ? 2.0 * current - lastControl : current;
                    Point c2 = point(), p = point();
                    pieces().push_back({current, c1, c2, p});
                    lastControl = c2;
                    current = p;
                    break;
                }
                case 'Q':
                case 'T': {
                    Point q = upper == 'Q'
                                  ? point()
                                  : ((previous == 'Q' || previous == 'T') ? 2.0 * current - lastControl : current);
                    Point p = point();
                    // The exact cubic for a quadratic has its controls two thirds of the way from
                    // each end to q. The next line keeps q rather than either of these, since a
                    // following T mirrors the quadratic control.
                    pieces().push_back({current, current + 2.0 / 3.0 * (q - current), p + 2.0 / 3.0 * (q - p), p});
                    lastControl = q;
                    current = p;
                    break;
                }
                case 'A': {
                    double rx = reader.Number(), ry = reader.Number(), angle = reader.Number();
                    bool large = reader.Flag(), sweep = reader.Flag();
                    Point p = point();
                    AppendArc(pieces(), current, rx, ry, angle, large, sweep, p);
                    current = p;
                    break;
                }
                case 'Z':
                    // A second Z in a row changes nothing, and the closing line is added only when
                    // the pen is away from the start.
                    if (!path.empty() && !path.back().closed) {
                        if (current != start)
                            path.back().pieces.push_back(LineCubic(current, start));
                        path.back().closed = true;
                    }
                    current = start;
                    break;
            }
            previous = upper;
            first = false;
        } while (upper != 'Z' && reader.AtNumber());
        if (upper == 'M')
            previous = 'L';
    }
    return path;
}

}  // namespace Pack
