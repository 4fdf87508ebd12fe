#include <ostream>

#include "platform/render/render_fixture.h"

using namespace Testing;

TEST_F(RenderTest, MultisampledTargetsResolveSmoothEdges) {
    auto smooth = std::make_shared<RenderTexture>(SIZE, SIZE, 24, 4);
    Cam->SetTargetTexture(smooth);
    MeshRenderer& quad = AddQuad("tilted", {32, 32, 0}, 30, Color32{255, 255, 255, 255}, Opaque());
    quad.GetNode().SetLocalEulerAngles({0, 0, 30});
    Frame();
    Texture2D image;
    smooth->ReadPixels(image);
    int partial = 0;
    for (Color32 p : image.Pixels())
        partial += p.r > 20 && p.r < 235;
    EXPECT_GT(partial, 20);  // edge pixels between black and white
    EXPECT_EQ(image.GetPixel(32, 32).r, 255);
    std::vector<uint8_t> png = image.EncodeToPng();
    FILE* file = std::fopen("/tmp/pudlet_msaa.png", "wb");
    std::fwrite(png.data(), 1, png.size(), file);
    std::fclose(file);
    Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.Pixels(), image.Pixels());
    EXPECT_FALSE(decoded.LoadImage(std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(decoded.Width(), SIZE);
}

TEST_F(RenderTest, TexturesSampleAndBlitThroughMaterials) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, RED);
    texture->SetPixel(1, 0, BLUE);
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply();
    auto material = std::make_shared<Material>(Shader::Find("Engine/Textured"));
    material->SetMainTexture(texture);
    AddQuad("textured", {32, 32, 0}, 40, Color32{}, material);
    Frame();
    EXPECT_EQ(Pixel(20, 32), RED);
    EXPECT_EQ(Pixel(44, 32), BLUE);

    auto copy = RenderTexture::GetTemporary(SIZE, SIZE, 0, 1);
    auto tint = std::make_shared<Material>(Shader::Find("Engine/Textured"));
    tint->SetColor({0, 1, 1, 1});
    Graphics::Blit(Target.get(), copy.get(), tint.get());
    Texture2D image;
    copy->ReadPixels(image);
    EXPECT_EQ(image.GetPixel(44, 32), BLUE);
    EXPECT_EQ(image.GetPixel(20, 32), BLACK);  // red, tinted away
    RenderTexture::ReleaseTemporary(copy);
    EXPECT_EQ(RenderTexture::GetTemporary(SIZE, SIZE, 0, 1), copy);
}
