/*
 * Builds the mesh of a UI text and measures it for layout groups. Setters store a value and mark
 * the vertices dirty; OnPopulateMesh later gathers the fields into TextSettings, lays the text out
 * and emits a quad per glyph. Measuring goes through the same Settings and LayoutText, so it
 * agrees with what is drawn.
 */
#include "platform/ui/text.h"

#include "platform/render/material.h"
#include "platform/render/text_enum_names.h"
#include "platform/scene/schema.h"
#include "platform/ui/rect_transform.h"

namespace Engine {

ENGINE_REGISTER(Text, "Engine.Text");

void Text::Describe(Schema<Text>& schema) {
    schema.Base<MaskableGraphic>();
    schema.Field("Text", &Text::m_Text);
    schema.Field("Font", &Text::m_Font);
    schema.Field("FontSize", &Text::m_FontSize);
    schema.Field("FontStyle", &Text::m_Style);
    schema.Field("Alignment", &Text::m_Alignment);
    schema.Field("LineSpacing", &Text::m_LineSpacing);
    schema.Field("RichText", &Text::m_RichText);
    schema.Field("Wrapping", &Text::m_Wrap);
}

Text::Text() = default;

Text::~Text() {
    // The watch's callback captures this object, so it must not outlive it.
    Watch(nullptr);
}

void Text::SetText(std::string text) {
    // Setting the same text every frame costs no rebuild.
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    Changed();
}

// The watch is not moved here; the next OnPopulateMesh points it at the new font.
void Text::SetFont(std::shared_ptr<Font> font) {
    m_Font = std::move(font);
    Changed();
}

void Text::SetFontSize(int size) {
    m_FontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    m_Style = style;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    m_Alignment = alignment;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    m_LineSpacing = spacing;
    Changed();
}

void Text::SetSupportRichText(bool rich) {
    m_RichText = rich;
    Changed();
}

void Text::SetWrapping(bool wrap) {
    m_Wrap = wrap;
    Changed();
}

std::shared_ptr<Font> Text::UsedFont() const {
    return m_Font ? m_Font : Font::Default(m_FontSize);
}

TextSettings Text::Settings() const {
    TextSettings settings;
    settings.TextFont = UsedFont();
    // Glyphs are scaled from the font's own pixel size: a font of 48 shown at FontSize 24 gets
    // 0.5. The casts avoid an integer division, which would give 0.
    if (settings.TextFont)
        settings.Scale = static_cast<float>(m_FontSize) / static_cast<float>(settings.TextFont->PixelSize());
    settings.Style = m_Style;
    settings.TextColor = m_Color;
    settings.Anchor = m_Alignment;
    settings.LineSpacing = m_LineSpacing;
    settings.RichText = m_RichText;
    settings.Wrap = m_Wrap;
    return settings;
}

float Text::PreferredWidth() const {
    TextSettings settings = Settings();
    settings.Wrap = false;
    return LayoutText(m_Text, settings, {}).Size.x;
}

float Text::PreferredHeight() const {
    RectTransform* rect = GetRectTransform();
    Rect area = rect ? rect->GetRect() : Rect{};
    // Only the width matters for breaking lines, so the area's height is left at 0.
    return LayoutText(m_Text, Settings(), {0, 0, area.Width, 0}).Size.y;
}

void Text::OnEnable() {
    MaskableGraphic::OnEnable();
    Watch(UsedFont());
}

void Text::OnDisable() {
    MaskableGraphic::OnDisable();
    Watch(nullptr);
}

void Text::Watch(const std::shared_ptr<Font>& font) {
    m_FontWatch.Follow(font, this, [this] { SetVerticesDirty(); });
}

void Text::OnPopulateMesh(VertexHelper& vertices) {
    // Cleared before the early return, so a text without a rectangle or font ends up with no
    // triangles.
    vertices.Clear();
    RectTransform* rect = GetRectTransform();
    TextSettings settings = Settings();
    if (!rect || !settings.TextFont)
        return;
    // Follows the font before the layout requests glyphs, so that an atlas rebuild caused by that
    // request is noticed.
    Watch(settings.TextFont);
    if (!SharedMaterial())
        SetSharedMaterial(settings.TextFont->GetMaterial());
    static TextLayout layout;  // its storage serves every populate
    LayoutText(m_Text, settings, rect->GetRect(), layout);
    // Glyphs requested just now may have rebuilt the atlas and so marked this dirty again: that costs one
    // more rebuild, which finds every glyph in place.
    for (const GlyphQuad& quad : layout.Quads) {
        int base = vertices.CurrentVertexCount();
        vertices.AddVertex({quad.Min, 0}, quad.Tint, quad.UvMin);
        vertices.AddVertex({quad.Min.x, quad.Max.y, 0}, quad.Tint, {quad.UvMin.x, quad.UvMax.y});
        vertices.AddVertex({quad.Max, 0}, quad.Tint, quad.UvMax);
        vertices.AddVertex({quad.Max.x, quad.Min.y, 0}, quad.Tint, {quad.UvMax.x, quad.UvMin.y});
        // Corners run lower left, upper left, upper right, lower right, and both triangles share
        // the diagonal. The second quad has base 4 and yields 4, 5, 6 and 6, 7, 4.
        vertices.AddTriangle(base, base + 1, base + 2);
        vertices.AddTriangle(base + 2, base + 3, base);
    }
}

}  // namespace Engine
