#pragma once

#include <memory>
#include <string>

#include "platform/render/font_atlas_watch.h"
#include "platform/render/text_layout.h"
#include "platform/ui/graphic.h"

namespace Engine {

/// A UI text set inside its rectangle, in the graphic's colour unless its tags say otherwise, and sized for
/// layout groups by what it holds.
class Text final : public MaskableGraphic, public ILayoutElement {
public:
    static void Describe(Schema<Text>& schema);

    Text();
    ~Text() override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    /// Without a font, the default one at FontSize.
    const std::shared_ptr<Font>& GetFont() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> font);
    /// In rectangle units (pixels on an unscaled canvas).
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return m_Style; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment);
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    bool SupportRichText() const { return m_RichText; }
    void SetSupportRichText(bool rich);
    /// Whether lines break to fit the rectangle's width.
    bool Wrapping() const { return m_Wrap; }
    void SetWrapping(bool wrap);

    /// The unwrapped width, and the height when wrapped to the rectangle's current width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    TextSettings Settings() const;
    std::shared_ptr<Font> UsedFont() const;
    void Watch(const std::shared_ptr<Font>& font);
    void Changed() { SetVerticesDirty(); }

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    int m_FontSize = 24;
    FontStyle m_Style = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    float m_LineSpacing = 1;
    bool m_RichText = true;
    bool m_Wrap = true;

    FontAtlasWatch m_FontWatch;  // the font whose atlas changes rebuild this text
};

}  // namespace Engine
