/*
 * Turns UTF-8 text into placed glyph quads, and those quads into a mesh. The text is decoded to
 * code points, tags are read into one Item per visible or spacing character, the font is asked for
 * the glyphs, lines are broken by advance, and each line is placed by the anchor with y growing
 * upwards. These steps pass their results on through a Scratch, so their order matters. LayoutText
 * chooses the scratch; FillTextMesh needs nothing but the finished layout.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <optional>

#include "platform/core/hex.h"
#include "platform/render/quad_mesh_builder.h"

namespace Engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// One character to set, with the style and colour that its tags gave it.
struct Item {
    char32_t Character;
    FontStyle Style;
    Color32 Tint;
    float Advance = 0;  // layout units
};

// A half-open range of items. The newline or the spaces that end a line belong to it, so the
// ranges cover the items without gaps.
struct Line {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;  // layout units, trailing spaces excluded
};

std::optional<Color32> ParseHexColor(std::u32string_view hex) {
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Six digits leave alpha at 255. With eight, the two steps push the starting 255 out of the
    // byte: for "80", 255 * 16 + 8 is cut to 248, then 248 * 16 + 0 is cut to 128.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); ++i) {
        char32_t c = hex[i];
        int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        channels[i / 2] = static_cast<uint8_t>(channels[i / 2] * 16 + digit);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

/// What a layout works in. Kept from one layout to the next, so that a text laid out every frame allocates
/// nothing once these have grown to its size.
struct Scratch {
    std::u32string Text;
    std::vector<Item> Items;
    std::vector<Color32> Colors;
    std::vector<Line> Lines;
    std::u32string Wanted;
    bool InUse = false;
};

/// Reads the tags it knows and keeps everything else, unknown tags included, as text.
void ParseItems(const std::u32string& text, const TextSettings& settings, Scratch& scratch) {
    std::vector<Item>& items = scratch.Items;
    std::vector<Color32>& colors = scratch.Colors;
    items.clear();
    // The bottom entry is the text's own colour and is never popped, so back() is valid
    // throughout.
    colors.assign(1, Color32::From(settings.TextColor));
    int boldDepth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (settings.RichText && text[i] == '<') {
            size_t close = text.find('>', i);
            // Without a closing bracket the tag is empty, which matches no known tag, so the '<'
            // is kept as text. A closing tag with nothing open is kept as well.
            std::u32string_view tag = close == std::u32string::npos
                                          ? std::u32string_view()
                                          : std::u32string_view(text).substr(i + 1, close - i - 1);
            bool known = true;
            if (tag == U"b")
                ++boldDepth;
            else if (tag == U"/b" && boldDepth > 0)
                --boldDepth;
            else if (tag.starts_with(U"color=#") && ParseHexColor(tag.substr(7)))
                colors.push_back(*ParseHexColor(tag.substr(7)));
            else if (tag == U"/color" && colors.size() > 1)
                colors.pop_back();
            else
                known = false;
            if (known) {
                // The loop's increment then steps past the '>'. For an unknown tag only the '<' is
                // taken as text, so in "<x<b>" the inner tag still works.
                i = close;
                continue;
            }
        }
        bool bold = boldDepth > 0 || settings.Style == FontStyle::Bold;
        items.push_back({text[i], bold ? FontStyle::Bold : FontStyle::Normal, colors.back()});
    }
}

float TrimmedWidth(const std::vector<Item>& items, size_t begin, size_t end) {
    while (end > begin && (items[end - 1].Character == ' ' || items[end - 1].Character == '\n'))
        --end;
    float width = 0;
    for (size_t i = begin; i < end; ++i)
        width += items[i].Advance;
    return width;
}

/// Greedy line breaking: at newlines, and when wrapping, at the last space that keeps a line within width, or
/// inside a word that is wider than a whole line.
void BreakLines(const std::vector<Item>& items, bool wrap, float width, std::vector<Line>& lines) {
    // There is at least one line, even for empty text; Layout relies on this when it subtracts one
    // from the count.
    lines.assign(1, {0, 0, 0});
    float pen = 0;
    std::optional<size_t> lastSpace;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        Line& line = lines.back();
        if (item.Character == '\n') {
            line.End = i + 1;
            lines.push_back({i + 1, i + 1, 0});
            pen = 0;
            lastSpace.reset();
            continue;
        }
        // A line takes at least one character before it may wrap, so a glyph wider than the area
        // still gets placed. Spaces never start a wrap; they hang past the edge and are trimmed
        // from the width.
        if (wrap && pen + item.Advance > width && line.End > line.Begin && item.Character != ' ') {
            size_t breakAt = lastSpace ? *lastSpace + 1 : i;
            line.End = breakAt;
            lines.push_back({breakAt, breakAt, 0});
            pen = 0;
            // Carries the started word over. With advances of 1 and a width of 4, "aa bbb"
            // overflows at the second of the last two b's: the break falls after the space, and
            // pen restarts at 1 for the b already read.
            for (size_t k = breakAt; k < i; ++k)
                pen += items[k].Advance;
            lastSpace.reset();
        }
        if (item.Character == ' ')
            lastSpace = i;
        pen += item.Advance;
        // Goes through back() because a push_back above may have started a new line and moved the
        // array, leaving the reference stale.
        lines.back().End = i + 1;
    }
    for (Line& line : lines)
        line.Width = TrimmedWidth(items, line.Begin, line.End);
}

// Relies on TextAnchor numbering its points row by row, three to a row: LowerCenter is 7, so
// column 7 % 3 = 1 and row 7 / 3 = 2.
int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;  // 0 left, 1 centre, 2 right
}

int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;  // 0 upper, 1 middle, 2 lower
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    // Each code point uses up at least one byte, so this is enough room.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<uint8_t>(text[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back(REPLACEMENT);
            // Moves on by one byte only, so decoding picks up again at the next valid lead byte; a
            // sequence cut off after two of three bytes gives two replacements.
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
        // C3 A9 that is 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
            valid &= (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length, indexed by length; anything below it is an
        // overlong form and is refused, as are surrogates.
        constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || code < SMALLEST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(length);
    }
}

/// Sets the text with the scratch given.
void Layout(std::string_view text, const TextSettings& settings, const Rect& area, TextLayout& layout,
            Scratch& scratch) {
    layout.Quads.clear();
    layout.Size = Vector2(0.0f);
    layout.LineCount = 0;
    Font* font = settings.TextFont.get();
    if (!font)
        return;
    DecodeUtf8(text, scratch.Text);
    ParseItems(scratch.Text, settings, scratch);
    std::vector<Item>& items = scratch.Items;
    // Glyphs are requested for both styles before any is looked up below, as the advances depend
    // on what FindGlyph returns. A glyph still not found advances by 0 and draws nothing.
    for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
        std::u32string& wanted = scratch.Wanted;
        wanted.clear();
        for (const Item& item : items)
            if (item.Style == style && item.Character != '\n')
                wanted.push_back(item.Character);
        if (!wanted.empty())
            font->RequestCharacters(wanted, style);
    }
    for (Item& item : items) {
        const Glyph* glyph = font->FindGlyph(item.Character, item.Style);
        item.Advance = glyph ? glyph->Advance * settings.Scale : 0;
    }
    std::vector<Line>& lines = scratch.Lines;
    // An area without width turns wrapping off; otherwise each character would land on a line of
    // its own.
    BreakLines(items, settings.Wrap && area.Width > 0, area.Width, lines);

    float step = font->LineHeight() * settings.LineSpacing * settings.Scale;
    float ascent = font->Ascent() * settings.Scale;
    // Line spacing counts between lines only: three lines with a step of 20 and ascent plus
    // descent of 18 make 2 * 20 + 18 = 58.
    float height = static_cast<float>(lines.size() - 1) * step + (font->Ascent() + font->Descent()) * settings.Scale;
    float widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.Width);
    layout.Size = {widest, height};
    layout.LineCount = static_cast<int>(lines.size());

    int row = Row(settings.Anchor), column = Column(settings.Anchor);
    // In the middle row, a height of 58 in an area of 100 puts the top at 79, leaving 21 above and
    // below. Text taller than the area runs over it; nothing is clipped.
    float top = row == 0 ? area.Y + area.Height : row == 1 ? area.Y + (area.Height + height) / 2 : area.Y + height;
    float baseline = top - ascent;
    for (const Line& line : lines) {
        // Negative for a line wider than the area, which then sticks out on both sides when
        // centred and on the left when right-aligned.
        float free = area.Width - line.Width;
        float pen = area.X + (column == 0 ? 0 : column == 1 ? free / 2 : free);
        for (size_t i = line.Begin; i < line.End; ++i) {
            const Item& item = items[i];
            const Glyph* glyph = font->FindGlyph(item.Character, item.Style);
            if (glyph && glyph->Size.x > 0 && glyph->Size.y > 0) {
                Vector2 min = Vector2(pen, baseline) + glyph->Offset * settings.Scale;
                layout.Quads.push_back(
                    {min, min + glyph->Size * settings.Scale, glyph->UvMin, glyph->UvMax, item.Tint});
            }
            // Outside the test above, so that spaces move the pen without making a quad.
            pen += item.Advance;
        }
        baseline -= step;
    }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

TextLayout LayoutText(std::string_view text, const TextSettings& settings, const Rect& area) {
    TextLayout layout;
    LayoutText(text, settings, area, layout);
    return layout;
}

void LayoutText(std::string_view text, const TextSettings& settings, const Rect& area, TextLayout& layout) {
    // A font's atlas event may lead a handler to lay out again, inside this layout: that one gets its own scratch.
    static Scratch shared;
    if (shared.InUse) {
        Scratch own;
        Layout(text, settings, area, layout, own);
        return;
    }
    shared.InUse = true;
    try {
        Layout(text, settings, area, layout, shared);
    } catch (...) {
        // Without this reset, every later layout would take the path with a scratch of its own and
        // allocate anew.
        shared.InUse = false;
        throw;
    }
    shared.InUse = false;
}

void FillTextMesh(const TextLayout& layout, Mesh& mesh) {
    static QuadMeshBuilder quads;  // drawing runs on one thread
    quads.Clear();
    // Corners run from lower left counter-clockwise, and the UVs follow the same order so that
    // each corner keeps its own part of the atlas.
    for (const GlyphQuad& quad : layout.Quads)
        quads.Add({Vector3(quad.Min, 0), Vector3(quad.Max.x, quad.Min.y, 0), Vector3(quad.Max, 0),
                   Vector3(quad.Min.x, quad.Max.y, 0)},
                  {quad.UvMin, Vector2(quad.UvMax.x, quad.UvMin.y), quad.UvMax, Vector2(quad.UvMin.x, quad.UvMax.y)},
                  quad.Tint);
    quads.WriteTo(mesh);
}

}  // namespace Engine
