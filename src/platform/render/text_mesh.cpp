/*
 * Turns a string and its settings into a mesh of glyph quads, and does so lazily. Setters only
 * store a value and mark the text dirty; Size and DrawnMesh rebuild first when it is dirty, so
 * several changes between two draws cost one layout. The font's atlas watch, renewed by each
 * rebuild, marks the text dirty as well.
 */
#include "platform/render/text_mesh.h"

#include <algorithm>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/text_enum_names.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(TextMesh, "Engine.TextMesh");

void TextMesh::Describe(Schema<TextMesh>& schema) {
    schema.Base<Renderer>();
    schema.Field("Text", &TextMesh::m_Text);
    schema.Field("Font", &TextMesh::m_Font);
    schema.Field("FontSize", &TextMesh::m_FontSize);
    schema.Field("CharacterSize", &TextMesh::m_CharacterSize);
    schema.Field("FontStyle", &TextMesh::m_Style);
    schema.Field("Color", &TextMesh::m_Color);
    schema.Field("Anchor", &TextMesh::m_Anchor);
    schema.Field("LineSpacing", &TextMesh::m_LineSpacing);
    schema.Field("RichText", &TextMesh::m_RichText);
    schema.Field("WrapWidth", &TextMesh::m_WrapWidth);
}

TextMesh::TextMesh() : m_Mesh(std::make_shared<Mesh>()) {
    // One mesh serves for the object's whole life and is refilled by every rebuild.
    m_Mesh->SetDynamic(true);
}

// The watch's callback captures this, so the watch is pointed at no font before the object goes.
TextMesh::~TextMesh() {
    Watch(nullptr);
}

void TextMesh::SetText(std::string text) {
    // Compared before the move below empties the argument; setting the same text again keeps the
    // mesh.
    if (text != m_Text)
        MarkDirty();
    m_Text = std::move(text);
}

void TextMesh::SetFont(std::shared_ptr<Font> font) {
    m_Font = std::move(font);
    MarkDirty();
}

void TextMesh::SetFontSize(int pixels) {
    m_FontSize = pixels;
    MarkDirty();
}

void TextMesh::SetCharacterSize(float units) {
    m_CharacterSize = units;
    MarkDirty();
}

void TextMesh::SetFontStyle(FontStyle style) {
    m_Style = style;
    MarkDirty();
}

void TextMesh::SetColor(const Color& color) {
    m_Color = color;
    MarkDirty();
}

void TextMesh::SetAnchor(TextAnchor anchor) {
    m_Anchor = anchor;
    MarkDirty();
}

void TextMesh::SetLineSpacing(float spacing) {
    m_LineSpacing = spacing;
    MarkDirty();
}

void TextMesh::SetRichText(bool rich) {
    m_RichText = rich;
    MarkDirty();
}

void TextMesh::SetWrapWidth(float units) {
    // A negative width becomes 0, which Rebuild reads as no wrapping.
    m_WrapWidth = std::max(units, 0.0f);
    MarkDirty();
}

Vector2 TextMesh::Size() {
    if (m_Dirty)
        Rebuild();
    return m_Size;
}

const Mesh* TextMesh::DrawnMesh() const {
    if (m_Dirty)
        const_cast<TextMesh*>(this)->Rebuild();
    return m_Mesh.get();
}

void TextMesh::OnEnable() {
    // Atlas changes go unwatched while disabled, so the glyph coordinates in the mesh may be out
    // of date by now.
    MarkDirty();
}

void TextMesh::OnDisable() {
    Renderer::OnDisable();
    Watch(nullptr);
}

std::shared_ptr<Font> TextMesh::UsedFont() const {
    return m_Font ? m_Font : Font::Default(m_FontSize);
}

void TextMesh::Watch(const std::shared_ptr<Font>& font) {
    m_FontWatch.Follow(font, this, [this] { MarkDirty(); });
}

void TextMesh::Rebuild() {
    std::shared_ptr<Font> font = UsedFont();
    // Renewed each time, because another font or font size can change which font UsedFont returns.
    Watch(font);
    if (font && !SharedMaterial())
        SetSharedMaterial(font->GetMaterial());
    // With m_CharacterSize 0.5, m_FontSize 32 and a font of 16 pixels, Scale is 0.5 * 32 / 16 = 1.
    TextSettings settings;
    settings.TextFont = font;
    // A font of another size is scaled to the asked one.
    settings.Scale =
        font ? m_CharacterSize * static_cast<float>(m_FontSize) / static_cast<float>(font->PixelSize()) : 1;
    settings.Style = m_Style;
    settings.TextColor = m_Color;
    settings.Anchor = m_Anchor;
    settings.LineSpacing = m_LineSpacing;
    settings.RichText = m_RichText;
    settings.Wrap = m_WrapWidth > 0;
    // The wrapping width spreads from the node as the anchor says: rightwards, both ways, or leftwards.
    float column = static_cast<float>(static_cast<int>(m_Anchor) % 3);
    // Shared by all TextMesh objects, so its contents hold only until the next rebuild, and
    // rebuilds must not overlap.
    static TextLayout layout;  // its storage serves every rebuild
    // At a wrap width of 10, column 0 spans x from 0 to 10, column 1 from -5 to 5, and column 2
    // from -10 to 0.
    LayoutText(m_Text, settings, {-m_WrapWidth * column / 2, 0, m_WrapWidth, 0}, layout);
    // Laying out may have grown the atlas, which marks this dirty: the glyphs just read are the current ones.
    m_Dirty = false;
    m_Size = layout.Size;
    FillTextMesh(layout, *m_Mesh);
}

}  // namespace Engine
