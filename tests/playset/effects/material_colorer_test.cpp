// One renderer's own colour over a shared material, through its property block.
#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_fixture.h"
#include "platform/render/shader.h"
#include "platform/scene/node.h"
#include "playset/rigs/effects/material_colorer.h"

using namespace Engine;
using KavoPlayset::Effects::Color::MaterialColorer;

namespace {

// The node is inactive while the renderer, property name and colour are set, so the colorer
// becomes active with all three in place. The colour given before activation is the one the tests
// then expect in the renderer's block. The material is shared by pointer, not copied, so callers
// can check that it stays unchanged.
MaterialColorer& MakeColorer(const std::shared_ptr<Material>& material, const std::string& property, Color color) {
    Node& node = Node::Create("Drop");
    node.SetActive(false);
    auto& renderer = node.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(material);
    auto& colorer = node.AddComponent<MaterialColorer>();
    colorer.SetRenderer(&renderer);
    colorer.SetPropertyName(property);
    colorer.SetColor(color);
    node.SetActive(true);
    return colorer;
}

}  // namespace

TEST(MaterialColorer, RenderersSharingAMaterialShowTheirOwnColours) {
    auto material = std::make_shared<Material>(Shader::Default());
    MaterialColorer& red = MakeColorer(material, "_Color", Color(1.0f, 0.0f, 0.0f, 1.0f));
    MaterialColorer& blue = MakeColorer(material, "_Color", Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(red.IsEnabled());
    // The ID depends on the property name alone, so two colorers naming the same property agree on
    // it.
    EXPECT_EQ(red.ColorPropertyID(), blue.ColorPropertyID());
    EXPECT_EQ(red.GetRenderer()->PropertyBlock().GetColor("_Color"), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(blue.GetRenderer()->PropertyBlock().GetColor("_Color"), Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(material->GetColor(), Color(1.0f));  // the material itself is untouched

    // A repeated colour writes nothing, not even the block back.
    red.GetRenderer()->SetPropertyBlock(MaterialPropertyBlock());
    // The block was emptied from outside just before, so a write of the same red would show up
    // here as a block that is no longer empty.
    red.SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(red.GetRenderer()->PropertyBlock().IsEmpty());
    // A different colour is written again, even though the block was replaced in the meantime.
    red.SetColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(red.GetRenderer()->PropertyBlock().GetColor("_Color"), Color(0.0f, 1.0f, 0.0f, 1.0f));

    // The block starts from what the renderer carried at the first colour.
    Node& node = Node::Create("Splat");
    node.SetActive(false);
    auto& renderer = node.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(material);
    MaterialPropertyBlock carried;
    carried.SetFloat("_Cutoff", 0.5f);
    // The block has to be on the renderer before the first SetColor, as the colorer adds its
    // colour to what it finds there. If it started from an empty block, _Cutoff would be lost when
    // the block is set.
    renderer.SetPropertyBlock(carried);
    auto& colorer = node.AddComponent<MaterialColorer>();
    colorer.SetRenderer(&renderer);
    colorer.SetPropertyName("_Color");
    node.SetActive(true);
    colorer.SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(renderer.PropertyBlock().GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(renderer.PropertyBlock().GetColor("_Color"), Color(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(MaterialColorer, AMissingPropertyOrRendererKeepsTheColourButShowsNothing) {
    auto material = std::make_shared<Material>(Shader::Default());
    // The default shader has no property of this name, so the colorer reports itself as not
    // enabled. It still remembers the colour but leaves the renderer's block empty.
    MaterialColorer& odd = MakeColorer(material, "_NoSuchColor", Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_FALSE(odd.IsEnabled());
    EXPECT_EQ(odd.GetColor(), Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(odd.GetRenderer()->PropertyBlock().IsEmpty());

    MaterialColorer& bare = MakeColorer(material, "_Color", Color(0.0f));
    // Here the property is valid and the renderer is taken away after activation. SetColor must
    // then cope with a null renderer and still store the new colour.
    bare.SetRenderer(nullptr);
    bare.SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(bare.IsEnabled());
    EXPECT_EQ(bare.GetColor(), Color(1.0f, 0.0f, 0.0f, 1.0f));
}

namespace {

// An empty fixture with its own name, because GoogleTest does not allow TEST and TEST_F to share
// one suite name.
class MaterialColorerRender : public Testing::RenderTest {};

}  // namespace

TEST_F(MaterialColorerRender, TwoQuadsOnOneMaterialDrawInTheirOwnColours) {
    auto material = std::make_shared<Material>(Shader::Default());
    // The quads are white, so the colour seen comes from the property block alone. At 16 wide they
    // cover columns 8 to 24 and 40 to 56, which leaves column 32 as background.
    MeshRenderer& left = AddQuad("Left", {16.0f, 32.0f, 0.0f}, 16.0f, {255, 255, 255, 255}, material);
    MeshRenderer& right = AddQuad("Right", {48.0f, 32.0f, 0.0f}, 16.0f, {255, 255, 255, 255}, material);
    for (auto [renderer, color] :
         {std::pair{&left, Color(1.0f, 0.0f, 0.0f, 1.0f)}, std::pair{&right, Color(0.0f, 0.0f, 1.0f, 1.0f)}}) {
        // Unlike in MakeColorer, the node is not switched off during the setup, and the property
        // ID is passed in directly. The colour is set last, when renderer, name and ID are all
        // known.
        auto& colorer = renderer->GetNode().AddComponent<MaterialColorer>();
        colorer.SetRenderer(renderer);
        colorer.SetPropertyName("_Color");
        colorer.SetColorPropertyID(MaterialProperties::PropertyToID("_Color"));
        colorer.SetColor(color);
    }
    Frame();
    EXPECT_EQ(Pixel(16, 32), Testing::RED);
    EXPECT_EQ(Pixel(48, 32), Testing::BLUE);
    EXPECT_EQ(Pixel(32, 32), Testing::BLACK);
}
