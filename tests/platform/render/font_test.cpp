#include <gtest/gtest.h>

#include "platform/assets/asset_readers.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/render/font.h"

using namespace Engine;

namespace {

constexpr int PIXELS = 20;

/// A font asset as the packer writes it: the faces' names and a size.
std::shared_ptr<Font> ReadFontAsset(std::initializer_list<const char*> names, int size) {
    Data fields = Data::MakeObject();
    Data& list = fields["FontNames"] = Data::MakeArray();
    for (const char* name : names)
        list.Append(name);
    fields["FontSize"] = size;
    std::string error;
    auto font = std::static_pointer_cast<Font>(AssetReaders::ReadData("Engine.Font", fields, error));
    EXPECT_TRUE(font) << error;
    return font;
}

}  // namespace

TEST(FontLookup, FindsInstalledFacesByFamilyOrFullNameIgnoringCase) {
    struct Case {
        const char* name;
        const char* found;  // the face's family and style, or nullptr for none
    };
    const Case cases[] = {
        {"DejaVu Sans Mono", "DejaVu Sans Mono Book"},
        {"dejavu sans", "DejaVu Sans Book"},                               // a family gives its regular face
        {"DejaVu Sans Bold", "DejaVu Sans Bold"},                          // a full name gives that style
        {"WenQuanYi Micro Hei Mono", "WenQuanYi Micro Hei Mono Regular"},  // the second face of a collection
        {"No Such Face", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Font> font = Font::Find(c.name, PIXELS);
        if (!c.found) {
            EXPECT_FALSE(font) << c.name;
            continue;
        }
        ASSERT_TRUE(font) << c.name << " is not installed: scripts/deps.sh installs it";
        EXPECT_EQ(font->Name(), c.found);
        EXPECT_EQ(font->PixelSize(), PIXELS);
    }
    // The fixed-width face really is: a narrow and a wide letter advance alike.
    std::shared_ptr<Font> mono = Font::Find("DejaVu Sans Mono", PIXELS);
    ASSERT_TRUE(mono);
    mono->RequestCharacters(U"iW");
    EXPECT_EQ(mono->FindGlyph(U'i', FontStyle::Normal)->Advance, mono->FindGlyph(U'W', FontStyle::Normal)->Advance);
    const std::vector<std::string> families = Font::InstalledFamilies();
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
    EXPECT_NE(std::find(families.begin(), families.end(), "Droid Sans Fallback"), families.end());
}

TEST(FontLookup, NamesChainIntoFallbacksAndSayWhatNoFaceHas) {
    const std::string names[] = {"No Such Face", "DejaVu Sans", "Droid Sans Fallback"};
    std::shared_ptr<Font> font = Font::FromNames(names, PIXELS);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Name(), "DejaVu Sans Book");  // the first that is installed is the font's own face
    EXPECT_TRUE(font->HasCharacter(U'日'));       // from its fallback
    EXPECT_EQ(font->MissingCharacters(U"aé日\uE000b\uE000\uE001"), U"\uE000\uE001");
    EXPECT_FALSE(font->FaceBytes().empty());
    const std::string none[] = {"No Such Face"};
    EXPECT_FALSE(Font::FromNames(none, PIXELS));
}

TEST(FontLookup, AFontAssetOpensItsNamedFacesOrElseTheDefaultOnesWithAnError) {
    std::shared_ptr<Font> font = ReadFontAsset({"DejaVu Sans Mono", "WenQuanYi Micro Hei Mono"}, 15);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->PixelSize(), 15);
    EXPECT_GT(font->LineHeight(), 15 * 0.9f);
    EXPECT_TRUE(font->HasCharacter(U'한'));
    EXPECT_EQ(font->FaceIndex(), 0);

    const int errors = Log::ErrorCount();
    std::shared_ptr<Font> lost = ReadFontAsset({"No Such Face"}, 30);
    ASSERT_TRUE(lost);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_EQ(lost->PixelSize(), 30);
    EXPECT_TRUE(lost->MissingCharacters(U"Привет, こんにちは").empty());  // text still shows
}
