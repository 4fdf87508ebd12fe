#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/types.h"
#include "platform/render/font.h"
#include "platform/render/mesh.h"
#include "platform/render/text_anchor.h"

namespace Engine {

/// How a text is set: its font and scale, colour, placement and line handling.
struct TextSettings {
    std::shared_ptr<Font> TextFont;
    float Scale = 1;  // layout units per font pixel
    FontStyle Style = FontStyle::Normal;
    Color TextColor{1.0f};
    TextAnchor Anchor = TextAnchor::UpperLeft;
    float LineSpacing = 1;  // times the font's line height
    bool RichText = true;   // read <b>, </b>, <color=#RRGGBB[AA]> and </color>
    bool Wrap = false;      // break lines to fit the area's width
};

/// One glyph's quad, in layout units.
struct GlyphQuad {
    Vector2 Min{0.0f};
    Vector2 Max{0.0f};
    Vector2 UvMin{0.0f};
    Vector2 UvMax{0.0f};
    Color32 Tint;
};

/// A laid out text: its quads, and the size of the box round its lines.
struct TextLayout {
    std::vector<GlyphQuad> Quads;
    Vector2 Size{0.0f};
    int LineCount = 0;
};

/// Decodes UTF-8; bytes that are not valid UTF-8 read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// Sets text into area (a zero-size area is a point the anchor hangs the text from). Asks the font for the
/// glyphs it needs first, so the atlas may grow.
TextLayout LayoutText(std::string_view text, const TextSettings& settings, const Rect& area);
/// The same into a layout that keeps its storage: a text laid out again and again allocates nothing once warm.
void LayoutText(std::string_view text, const TextSettings& settings, const Rect& area, TextLayout& layout);

/// Writes the quads into a mesh: four vertices and two triangles each, at z 0.
void FillTextMesh(const TextLayout& layout, Mesh& mesh);

}  // namespace Engine
