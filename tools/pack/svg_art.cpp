/*
 * Reads SVG text into a tree of elements with resolved paints and cubic paths, then turns that
 * tree into coloured triangles. Parse runs a Reader over the XML: inherited paint travels down by
 * value, and clip paths go into a map by id instead of the tree. DrawArt later walks the tree with
 * a DrawState that gathers matrix, tint, opacity and clip, flattens each path in output units and
 * appends its triangles in document order, so later shapes lie on top. GroupMatrix repeats that
 * walk's matrix steps without drawing, so the two must keep the same order. Unsupported input
 * throws PackError instead of being dropped.
 */
#include "tools/pack/svg_art.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/pack/pack_error.h"

namespace Pack {

namespace {

/// Attributes of every element that the drawing understands; anything else is refused.
const std::set<std::string> PRESENTATION = {
    "fill",    "fill-opacity",   "fill-rule",       "stroke",    "stroke-width", "stroke-opacity",
    "opacity", "stroke-linecap", "stroke-linejoin", "transform", "clip-path",    "display",
    "id",      "style",          "clip-rule"};
// Also the list of supported elements: Element refuses a tag that has no entry here. An empty set
// means that the element takes only the PRESENTATION attributes.
const std::map<std::string, std::set<std::string>> GEOMETRY = {
    {"svg", {"viewBox", "width", "height", "version", "x", "y"}},
    {"g", {}},
    {"defs", {}},
    {"clipPath", {"clipPathUnits"}},
    {"path", {"d"}},
    {"rect", {"x", "y", "width", "height", "rx", "ry"}},
    {"circle", {"cx", "cy", "r"}},
    {"ellipse", {"cx", "cy", "rx", "ry"}},
    {"line", {"x1", "y1", "x2", "y2"}},
    {"polyline", {"points"}},
    {"polygon", {"points"}},
    {"title", {}},
    {"desc", {}},
};

// Names match in lower case only. `none` is no colour and is handled by ReadPresentation before
// Colour is called.
const std::map<std::string, Rgba> NAMED_COLOURS = {
    {"black", {0, 0, 0, 1}},           {"white", {1, 1, 1, 1}}, {"red", {1, 0, 0, 1}},
    {"green", {0, 128 / 255.0, 0, 1}}, {"blue", {0, 0, 1, 1}},  {"transparent", {0, 0, 0, 0}},
};

/// What children inherit: the properties that SVG passes down.
struct Inherited {
    // Unset means not painted, which differs from a paint with alpha 0. Opaque black is the fill
    // that SVG gives a shape that names none.
    std::optional<Rgba> fill = Rgba{0, 0, 0, 1};
    std::optional<Rgba> stroke;
    double fillOpacity = 1;
    double strokeOpacity = 1;
    double strokeWidth = 1;
    FillRule fillRule = FillRule::NonZero;
};

// Works on one document and reports every fault through Fail, so that errors carry file, line,
// element and key.
class Reader {
public:
    Reader(const std::string& text, const std::string& file) : m_Text(text), m_File(file) {}

    // Counts the line breaks before the node's offset. pugixml gives -1 when it knows no offset;
    // the cast makes that a huge value, which the min limits to the end of the text.
    int LineOf(const pugi::xml_node& node) const {
        auto offset = static_cast<size_t>(node.offset_debug());
        return 1 + static_cast<int>(std::count(m_Text.begin(), m_Text.begin() + std::min(offset, m_Text.size()), '\n'));
    }
    [[noreturn]] void Fail(const pugi::xml_node& node, const std::string& key, const std::string& why) const {
        throw PackError(m_File, LineOf(node), "<" + std::string(node.name()) + ">" + (key.empty() ? "" : " " + key),
                        why);
    }

    // The whole text must be a number with an optional px: "12px" gives 12, while "50%", "12 " and
    // an empty text are refused.
    double Number(const pugi::xml_node& node, const std::string& key, const std::string& text) const {
        char* end = nullptr;
        double value = std::strtod(text.c_str(), &end);
        std::string unit = end ? std::string(end) : "";
        if (end == text.c_str() || !(unit.empty() || unit == "px"))
            Fail(node, key, "expected a number in art units, got '" + text + "'");
        return value;
    }

    /// "x y width height", by spaces or commas; a box of no area is refused.
    std::array<double, 4> ViewBox(const pugi::xml_node& node, std::string text) const {
        std::replace(text.begin(), text.end(), ',', ' ');
        std::stringstream parts(text);
        std::array<double, 4> box{};
        for (double& value : box)
            if (!(parts >> value))
                Fail(node, "viewBox", "expected four numbers: x y width height");
        // A fifth token is refused too: "0 0 100 50" passes, "0 0 100 50 1" and "0 0 100 0" fail.
        std::string more;
        if (parts >> more || box[2] <= 0 || box[3] <= 0)
            Fail(node, "viewBox", "expected four numbers, with a width and height above 0");
        return box;
    }

    // White space is removed first, so "rgb(255, 0, 0)" reads like "rgb(255,0,0)" and Number sees
    // no blanks. Every result is in the range 0 to 1.
    Rgba Colour(const pugi::xml_node& node, const std::string& key, std::string text) const {
        text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }),
                   text.end());
        // A single digit stands for that digit doubled, which is a factor of 17: in "#f80" the f
        // gives 15 * 17 = 255, so 1, and the 8 gives 136 / 255.
        auto hex = [&](size_t at, size_t digits) {
            double value = std::stoi(text.substr(at, digits), nullptr, 16);
            return digits == 1 ? value * 17 / 255.0 : value / 255.0;
        };
        bool isHex = !text.empty() && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
        if (isHex && text.size() == 4)
            return {hex(1, 1), hex(2, 1), hex(3, 1), 1};
        if (isHex && text.size() == 7)
            return {hex(1, 2), hex(3, 2), hex(5, 2), 1};
        if (text.rfind("rgb(", 0) == 0 && text.back() == ')') {
            std::stringstream parts(text.substr(4, text.size() - 5));
            Rgba colour{0, 0, 0, 1};
            std::string part;
            for (int i = 0; i < 3 && std::getline(parts, part, ','); ++i)
                colour[i] = std::clamp(Number(node, key, part) / 255.0, 0.0, 1.0);
            return colour;
        }
        if (auto found = NAMED_COLOURS.find(text); found != NAMED_COLOURS.end())
            return found->second;
        Fail(node, key, "unsupported paint '" + text + "' (use #rgb, #rrggbb, rgb() or none)");
    }

    // Multiplies the steps from left to right, so the rightmost one acts on a point first:
    // "translate(10,5) scale(2)" takes (1,1) to (2,2) and then to (12,7).
    Affine Transform(const pugi::xml_node& node, const std::string& text) const {
        Affine result;
        size_t at = 0;
        while (true) {
            while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ','))
                ++at;
            if (at >= text.size())
                break;
            size_t open = text.find('(', at), close = text.find(')', at);
            if (open == std::string::npos || close == std::string::npos)
                Fail(node, "transform", "cannot read '" + text + "'");
            std::string name = text.substr(at, open - at);
            name.erase(std::remove_if(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); }),
                       name.end());
            std::vector<double> args;
            std::string inside = text.substr(open + 1, close - open - 1);
            std::replace(inside.begin(), inside.end(), ',', ' ');
            std::stringstream values(inside);
            for (double v; values >> v;)
                args.push_back(v);
            // Must run before `args` is indexed, so that too few numbers end in an error and not
            // in a read past the end.
            auto need = [&](size_t lo, size_t hi) {
                if (args.size() < lo || args.size() > hi)
                    Fail(node, "transform",
                         name + " takes " + std::to_string(lo) + " to " + std::to_string(hi) + " numbers");
            };
            Affine step;
            if (name == "matrix") {
                need(6, 6);
                step = {args[0], args[1], args[2], args[3], args[4], args[5]};
            } else if (name == "translate") {
                need(1, 2);
                step = Affine::Translate(args[0], args.size() > 1 ? args[1] : 0);
            } else if (name == "scale") {
                need(1, 2);
                // A single factor scales both axes, whereas a single translate number leaves y at
                // 0.
                step = Affine::Scale(args[0], args.size() > 1 ? args[1] : args[0]);
            } else if (name == "rotate") {
                need(1, 3);
                // The range check of 1 to 3 lets two numbers through, so a centre with only one
                // coordinate is refused here.
                if (args.size() == 2)
                    Fail(node, "transform", "rotate takes an angle and, optionally, both centre coordinates");
                double cx = args.size() == 3 ? args[1] : 0, cy = args.size() == 3 ? args[2] : 0;
                // Moves the centre to the origin, turns, and moves it back, so the centre stays
                // fixed: with "rotate(90 10 0)" the point (10,0) maps to itself.
                step = Affine::Translate(cx, cy) * Affine::Rotate(args[0]) * Affine::Translate(-cx, -cy);
            } else if (name == "skewX") {
                need(1, 1);
                step = Affine::SkewX(args[0]);
            } else if (name == "skewY") {
                need(1, 1);
                step = Affine::SkewY(args[0]);
            } else {
                Fail(node, "transform", "unknown transform '" + name + "'");
            }
            result = result * step;
            at = close + 1;
        }
        return result;
    }

    // Flattens the node's attributes into name and value pairs, with each `style` declaration as a
    // pair of its own. Element can then hold style properties to the same list of supported names.
    // Namespace declarations are left out because that check would refuse them.
    std::vector<std::pair<std::string, std::string>> Attributes(const pugi::xml_node& node) const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            std::string name = attribute.name();
            if (name.rfind("xmlns", 0) == 0)
                continue;
            if (name == "style") {
                std::stringstream declarations(attribute.value());
                for (std::string declaration; std::getline(declarations, declaration, ';');) {
                    size_t colon = declaration.find(':');
                    // The blank piece that may follow the last semicolon ends up here.
                    if (colon == std::string::npos)
                        continue;
                    // Text of blanks only becomes empty: the first erase then removes everything,
                    // and the second gets npos + 1, which is 0.
                    auto trim = [](std::string s) {
                        s.erase(0, s.find_first_not_of(" \t\n"));
                        s.erase(s.find_last_not_of(" \t\n") + 1);
                        return s;
                    };
                    out.emplace_back(trim(declaration.substr(0, colon)), trim(declaration.substr(colon + 1)));
                }
                continue;
            }
            out.emplace_back(name, attribute.value());
        }
        return out;
    }

    // Reads a node and, by recursion, its subtree. `inherited` is a copy, so what this node
    // changes reaches its children but not its siblings. Clip paths found at any depth go to
    // `clips`, and `inClip` limits the children to closed shapes.
    ArtElement Element(const pugi::xml_node& node, Inherited inherited, std::map<std::string, ArtElement>& clips,
                       bool inClip) const {
        std::string tag = node.name();
        auto geometry = GEOMETRY.find(tag);
        if (geometry == GEOMETRY.end())
            Fail(node, "", "this element is not supported by the packer");
        ArtElement element;
        element.tag = tag;
        element.line = LineOf(node);
        std::map<std::string, std::string> values;
        for (auto& [name, value] : Attributes(node)) {
            if (!PRESENTATION.count(name) && !geometry->second.count(name))
                Fail(node, name, "this attribute is not supported on <" + tag + ">");
            values[name] = value;
        }
        // Must come before the paints are copied below, because it puts this node's own properties
        // over the inherited ones.
        ReadPresentation(node, values, inherited, element);
        ReadGeometry(node, values, element);
        element.fill = inherited.fill;
        element.stroke = inherited.stroke;
        // The opacity goes into the element's copy only; `inherited` keeps colour and opacity
        // apart. A group with fill-opacity 0.5 therefore gives its child an alpha of 0.5 and not
        // 0.25, and a child's own fill-opacity replaces the group's.
        if (element.fill)
            (*element.fill).a *= inherited.fillOpacity;
        if (element.stroke)
            (*element.stroke).a *= inherited.strokeOpacity;
        element.strokeWidth = inherited.strokeWidth;
        element.fillRule = inherited.fillRule;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_comment)
                continue;
            // By default pugixml drops text that is only white space, so the indentation between
            // elements does not arrive here.
            if (child.type() != pugi::node_element) {
                if (tag == "title" || tag == "desc")
                    continue;
                Fail(node, "", "text content is not supported");
            }
            std::string childTag = child.name();
            if (childTag == "title" || childTag == "desc")
                continue;
            // A clip path starts from fresh defaults, since it inherits nothing from the place
            // where it is defined. It is kept by id and not as a child, so it is not drawn itself;
            // a later one with the same id replaces it.
            if (childTag == "clipPath") {
                ArtElement clip = Element(child, Inherited{}, clips, true);
                if (clip.id.empty())
                    Fail(child, "id", "a clip path needs an id");
                clips[clip.id] = std::move(clip);
                continue;
            }
            if (tag == "defs" && childTag != "clipPath")
                Fail(child, "", "only clip paths may be defined in <defs>");
            // ClipArea looks at the direct children only and uses their enclosed area, so a group
            // or an open line would add nothing useful.
            if (inClip && !(childTag == "path" || childTag == "rect" || childTag == "circle" || childTag == "ellipse" ||
                            childTag == "polygon"))
                Fail(child, "", "a clip path may hold only closed shapes");
            if (childTag == "defs" || childTag == "svg") {
                if (childTag == "svg")
                    Fail(child, "", "nested <svg> is not supported");
                // Called only for the clip paths that it adds to `clips`; the element returned is
                // dropped.
                Element(child, inherited, clips, false);
                continue;
            }
            element.children.push_back(Element(child, inherited, clips, inClip));
        }
        return element;
    }

private:
    // Properties that SVG passes down go into `inherited`; id, transform, opacity, display and
    // clip-path belong to this element alone. Geometry names match no branch and are left to
    // ReadGeometry.
    void ReadPresentation(const pugi::xml_node& node, const std::map<std::string, std::string>& values,
                          Inherited& inherited, ArtElement& element) const {
        for (const auto& [name, value] : values) {
            if (name == "id")
                element.id = value;
            else if (name == "transform")
                element.transform = Transform(node, value);
            else if (name == "opacity")
                element.opacity = std::clamp(Number(node, name, value), 0.0, 1.0);
            else if (name == "fill")
                inherited.fill = value == "none" ? std::nullopt : std::optional<Rgba>(Colour(node, name, value));
            else if (name == "stroke")
                inherited.stroke = value == "none" ? std::nullopt : std::optional<Rgba>(Colour(node, name, value));
            else if (name == "fill-opacity")
                inherited.fillOpacity = std::clamp(Number(node, name, value), 0.0, 1.0);
            else if (name == "stroke-opacity")
                inherited.strokeOpacity = std::clamp(Number(node, name, value), 0.0, 1.0);
            else if (name == "stroke-width")
                inherited.strokeWidth = Number(node, name, value);
            else if (name == "fill-rule" || name == "clip-rule") {
                // Both names set the same rule: ClipArea reads it for shapes in a clip path, Draw
                // for filled shapes.
                if (value != "nonzero" && value != "evenodd")
                    Fail(node, name, "expected nonzero or evenodd");
                inherited.fillRule = value == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
            } else if (name == "stroke-linecap" || name == "stroke-linejoin") {
                // StrokeOutline is given no cap or join style, so any other value could not be
                // honoured.
                if (value != "round")
                    Fail(node, name, "strokes are always round; '" + value + "' is not supported");
            } else if (name == "display") {
                if (value != "none" && value != "inline")
                    Fail(node, name, "expected none or inline");
                // Only the authored state: a pose that sets `visible` overrides it in Draw.
                element.hidden = value == "none";
            } else if (name == "clip-path") {
                // Takes off the five characters "url(#" and the closing bracket: "url(#eye)" has 9
                // characters, so 3 are kept from position 5. The id is looked up only when
                // drawing, so the clip path may be defined further down.
                if (value.rfind("url(#", 0) != 0 || value.back() != ')')
                    Fail(node, name, "expected url(#id)");
                element.clipPath = value.substr(5, value.size() - 6);
            } else if (name == "clipPathUnits" && value != "userSpaceOnUse") {
                Fail(node, name, "only userSpaceOnUse is supported");
            }
        }
    }

    // Turns each shape into subpaths of cubic pieces, so that drawing handles one form only. Needs
    // `element.tag` to be set; coordinates not given count as 0.
    void ReadGeometry(const pugi::xml_node& node, const std::map<std::string, std::string>& values,
                      ArtElement& element) const {
        auto number = [&](const char* key, double fallback = 0) {
            auto found = values.find(key);
            return found == values.end() ? fallback : Number(node, key, found->second);
        };
        const std::string& tag = element.tag;
        // Two half arcs, because an SVG arc whose start and end are the same point draws nothing.
        // A circle with cx 10 and r 5 runs from x = 15 to x = 5 and back.
        auto ellipse = [&](double cx, double cy, double rx, double ry) {
            Subpath sub;
            AppendArc(sub.pieces, {cx + rx, cy}, rx, ry, 0, false, true, {cx - rx, cy});
            AppendArc(sub.pieces, {cx - rx, cy}, rx, ry, 0, false, true, {cx + rx, cy});
            sub.closed = true;
            element.path.push_back(std::move(sub));
        };
        if (tag == "path") {
            try {
                element.path = ParsePathData(values.count("d") ? values.at("d") : "");
            } catch (const std::runtime_error& e) {
                // The path parser's error carries no file or line, so it is raised again with
                // both.
                Fail(node, "d", e.what());
            }
        } else if (tag == "rect") {
            double x = number("x"), y = number("y"), w = number("width"), h = number("height");
            // -1 marks a radius as not given. One that is missing takes the other's value, and if
            // both are missing the clamp below makes them 0, for square corners. A radius is also
            // held to half the side: rx 4 on a width of 6 becomes 3.
            double rx = number("rx", -1), ry = number("ry", -1);
            if (rx < 0)
                rx = ry;
            if (ry < 0)
                ry = rx;
            rx = std::clamp(rx, 0.0, w / 2);
            ry = std::clamp(ry, 0.0, h / 2);
            Subpath sub;
            auto line = [&](Point a, Point b) { sub.pieces.push_back(LineCubic(a, b)); };
            // With both radii 0 the neighbouring sides already meet, and no arc is needed.
            auto corner = [&](Point a, Point b) {
                if (rx > 0 && ry > 0)
                    AppendArc(sub.pieces, a, rx, ry, 0, false, true, b);
            };
            // Runs round the box from the top left, each piece starting where the last one ended.
            // For a 10 by 6 box at the origin with radius 2, the top runs from (2,0) to (8,0) and
            // its corner ends at (10,2).
            line({x + rx, y}, {x + w - rx, y});
            corner({x + w - rx, y}, {x + w, y + ry});
            line({x + w, y + ry}, {x + w, y + h - ry});
            corner({x + w, y + h - ry}, {x + w - rx, y + h});
            line({x + w - rx, y + h}, {x + rx, y + h});
            corner({x + rx, y + h}, {x, y + h - ry});
            line({x, y + h - ry}, {x, y + ry});
            corner({x, y + ry}, {x + rx, y});
            sub.closed = true;
            element.path.push_back(std::move(sub));
        } else if (tag == "circle") {
            ellipse(number("cx"), number("cy"), number("r"), number("r"));
        } else if (tag == "ellipse") {
            ellipse(number("cx"), number("cy"), number("rx"), number("ry"));
        } else if (tag == "line") {
            element.path.push_back({{LineCubic({number("x1"), number("y1")}, {number("x2"), number("y2")})}, false});
            // Draw strokes an open element but does not fill it, so the default black fill has no
            // effect.
            element.open = true;
        } else if (tag == "polyline" || tag == "polygon") {
            std::string text = values.count("points") ? values.at("points") : "";
            std::replace(text.begin(), text.end(), ',', ' ');
            std::stringstream stream(text);
            std::vector<double> numbers;
            for (double v; stream >> v;)
                numbers.push_back(v);
            // At least two points are needed, which also ensures that `pieces` is not empty when a
            // polygon is closed below.
            if (numbers.size() % 2 != 0 || numbers.size() < 4)
                Fail(node, "points", "expected pairs of coordinates");
            Subpath sub;
            // Joins each point to the one before it: "0,0 4,0 4,3" gives two pieces, and a polygon
            // adds a third from (4,3) back to (0,0).
            for (size_t i = 2; i + 1 < numbers.size(); i += 2)
                sub.pieces.push_back(LineCubic({numbers[i - 2], numbers[i - 1]}, {numbers[i], numbers[i + 1]}));
            sub.closed = tag == "polygon";
            if (sub.closed)
                sub.pieces.push_back(LineCubic(sub.pieces.back().p3, sub.pieces.front().p0));
            element.open = !sub.closed;
            element.path.push_back(std::move(sub));
        }
    }

    // Both are references, so the strings must outlive the reader.
    const std::string& m_Text;
    const std::string& m_File;
};

// Clamps before scaling, so that a tint above 1 cannot wrap round in the byte; 0.5 becomes 128.
glm::u8vec4 ToBytes(const Rgba& colour) {
    auto channel = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
}

// Passed by value down the tree, so an element's changes reach its descendants but not its
// siblings.
struct DrawState {
    Affine matrix;
    Rgba tint{1, 1, 1, 1};
    double opacity = 1;
    // Unset means no clipping, whereas a set but empty area clips everything away.
    std::optional<Contours> clip;  // in output units
    bool inside = true;            // within the layer being drawn
};

struct LayerFilter {
    std::string only;                // draw only this group's subtree; empty for all
    std::set<std::string> excluded;  // groups that are layers of their own
};

// `matrix` must already include the user's own transform, as the clip path is written in the
// user's coordinates. The result can be used with the NonZero rule. An unknown id throws here, at
// drawing time.
Contours ClipArea(const ArtDocument& document, const ArtElement& user, const Affine& matrix, double tolerance) {
    auto found = document.clipPaths.find(user.clipPath);
    if (found == document.clipPaths.end())
        throw PackError(document.file, user.line, "clip-path", "no clip path with id '" + user.clipPath + "'");
    Contours area;
    for (const ArtElement& shape : found->second.children) {
        Contours part = Flatten(shape.path, matrix * found->second.transform * shape.transform, tolerance, true);
        // Each shape's own rule decides its area; the union of areas is what NonZero then sees.
        Contours resolved = Intersect(part, shape.fillRule, part);
        area.insert(area.end(), resolved.begin(), resolved.end());
    }
    return area;
}

void Draw(const ArtDocument& document, const ArtElement& element, DrawState state, const Poses& poses,
          const LayerFilter& filter, double tolerance, ColoredMesh& out) {
    // The nearest marked ancestor decides: the chosen group switches drawing on, and another
    // layer's group inside it switches it off for its subtree. The walk goes on outside the layer,
    // because the group may lie deeper and needs its ancestors' matrix, tint and clip.
    if (!filter.only.empty() && !element.id.empty()) {
        if (element.id == filter.only)
            state.inside = true;
        else if (filter.excluded.count(element.id))
            state.inside = false;
    }
    const GroupPose* pose = nullptr;
    if (!element.id.empty())
        if (auto found = poses.find(element.id); found != poses.end())
            pose = &found->second;
    // A pose wins over the authored display in both directions, so it can also show an element
    // with display none. A hidden element takes its whole subtree with it.
    bool hidden = pose && pose->visible ? !*pose->visible : element.hidden;
    if (hidden)
        return;
    if (pose) {
        // The motion comes before the element's own transform, so it acts in the parent's
        // coordinates. MatrixOf must use the same order, or its matrices would not match what is
        // drawn.
        state.matrix = state.matrix * pose->motion;
        state.tint *= pose->tint;
    }
    state.matrix = state.matrix * element.transform;
    state.opacity *= element.opacity;
    // Uses the matrix after the element's transform was added. Nested clips are intersected, so a
    // descendant can only narrow the area.
    if (!element.clipPath.empty()) {
        Contours area = ClipArea(document, element, state.matrix, tolerance);
        state.clip = state.clip ? Intersect(*state.clip, FillRule::NonZero, area) : area;
    }
    if (!element.path.empty() && state.inside) {
        auto emit = [&](Contours area, FillRule rule, Rgba colour) {
            if (state.clip) {
                // The intersection has already applied the shape's rule, so its result is read as
                // NonZero from here on.
                area = Intersect(area, rule, *state.clip);
                rule = FillRule::NonZero;
            }
            colour *= state.tint;
            colour.a *= state.opacity;
            out.Append(Tessellate(area, rule), ToBytes(colour));
        };
        if (element.fill && !element.open)
            emit(Flatten(element.path, state.matrix, tolerance, true), element.fillRule, *element.fill);
        if (element.stroke && element.strokeWidth > 0) {
            // Strokes are offset in output units, so the width scales with the map (uniform scales only).
            double width = element.strokeWidth * std::sqrt(std::abs(state.matrix.Determinant()));
            // Subpaths are outlined one by one because each has its own `closed` flag. Strokes
            // follow the fill, so they lie over it.
            for (const Subpath& sub : element.path) {
                Contours line = Flatten({sub}, state.matrix, tolerance, false);
                emit(StrokeOutline(line, sub.closed, width, tolerance), FillRule::NonZero, *element.stroke);
            }
        }
    }
    for (const ArtElement& child : element.children)
        Draw(document, child, state, poses, filter, tolerance, out);
}

// Depth first, so the first match in document order wins when ids repeat. Clip paths are not in
// the tree and are not found.
const ArtElement* FindIn(const ArtElement& element, const std::string& id) {
    if (element.id == id)
        return &element;
    for (const ArtElement& child : element.children)
        if (const ArtElement* found = FindIn(child, id))
            return found;
    return nullptr;
}

// Builds the matrix as Draw does: parent, then pose motion, then the element's transform. `out` is
// written only on success. Visibility is not considered, so a hidden group has a matrix too.
bool MatrixOf(const ArtElement& element, const std::string& id, const Affine& parent, const Poses& poses, Affine& out) {
    Affine matrix = parent;
    if (!element.id.empty())
        if (auto found = poses.find(element.id); found != poses.end())
            matrix = matrix * found->second.motion;
    if (element.id == id) {
        out = matrix * element.transform;
        return true;
    }
    matrix = matrix * element.transform;
    for (const ArtElement& child : element.children)
        if (MatrixOf(child, id, matrix, poses, out))
            return true;
    return false;
}

}  // namespace

void ColoredMesh::Append(const Triangles& triangles, glm::u8vec4 color) {
    // Must be taken before the points are added: with 4 points present, a triangle 0, 1, 2 becomes
    // 4, 5, 6. Positions and colours grow by the same number.
    auto first = static_cast<uint32_t>(positions.size());
    positions.insert(positions.end(), triangles.points.begin(), triangles.points.end());
    colors.insert(colors.end(), triangles.points.size(), color);
    for (uint32_t index : triangles.indices)
        indices.push_back(first + index);
}

ArtDocument ArtDocument::Parse(const std::string& text, const std::string& displayName) {
    pugi::xml_document xml;
    pugi::xml_parse_result result = xml.load_buffer(text.data(), text.size());
    if (!result) {
        // No node exists yet to give to the reader, so the line is counted from the parser's error
        // offset.
        int line = 1 + static_cast<int>(
                           std::count(text.begin(), text.begin() + std::min<size_t>(result.offset, text.size()), '\n'));
        throw PackError(displayName, line, "", std::string("not well-formed XML: ") + result.description());
    }
    pugi::xml_node root = xml.document_element();
    ArtDocument document;
    document.file = displayName;
    Reader reader(text, displayName);
    if (std::string(root.name()) != "svg")
        reader.Fail(root, "", "the document element must be <svg>");
    document.root = reader.Element(root, Inherited{}, document.clipPaths, false);
    // Read from the root directly, since Element only checks that the attribute is allowed.
    // Without it the document keeps its default view box.
    if (pugi::xml_attribute box = root.attribute("viewBox"))
        document.viewBox = reader.ViewBox(root, box.value());
    return document;
}

ArtDocument ArtDocument::Load(const std::string& path, const std::string& displayName) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw PackError(displayName, 0, "", "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), displayName);
}

// The pointer leads into this document's tree, so it is valid only while the document lives and
// its tree is unchanged; null when no element has the id.
const ArtElement* ArtDocument::Find(const std::string& id) const {
    return FindIn(root, id);
}

// Adds to `out` without clearing it, so several calls can fill one mesh. An empty `layer` draws
// the whole tree and ignores `otherLayers`; a name that no element has draws nothing.
void DrawArt(const ArtDocument& document, const Affine& base, const Poses& poses, const std::string& layer,
             const std::set<std::string>& otherLayers, double tolerance, ColoredMesh& out) {
    DrawState state;
    state.matrix = base;
    state.inside = layer.empty();
    Draw(document, document.root, state, poses, {layer, otherLayers}, tolerance, out);
}

// With the base and poses given to DrawArt, this is the matrix that maps the group's own
// coordinates to the output, its transform included. None when no element has the id.
std::optional<Affine> GroupMatrix(const ArtDocument& document, const std::string& id, const Affine& base,
                                  const Poses& poses) {
    Affine out;
    if (!MatrixOf(document.root, id, base, poses, out))
        return std::nullopt;
    return out;
}

}  // namespace Pack
