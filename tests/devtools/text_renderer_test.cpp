/*
 * Checks text drawn as one quad per character, by counting the meshes queued for drawing and
 * reading glyph placements. Counts are taken as differences from a value read just beforehand, so
 * earlier drawing doesn't matter. The tests need an installed font, and also cover redrawing after
 * the glyph atlas changes, labels that draw nothing and the choice of a fallback face.
 */
#include <gtest/gtest.h>

#include "devtools/text_renderer.h"
#include "platform/render/graphics.h"

using namespace KavoDebug;

TEST(TextRenderer, EachCharacterIsAQuadShiftedByTheAdvancesBeforeIt) {
    TextRenderer renderer(24);
    ASSERT_NE(renderer.GetFont(), nullptr) << "no default font installed";
    const size_t before = Engine::Graphics::QueuedMeshCount();
    renderer.Draw("AV", Engine::Vector3(0.0f), Engine::Color(1.0f), 1);
    EXPECT_EQ(Engine::Graphics::QueuedMeshCount(), before + 2);
    const auto placements = renderer.Placements("AV");
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_EQ(placements[0].second, 0.0f);
    const float advance = renderer.CharMeshes().at(U'A').CharInfo.Advance;
    // Placements are measured in line heights, so the second character starts at the first one's
    // advance divided by the line height.
    EXPECT_FLOAT_EQ(placements[1].second, advance / renderer.GetFont()->LineHeight());
}

TEST(TextRenderer, ARebuiltAtlasDrawsTheWaitingMessagesOnceMoreAndEmptiesTheList) {
    TextRenderer renderer(24);
    ASSERT_NE(renderer.GetFont(), nullptr);
    renderer.Draw("Hi", Engine::Matrix4(1.0f), Engine::Color(1.0f));  // its glyphs change the atlas
    renderer.Draw("Hi", Engine::Matrix4(1.0f), Engine::Color(1.0f));  // now it waits
    ASSERT_EQ(renderer.WaitingToDraw().size(), 1u);
    const size_t before = Engine::Graphics::QueuedMeshCount();
    // Requesting unseen glyphs changes the atlas, which outdates the quads already queued. The one
    // waiting "Hi" is queued again as two quads, and its character meshes are rebuilt.
    renderer.GetFont()->RequestCharacters(U"xyzw\u00e9\u00f1");  // new glyphs: the atlas changes
    EXPECT_EQ(Engine::Graphics::QueuedMeshCount(), before + 2);
    EXPECT_TRUE(renderer.WaitingToDraw().empty());
    EXPECT_NE(renderer.CharMeshes().at(U'H').Mesh, nullptr);
}

TEST(Label, DrawsNothing) {
    const size_t before = Engine::Graphics::QueuedMeshCount();
    Label::Draw("hello", Engine::Vector3(0.0f));
    Label::Draw("hello", Engine::Vector3(0.0f), Engine::Color(1.0f), 2);
    Label::Draw("hello", Engine::Matrix4(1.0f), Engine::Color(1.0f));
    EXPECT_EQ(Engine::Graphics::QueuedMeshCount(), before);
}

TEST(TextRenderer, TakesTheFaceOfItsNameElseTheDefaultNameElseTheDefaultFaces) {
    TextRenderer mono("DejaVu Sans Mono", 24);
    ASSERT_NE(mono.GetFont(), nullptr);
    EXPECT_EQ(mono.GetFont()->Name(), "DejaVu Sans Mono Book");
    TextRenderer missing("No Such Face", 24);
    // The default name may not be installed on a given machine, so the test looks it up first and
    // expects either that face or the default font object.
    std::shared_ptr<Engine::Font> fallback = Engine::Font::Find(TextRenderer::DefaultFontName, 24);
    if (fallback)
        EXPECT_EQ(missing.GetFont()->Name(), fallback->Name());
    else
        EXPECT_EQ(missing.GetFont(), Engine::Font::Default(24));
}
