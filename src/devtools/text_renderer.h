#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/types.h"
#include "platform/render/font.h"
#include "platform/render/material_properties.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace Engine {
class Mesh;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoDebug {

/// Draws short texts into the world, one small textured quad a character from a font's glyph atlas, for every
/// camera that sees layer 0. One line of text is one unit high in the message's own space.
class TextRenderer {
public:
    static constexpr const char* DefaultFontName = "Courier";

    /// One character's glyph and its quad; the quad is none when the font had no glyph.
    struct CharMesh {
        Engine::Glyph CharInfo;
        std::shared_ptr<Engine::Mesh> Mesh;
    };
    struct Message {
        std::string Text;
        Engine::Matrix4 Transform{1.0f};
        Engine::Color Color{1.0f};
    };

    /// The installed face of that name at the size, else the default name's; the platform's default faces when
    /// neither is installed.
    TextRenderer(const std::string& fontName, int fontSize);
    explicit TextRenderer(int fontSize) : TextRenderer(DefaultFontName, fontSize) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// At a world position, unturned, scaled by size on all three axes.
    void Draw(const std::string& text, Engine::Vector3 worldPosition, Engine::Color color, float size);
    void Draw(const std::string& text, const Engine::Matrix4& matrix, Engine::Color color);

    const std::shared_ptr<Engine::Font>& GetFont() const { return m_Font; }
    /// The font a renderer of that name and size draws with.
    static std::shared_ptr<Engine::Font> FindFont(const std::string& fontName, int fontSize);
    const std::map<char32_t, CharMesh>& CharMeshes() const { return m_CharMeshMap; }
    const std::vector<Message>& WaitingToDraw() const { return m_WaitingToDraw; }
    /// 1 / the font's line height.
    float Scale() const;
    /// Where each drawn character of the text goes, along the message's x axis; characters without a quad are
    /// left out and take no room.
    std::vector<std::pair<char32_t, float>> Placements(const std::string& text) const;
    /// The glyphs' quads again after the atlas changed, then every waiting message drawn once more.
    void OnFontTextureRebuilt();

private:
    void AddCharacters(const std::u32string& text);
    void UpdateMesh(CharMesh& charMesh) const;
    void DrawMessage(const Message& message);
    void RebuildMeshes();
    void DrawMessages();

    std::shared_ptr<Engine::Font> m_Font;
    std::map<char32_t, CharMesh> m_CharMeshMap;
    std::vector<Message> m_WaitingToDraw;
    Engine::MaterialPropertyBlock m_FontMaterialPropertyBlock;
    Engine::Connection m_Rebuilt;
};

/// Where other code would draw a label into the world. In this app its drawings do nothing.
class Label {
public:
    static constexpr int FONT_SIZE = 36;

    static void Draw(const std::string& text, Engine::Vector3 worldPosition);
    static void Draw(const std::string& text, Engine::Vector3 worldPosition, Engine::Color color, float size);
    static void Draw(const std::string& text, const Engine::Matrix4& matrix, Engine::Color color);
    /// The renderer a label would draw with, made on first use.
    static TextRenderer& DebugTextRenderer();
};

/// Data for a frame-rate read-out that nothing draws: a colour, samples, an interval and a label.
class FramesPerSecond final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FramesPerSecond>& schema);

    Engine::Color Color{1.0f};
    std::vector<float> Samples;
    float Interval = 0.5f;  // seconds
    std::string LabelText;
    int FontSize = 12;  // of its GUI style
};

}  // namespace KavoDebug
