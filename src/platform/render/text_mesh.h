#pragma once

#include <memory>
#include <string>

#include "platform/render/font_atlas_watch.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"

namespace Engine {

/// Draws a text in the world, laid out round its node: the anchor says which point of the text sits there.
class TextMesh final : public Renderer {
public:
    static void Describe(Schema<TextMesh>& schema);

    TextMesh();
    ~TextMesh() override;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    /// Without a font, the default one at FontSize.
    const std::shared_ptr<Font>& GetFont() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> font);
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int pixels);
    /// World units per font pixel.
    float CharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float units);
    FontStyle GetFontStyle() const { return m_Style; }
    void SetFontStyle(FontStyle style);
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color);
    TextAnchor Anchor() const { return m_Anchor; }
    void SetAnchor(TextAnchor anchor);
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return m_RichText; }
    void SetRichText(bool rich);
    /// Lines break to fit this width in world units; 0 for no wrapping.
    float WrapWidth() const { return m_WrapWidth; }
    void SetWrapWidth(float units);

    /// The size of the laid out text in world units, before the node's scale.
    Vector2 Size();

    const Mesh* DrawnMesh() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild();
    void MarkDirty() { m_Dirty = true; }
    std::shared_ptr<Font> UsedFont() const;
    void Watch(const std::shared_ptr<Font>& font);

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    int m_FontSize = 32;  // pixels
    float m_CharacterSize = 1;
    FontStyle m_Style = FontStyle::Normal;
    Color m_Color{1.0f};
    TextAnchor m_Anchor = TextAnchor::MiddleCenter;
    float m_LineSpacing = 1;
    bool m_RichText = true;
    float m_WrapWidth = 0;

    std::shared_ptr<Mesh> m_Mesh;
    Vector2 m_Size{0.0f};
    bool m_Dirty = true;
    FontAtlasWatch m_FontWatch;  // the font whose atlas changes rebuild this text
};

}  // namespace Engine
