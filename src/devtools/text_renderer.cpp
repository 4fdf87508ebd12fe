/*
 * Turns text into one quad per character and queues the quads for rendering. Draw stores the
 * message, adds map entries for characters not seen before, then places and queues the quads.
 * Their texture coordinates depend on the font's atlas, so when the font reports a rebuild the
 * quads are refilled and the stored messages are drawn again and dropped. The Label drawing
 * methods leave all this untouched.
 */
#include "devtools/text_renderer.h"

#include "platform/math/math.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh.h"
#include "platform/render/text_layout.h"
#include "platform/scene/schema.h"

namespace KavoDebug {

namespace {

constexpr int TEXT_LAYER = 0;
constexpr const char* COLOR_PROPERTY = "_Color";

}  // namespace

ENGINE_REGISTER(FramesPerSecond, "KavoDebug.FramesPerSecond");

void FramesPerSecond::Describe(Engine::Schema<FramesPerSecond>& schema) {
    schema.Field("Color", &FramesPerSecond::Color);
    schema.Field("Samples", &FramesPerSecond::Samples);
    schema.Field("Interval", &FramesPerSecond::Interval);
    schema.Field("Label", &FramesPerSecond::LabelText);
    schema.Field("FontSize", &FramesPerSecond::FontSize);
}

TextRenderer::TextRenderer(const std::string& fontName, int fontSize) : m_Font(FindFont(fontName, fontSize)) {
    // The callback captures this, so the destructor has to unsubscribe: the font is shared and can
    // outlive the renderer.
    if (m_Font)
        m_Rebuilt = m_Font->OnAtlasRebuilt.Subscribe([this] { OnFontTextureRebuilt(); });
}

TextRenderer::~TextRenderer() {
    if (m_Font)
        m_Font->OnAtlasRebuilt.Unsubscribe(m_Rebuilt);
}

std::shared_ptr<Engine::Font> TextRenderer::FindFont(const std::string& fontName, int fontSize) {
    if (auto font = Engine::Font::Find(fontName, fontSize))
        return font;
    if (auto font = Engine::Font::Find(DefaultFontName, fontSize))
        return font;
    return Engine::Font::Default(fontSize);
}

// A line height of 40 gives 0.025, so a glyph 20 wide becomes half a unit. Zero, for no font or no
// height, collapses the quads instead of dividing by zero.
float TextRenderer::Scale() const {
    return m_Font && m_Font->LineHeight() > 0 ? 1 / m_Font->LineHeight() : 0.0f;
}

void TextRenderer::Draw(const std::string& text, Engine::Vector3 worldPosition, Engine::Color color, float size) {
    Draw(text, Engine::Math::TRS(worldPosition, Engine::Quaternion(1, 0, 0, 0), Engine::Vector3(size)), color);
}

void TextRenderer::Draw(const std::string& text, const Engine::Matrix4& matrix, Engine::Color color) {
    Message message{text, matrix, color};
    m_WaitingToDraw.push_back(message);
    AddCharacters(Engine::DecodeUtf8(text));
    // Uses the local copy, because a rebuild raised while characters are added would clear
    // m_WaitingToDraw.
    DrawMessage(message);
}

void TextRenderer::AddCharacters(const std::u32string& text) {
    if (!m_Font)
        return;
    m_Font->RequestCharacters(text);
    for (char32_t character : text) {
        if (m_CharMeshMap.contains(character))
            continue;
        CharMesh charMesh;
        if (const Engine::Glyph* glyph = m_Font->FindGlyph(character, Engine::FontStyle::Normal)) {
            charMesh.CharInfo = *glyph;
            UpdateMesh(charMesh);
        }
        // Stored even without a glyph: the entry with no mesh saves a lookup on later draws, until
        // RebuildMeshes either fills or erases it.
        m_CharMeshMap.emplace(character, std::move(charMesh));
    }
}

// Fills the quad from the glyph, reusing a mesh that is already there. With a line height of 40,
// an offset of (2, -4) and a size of (20, 28) span x 0.05 to 0.55 and y -0.1 to 0.6.
void TextRenderer::UpdateMesh(CharMesh& charMesh) const {
    const Engine::Glyph& glyph = charMesh.CharInfo;
    const float s = Scale();
    const float minX = glyph.Offset.x, maxX = glyph.Offset.x + glyph.Size.x;
    const float minY = glyph.Offset.y, maxY = glyph.Offset.y + glyph.Size.y;
    if (!charMesh.Mesh)
        charMesh.Mesh = std::make_shared<Engine::Mesh>();
    // Top left, top right, bottom right, bottom left; the atlas's UvMin is a glyph's bottom left.
    charMesh.Mesh->SetVertices(
        {{minX * s, maxY * s, 0}, {maxX * s, maxY * s, 0}, {maxX * s, minY * s, 0}, {minX * s, minY * s, 0}});
    charMesh.Mesh->SetUvs({{glyph.UvMin.x, glyph.UvMax.y},
                           {glyph.UvMax.x, glyph.UvMax.y},
                           {glyph.UvMax.x, glyph.UvMin.y},
                           {glyph.UvMin.x, glyph.UvMin.y}});
    charMesh.Mesh->SetIndices({0, 1, 2, 0, 2, 3});
    charMesh.Mesh->RecalculateBounds();
}

std::vector<std::pair<char32_t, float>> TextRenderer::Placements(const std::string& text) const {
    std::vector<std::pair<char32_t, float>> placements;
    float cursor = 0;
    for (char32_t character : Engine::DecodeUtf8(text)) {
        auto found = m_CharMeshMap.find(character);
        if (found == m_CharMeshMap.end() || !found->second.Mesh)
            continue;
        placements.emplace_back(character, cursor);
        cursor += Scale() * found->second.CharInfo.Advance;
    }
    return placements;
}

void TextRenderer::DrawMessage(const Message& message) {
    if (!m_Font)
        return;
    m_FontMaterialPropertyBlock.SetColor(COLOR_PROPERTY, message.Color);
    for (const auto& [character, cursor] : Placements(message.Text)) {
        // The cursor offset applies inside the message's space and the message's transform after
        // it, so at size 2 an offset of 0.6 lands 1.2 world units along. The at() below cannot
        // throw, as Placements returns only characters found in the map.
        const Engine::Matrix4 placed =
            message.Transform *
            Engine::Math::TRS(Engine::Vector3(cursor, 0, 0), Engine::Quaternion(1, 0, 0, 0), Engine::Vector3(1.0f));
        Engine::Graphics::QueueMesh(m_CharMeshMap.at(character).Mesh, placed, m_Font->GetMaterial(), TEXT_LAYER,
                                    &m_FontMaterialPropertyBlock);
    }
}

void TextRenderer::OnFontTextureRebuilt() {
    // The quads come first, since the messages are drawn with them.
    RebuildMeshes();
    DrawMessages();
}

void TextRenderer::RebuildMeshes() {
    // Erasing inside the range-based loop would invalidate its iterator, so the lost characters
    // are collected first. Without a font the map is empty and m_Font is never dereferenced here.
    std::vector<char32_t> gone;
    for (auto& [character, charMesh] : m_CharMeshMap) {
        if (const Engine::Glyph* glyph = m_Font->FindGlyph(character, Engine::FontStyle::Normal)) {
            charMesh.CharInfo = *glyph;
            UpdateMesh(charMesh);
        } else {
            gone.push_back(character);
        }
    }
    for (char32_t character : gone)
        m_CharMeshMap.erase(character);
}

void TextRenderer::DrawMessages() {
    for (const Message& message : m_WaitingToDraw)
        DrawMessage(message);
    m_WaitingToDraw.clear();
}

void Label::Draw(const std::string&, Engine::Vector3) {}

void Label::Draw(const std::string&, Engine::Vector3, Engine::Color, float) {}

void Label::Draw(const std::string&, const Engine::Matrix4&, Engine::Color) {}

TextRenderer& Label::DebugTextRenderer() {
    // Built on the first call and kept until the program ends.
    static TextRenderer renderer(TextRenderer::DefaultFontName, FONT_SIZE);
    return renderer;
}

}  // namespace KavoDebug
