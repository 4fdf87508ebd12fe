#include "platform/render/font.h"
#include "platform/render/render_fixture.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_mesh.h"

using namespace Testing;

namespace {

constexpr int FONT_PIXELS = 16;

TextSettings Settings(TextAnchor anchor = TextAnchor::UpperLeft) {
    TextSettings settings;
    settings.TextFont = Font::Default(FONT_PIXELS);
    settings.Anchor = anchor;
    return settings;
}

/// Counts pixels in the box whose colour is close to the wanted one.
int CountNear(const Texture2D& image, Rect box, Color32 wanted, int tolerance = 60) {
    int count = 0;
    for (int y = static_cast<int>(box.Y); y < static_cast<int>(box.Y + box.Height); ++y)
        for (int x = static_cast<int>(box.X); x < static_cast<int>(box.X + box.Width); ++x) {
            Color32 c = image.GetPixel(x, y);
            if (std::abs(c.r - wanted.r) < tolerance && std::abs(c.g - wanted.g) < tolerance &&
                std::abs(c.b - wanted.b) < tolerance)
                ++count;
        }
    return count;
}

}  // namespace

TEST(FontTest, DefaultFacesCoverTheNineLanguagesAndDecodeSafely) {
    std::shared_ptr<Font> font = Font::Default(FONT_PIXELS);
    ASSERT_TRUE(font);
    EXPECT_GT(font->LineHeight(), FONT_PIXELS * 0.9f);
    for (const char* sample :
         {"Hello", "Grüße", "Français", "¿Qué?", "perché", "ação", "Привет", "こんにちは", "안녕하세요", "·"})
        for (char32_t c : DecodeUtf8(sample))
            EXPECT_TRUE(font->HasCharacter(c)) << sample;
    // Broken UTF-8 (a cut sequence, an overlong form, a surrogate) reads as replacement characters, never past the end.
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80z"), U"\uFFFD\uFFFD\uFFFDz");
    std::string error;
    EXPECT_FALSE(Font::FromBytes({1, 2, 3}, FONT_PIXELS, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Font::FromFile("/nonexistent.ttf", FONT_PIXELS));
}

TEST(FontTest, AtlasGrowsAndAnnouncesItsRebuildsWithGlyphsKeptApart) {
    std::string error;
    auto font = Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 48, &error);
    ASSERT_TRUE(font) << error;
    int rebuilt = 0;
    font->OnAtlasRebuilt.Subscribe([&] { ++rebuilt; });
    font->RequestCharacters(U"AB");
    EXPECT_EQ(rebuilt, 1);
    font->RequestCharacters(U"BA");  // nothing new: no rebuild
    EXPECT_EQ(rebuilt, 1);
    int side = font->Atlas()->Width();
    std::u32string many;
    for (char32_t c = 0x410; c < 0x450; ++c)  // the Cyrillic alphabet
        many.push_back(c);
    for (char32_t c = 'a'; c <= 'z'; ++c)
        many.push_back(c);
    font->RequestCharacters(many);
    font->RequestCharacters(many, FontStyle::Bold);
    EXPECT_EQ(rebuilt, 3);
    EXPECT_GT(font->Atlas()->Width() * font->Atlas()->Height(), side * side);
    // After growing, every glyph's box still lies inside the atlas and no two overlap.
    std::vector<const Glyph*> glyphs;
    for (char32_t c : many)
        for (FontStyle style : {FontStyle::Normal, FontStyle::Bold})
            glyphs.push_back(font->FindGlyph(c, style));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        ASSERT_TRUE(glyphs[i]);
        EXPECT_GE(glyphs[i]->UvMin.x, 0);
        EXPECT_LE(glyphs[i]->UvMax.y, 1);
        for (size_t k = i + 1; k < glyphs.size(); ++k) {
            const Glyph& a = *glyphs[i];
            const Glyph& b = *glyphs[k];
            bool apart =
                a.UvMax.x <= b.UvMin.x || b.UvMax.x <= a.UvMin.x || a.UvMax.y <= b.UvMin.y || b.UvMax.y <= a.UvMin.y;
            EXPECT_TRUE(apart) << i << " and " << k;
        }
    }
    // Bold glyphs are wider than their plain cuts.
    EXPECT_GT(font->FindGlyph('a', FontStyle::Bold)->Advance, font->FindGlyph('a', FontStyle::Normal)->Advance);
}

TEST(TextLayoutTest, RichTagsAlignmentSpacingAndWrapping) {
    TextSettings settings = Settings();
    TextLayout plain = LayoutText("ab", settings, {});
    ASSERT_EQ(plain.Quads.size(), 2u);
    EXPECT_EQ(plain.LineCount, 1);

    // Tags take no room and colour or embolden what they enclose; unknown or broken tags are text.
    TextLayout rich = LayoutText("a<color=#FF000080>b</color><b>c</b>", settings, {});
    ASSERT_EQ(rich.Quads.size(), 3u);
    EXPECT_EQ(rich.Quads[0].Tint, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(rich.Quads[1].Tint, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(rich.Quads[2].Tint, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(LayoutText("<i>x", settings, {}).Quads.size(), 4u);
    EXPECT_EQ(LayoutText("<color=#zz>x</b>", settings, {}).Quads.size(), 16u);
    settings.RichText = false;
    EXPECT_EQ(LayoutText("<b>x</b>", settings, {}).Quads.size(), 8u);
    settings.RichText = true;

    // Newlines and spacing: the second line sits one (scaled) line height lower.
    Font& font = *settings.TextFont;
    settings.LineSpacing = 2;
    TextLayout two = LayoutText("a\na", settings, {});
    ASSERT_EQ(two.Quads.size(), 2u);
    EXPECT_NEAR(two.Quads[0].Min.y - two.Quads[1].Min.y, 2 * font.LineHeight(), 0.01f);
    settings.LineSpacing = 1;

    // Alignment in a box: left, centre and right lines end where the box says.
    Rect box{0, 0, 200, 100};
    struct Case {
        TextAnchor Anchor;
        float ExpectedLeft, ExpectedTop;  // of the text box
    };
    float width = plain.Size.x, height = plain.Size.y;
    for (const Case& c :
         {Case{TextAnchor::UpperLeft, 0, 100}, Case{TextAnchor::MiddleCenter, (200 - width) / 2, 50 + height / 2},
          Case{TextAnchor::LowerRight, 200 - width, height}}) {
        settings.Anchor = c.Anchor;
        TextLayout placed = LayoutText("ab", settings, box);
        float pen = placed.Quads[0].Min.x - font.FindGlyph('a', FontStyle::Normal)->Offset.x;
        EXPECT_NEAR(pen, c.ExpectedLeft, 0.01f) << static_cast<int>(c.Anchor);
        float top = placed.Quads[0].Min.y - font.FindGlyph('a', FontStyle::Normal)->Offset.y + font.Ascent();
        EXPECT_NEAR(top, c.ExpectedTop, 0.01f) << static_cast<int>(c.Anchor);
    }
    settings.Anchor = TextAnchor::UpperLeft;

    // Wrapping breaks at spaces within the width, and inside a word longer than a line.
    settings.Wrap = true;
    float word = LayoutText("aaaa", settings, {}).Size.x;
    TextLayout wrapped = LayoutText("aaaa aaaa aaaa", settings, {0, 0, word * 1.5f, 0});
    EXPECT_EQ(wrapped.LineCount, 3);
    EXPECT_LE(wrapped.Size.x, word * 1.5f);
    TextLayout broken = LayoutText("aaaaaaaa", settings, {0, 0, word, 0});
    EXPECT_EQ(broken.LineCount, 2);
    EXPECT_EQ(broken.Quads.size(), 8u);
    EXPECT_EQ(LayoutText("a", settings, {0, 0, 0.5f, 0}).LineCount, 1);  // a line always takes one glyph
}

TEST_F(RenderTest, TextMeshDrawsColouredTextInTwoScripts) {
    Target = std::make_shared<RenderTexture>(256, 64, 24, 1);
    Cam->SetTargetTexture(Target);
    Cam->GetNode().SetPosition({128, 32, -10});
    Cam->SetBackgroundColor({0.1f, 0.1f, 0.2f, 1});
    Node& latin = Node::Create("latin");
    latin.SetPosition({128, 44, 0});
    auto& a = latin.AddComponent<TextMesh>();
    a.SetFontSize(22);
    a.SetText("<color=#FF4040FF>Hallo</color> · <b>Welt</b>");
    Node& other = Node::Create("other");
    other.SetPosition({128, 16, 0});
    auto& b = other.AddComponent<TextMesh>();
    b.SetFontSize(22);
    b.SetColor({0.3f, 1, 0.3f, 1});
    b.SetText("Привет こんにちは 안녕");
    Frame();
    SavePng("/tmp/pudlet_text.png");
    Texture2D image;
    Target->ReadPixels(image);
    Vector2 size = a.Size();
    EXPECT_GT(size.x, 100);
    // Red "Hallo" left of centre in the upper line, white "Welt" right of it, green glyphs below; none elsewhere.
    EXPECT_GT(CountNear(image, {128 - size.x / 2, 34, size.x / 2, 20}, {255, 64, 64, 255}), 30);
    EXPECT_GT(CountNear(image, {128, 34, size.x / 2, 20}, {255, 255, 255, 255}), 30);
    EXPECT_GT(CountNear(image, {0, 4, 256, 24}, {77, 255, 77, 255}), 60);
    EXPECT_EQ(CountNear(image, {0, 4, 256, 24}, {255, 64, 64, 255}), 0);
    EXPECT_EQ(CountNear(image, {0, 0, 256, 64}, {255, 255, 255, 255}, 30) > 0, true);
    EXPECT_EQ(image.GetPixel(2, 60), (Color32{26, 26, 51, 255}));
    // The default text material samples the font's atlas.
    EXPECT_EQ(a.SharedMaterial()->MainTexture(), Font::Default(22)->Atlas());
}
