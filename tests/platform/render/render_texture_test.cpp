/*
 * Draws into render textures, through the fixture's camera or with immediate Graphics calls, then
 * copies the result into a Texture2D and checks chosen pixels. Points inside a quad must show its
 * colour and points outside it the background, so a wrong viewport, resolve or tint shows up as a
 * wrong pixel. The bound target and the rasterizing switch are set through static Graphics calls,
 * so they have to be set back once a test has used them.
 */
#include <ostream>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/render_fixture.h"

using namespace Testing;

TEST_F(RenderTest, MultisampledTargetsResolveSmoothEdges) {
    auto smooth = std::make_shared<RenderTexture>(SIZE, SIZE, 24, 4);
    Cam->SetTargetTexture(smooth);
    MeshRenderer& quad = AddQuad("tilted", {32, 32, 0}, 30, Color32{255, 255, 255, 255}, Opaque());
    // Unturned, the quad's sides would run along the pixel rows and columns; the tilt makes them
    // cut through pixels, which gives the resolve partly covered ones to average.
    quad.GetNode().SetLocalEulerAngles({0, 0, 30});
    Frame();
    Texture2D image;
    smooth->ReadPixels(image);
    // Each comparison adds 0 or 1. The limits leave out pixels that are nearly black or nearly
    // white, so only blended edges count.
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
    // Three bytes are no PNG. The failed load must also leave the earlier picture in place, which
    // the width check shows.
    EXPECT_FALSE(decoded.LoadImage(std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(decoded.Width(), SIZE);
}

TEST_F(RenderTest, ACameraRenderedOnDemandDrawsInAFrameThatDrawsNothingElse) {
    auto target = std::make_shared<RenderTexture>(SIZE, SIZE, 24, 2);
    AddQuad("square", {32, 32, 0}, 30, Color32{255, 255, 255, 255}, Opaque());
    Cam->SetTargetTexture(target);
    // Cam->Render() has to draw even though rasterizing is off, and has to leave the switch as it
    // found it.
    Graphics::SetRasterizing(false);
    Cam->Render();
    EXPECT_FALSE(Graphics::IsRasterizing());
    Graphics::SetRasterizing(true);
    Texture2D image;
    target->ReadPixels(image);
    EXPECT_EQ(image.GetPixel(32, 32).r, 255);
}

TEST_F(RenderTest, TexturesSampleAndBlitThroughMaterials) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, RED);
    texture->SetPixel(1, 0, BLUE);
    // Point filtering keeps the two texels unmixed. The quad is centred on x 32, so x 20 lies in
    // its red left half and x 44 in its blue right half.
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
    // The tint multiplies each channel: red (1, 0, 0) times (0, 1, 1) gives black, while blue (0,
    // 0, 1) stays blue.
    tint->SetColor({0, 1, 1, 1});
    Graphics::Blit(Target.get(), copy.get(), tint.get());
    Texture2D image;
    copy->ReadPixels(image);
    EXPECT_EQ(image.GetPixel(44, 32), BLUE);
    EXPECT_EQ(image.GetPixel(20, 32), BLACK);  // red, tinted away
    RenderTexture::ReleaseTemporary(copy);
    // The local pointer still holds the released texture, so no new one can have its address:
    // equality means that the same object was handed out again.
    EXPECT_EQ(RenderTexture::GetTemporary(SIZE, SIZE, 0, 1), copy);
}

// Immediate drawing into a target of one's own, larger than the window and multisampled or not: it is cleared and
// drawn over whole, also when the window was bound again before the picture is read or blitted.
TEST_F(RenderTest, ImmediateDrawingFillsARenderTargetWhole) {
    auto mesh = Quad(10, 10, RED);
    auto material = Blended();
    for (int samples : {1, 4}) {
        auto picture = std::make_shared<RenderTexture>(256, 256, 0, samples);
        Graphics::SetRenderTarget(picture);
        EXPECT_EQ(Graphics::ActiveRenderTarget(), picture);
        Graphics::ClearRenderTarget({0, 0, 1, 1});
        // 256 units across 256 pixels make world coordinates equal to pixel coordinates in the
        // target.
        Graphics::LoadProjectionMatrix(glm::ortho(0.0f, 256.0f, 0.0f, 256.0f, -1.0f, 1.0f));
        Graphics::LoadViewMatrix(Matrix4(1.0f));
        Graphics::DrawMeshNow(*mesh, glm::translate(Matrix4(1.0f), {200, 200, 0}), material.get());
        Graphics::SetRenderTarget(nullptr);
        EXPECT_EQ(Graphics::ActiveRenderTarget(), nullptr);

        auto copy = std::make_shared<RenderTexture>(256, 256, 0, 1);
        Graphics::Blit(picture.get(), copy.get());
        // The same three points are checked on the target itself and on its single-sampled copy. A
        // viewport left at the window's size would put the quad elsewhere and miss (200, 200).
        for (RenderTexture* read : {picture.get(), copy.get()}) {
            Texture2D image;
            read->ReadPixels(image);
            EXPECT_EQ(image.GetPixel(200, 200), RED) << samples;
            EXPECT_EQ(image.GetPixel(180, 180), BLUE) << samples;
            EXPECT_EQ(image.GetPixel(10, 10), BLUE) << samples;
        }
    }
    // The only shared pointer is a temporary that ends with this statement, so the target is
    // already gone on the next line.
    Graphics::SetRenderTarget(std::make_shared<RenderTexture>(8, 8));
    EXPECT_EQ(Graphics::ActiveRenderTarget(), nullptr);  // held weakly: gone with its texture
}
