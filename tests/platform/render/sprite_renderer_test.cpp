/*
 * Builds sprites from a 200 by 100 texture and checks what SpriteRenderer makes of them: the
 * quad's bounds, its uvs and the texture in its material. Setting a sprite gives the renderer a
 * mesh at once, and setting null takes it away.
 */
#include "platform/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

using namespace Engine;

TEST(SpriteRenderer, DrawsTheAreaAsAQuadAboutItsPivotAtItsScale) {
    auto texture = std::make_shared<Texture2D>(200, 100);
    std::string why;
    EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}, {0, 0}, 1, &why), nullptr);
    // The area would end at x 150 + 100 = 250, past the width of 200.
    EXPECT_EQ(Sprite::Create(texture, {150, 0, 100, 100}, {0, 0}, 1, &why), nullptr);
    EXPECT_EQ(why, "the area lies outside the texture");
    EXPECT_EQ(Sprite::Create(texture, {0, 0, 200, 100}, {0, 0}, 0, &why), nullptr);

    // The bottom-right corner at the node, one pixel to a unit.
    std::shared_ptr<Sprite> sprite = Sprite::Create(texture, {0, 0, 200, 100}, {1, 0}, 1);
    ASSERT_NE(sprite, nullptr);
    Node& node = Node::Create("Picture");
    SpriteRenderer& renderer = node.AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer.DrawnMesh(), nullptr);
    renderer.SetSprite(sprite);
    ASSERT_NE(renderer.DrawnMesh(), nullptr);
    Bounds bounds = renderer.WorldBounds();
    // Pivot (1, 0) puts the node at the right end of the bottom edge, so the quad reaches 200
    // units left and 100 up.
    EXPECT_FLOAT_EQ(bounds.Min().x, -200);
    EXPECT_FLOAT_EQ(bounds.Max().x, 0);
    EXPECT_FLOAT_EQ(bounds.Min().y, 0);
    EXPECT_FLOAT_EQ(bounds.Max().y, 100);
    EXPECT_EQ(renderer.SharedMaterial()->MainTexture(), texture);

    // Part of the texture, centred, at 100 pixels a unit: the uvs follow the part.
    renderer.SetSprite(Sprite::Create(texture, {100, 50, 100, 50}, {0.5f, 0.5f}, 100));
    EXPECT_FLOAT_EQ(renderer.WorldBounds().Size().x, 1.0f);
    EXPECT_FLOAT_EQ(renderer.WorldBounds().Size().y, 0.5f);
    const std::vector<Vector2>& uvs = renderer.DrawnMesh()->Uvs();
    // The part starts at (100, 50) of 200 by 100, which is uv (0.5, 0.5), and ends at (1, 1).
    EXPECT_EQ(uvs.front(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(uvs[2], Vector2(1.0f, 1.0f));
    renderer.SetSprite(nullptr);
    EXPECT_EQ(renderer.DrawnMesh(), nullptr);
}
