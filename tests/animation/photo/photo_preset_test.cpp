/*
 * Checks the photo presets in two ways: the sizes and positions they compute, and the pixels left
 * after OnPostRender has drawn on a picture. Each preset works from its own photo size, warns when
 * the picture differs from it, and logs an error without drawing when its mesh or material is
 * missing. Log lines are counted through a capture installed at the start of the test, and the
 * counts add up over that test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation/photo/presets/camera_roll_photo_preset.h"
#include "animation/photo/presets/material_preset.h"
#include "animation/photo/presets/mesh_overlay_preset.h"
#include "animation/photo/presets/multi_preset.h"
#include "platform/core/log.h"
#include "platform/render/render_fixture.h"
#include "support/log_capture.h"

using namespace KavoPhoto::Presets;
using namespace Testing;

namespace {

// Has to match the presets' message. If their wording changes, the checks for zero warnings still
// pass, and only the one that expects a single warning notices.
constexpr const char* SIZE_WARNING = "Render textures width or height does not match the preset.";

/// A 4 x 2 unit rectangle centred on its origin.
std::shared_ptr<Mesh> Sticker(Color32 color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, 1, 0}});
    mesh->SetColors({color, color, color, color});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

/// A 1024 x 1024 picture filled with black.
std::shared_ptr<RenderTexture> Picture(int side = 1024) {
    auto picture = std::make_shared<RenderTexture>(side, side, 0, 1);
    Graphics::SetRenderTarget(picture);
    Graphics::ClearRenderTarget({0, 0, 0, 1});
    // The render target is global state, so it is released here before a preset or a later draw
    // uses it.
    Graphics::SetRenderTarget(nullptr);
    return picture;
}

// Copies the whole picture back for one pixel, which is fine for a few samples but slow in a loop.
Color32 PixelOf(RenderTexture& picture, int x, int y) {
    Texture2D image;
    picture.ReadPixels(image);
    return image.GetPixel(x, y);
}

}  // namespace

TEST(PhotoPresets, SizesFollowTheResolutionAndCroppingToTheMesh) {
    EXPECT_EQ(PhotoPresetResolutionExtensions::GetWidth(PhotoPresetResolution::High), 1024);
    EXPECT_EQ(PhotoPresetResolutionExtensions::GetHeight(PhotoPresetResolution::Low), 512);
    // A value outside the enum falls back to 512, the low size.
    EXPECT_EQ(PhotoPresetResolutionExtensions::GetWidth(static_cast<PhotoPresetResolution>(7)), 512);
    EXPECT_EQ(CameraRollPhotoPreset().PhotoWidth(), 1024);
    EXPECT_EQ(MaterialPreset(PhotoPresetResolution::Low).PhotoHeight(), 512);
    EXPECT_EQ(MultiPreset(PhotoPresetResolution::Low).PhotoWidth, 512);

    MeshOverlayPreset overlay;
    overlay.Mesh = Sticker(RED);
    overlay.MeshScale = 0.5f;
    EXPECT_EQ(overlay.PhotoWidth(), 1024);
    overlay.CropToMesh = true;
    // Cropped, the photo is as large as the drawn mesh: 1024 * 0.5 = 512 wide, and half of that
    // high because the mesh is 4 by 2.
    EXPECT_EQ(overlay.PhotoWidth(), 512);
    EXPECT_EQ(overlay.PhotoHeight(), 256);
}

TEST(PhotoPresets, AnchorsKeepTheirPaddingFromTheEdges) {
    struct Case {
        Engine::TextAnchor Anchor;
        Vector3 Expected;
    };
    // A 4 x 2 mesh at scale 0.5 on 1024 x 1024: 512 x 256 drawn, padding 51.2 both ways.
    const Case cases[] = {{Engine::TextAnchor::UpperLeft, {307.2f, 844.8f, 0}},
                          {Engine::TextAnchor::MiddleCenter, {512, 512, 0}},
                          {Engine::TextAnchor::LowerRight, {716.8f, 179.2f, 0}},
                          {static_cast<Engine::TextAnchor>(9), {0, 0, 0}}};
    MeshOverlayPreset overlay;
    overlay.Mesh = Sticker(RED);
    for (const Case& test : cases) {
        overlay.MeshAlignment = test.Anchor;
        Vector3 position = overlay.GetMeshPosition(0.5f);
        EXPECT_NEAR(position.x, test.Expected.x, 1e-3f) << static_cast<int>(test.Anchor);
        EXPECT_NEAR(position.y, test.Expected.y, 1e-3f) << static_cast<int>(test.Anchor);
    }
}

// The steps build on each other: the chain leaves its size on the shared overlay, and the
// wrong-size check after it relies on that.
TEST_F(RenderTest, AnOverlayStampsItsMeshAndAChainRunsAtItsOwnSize) {
    auto log = LogCapture::Install();
    auto overlay = std::make_shared<MeshOverlayPreset>();
    overlay->Mesh = Sticker(GREEN);
    overlay->Material = Blended();
    overlay->MeshScale = 0.5f;
    overlay->MeshAlignment = Engine::TextAnchor::LowerLeft;
    Node& camera = Node::Create("PhotoCamera");

    auto picture = Picture();
    overlay->OnPostRender(picture, camera);
    EXPECT_EQ(log->Count(Engine::LogType::Warning, SIZE_WARNING), 0);
    // 512 x 256 from (51.2, 51.2).
    EXPECT_EQ(PixelOf(*picture, 60, 60), GREEN);
    // The stamp ends at x = 51.2 + 512 = 563.2 and y = 51.2 + 256 = 307.2, so this point is just
    // inside the far corner, while 570 and 315 in the next two checks are just outside.
    EXPECT_EQ(PixelOf(*picture, 560, 300), GREEN);
    EXPECT_EQ(PixelOf(*picture, 570, 60), BLACK);
    EXPECT_EQ(PixelOf(*picture, 60, 315), BLACK);

    // A chain at 512 runs the overlay at 512, whatever it was set to.
    MultiPreset chain(PhotoPresetResolution::Low);
    chain.Presets().push_back(overlay);
    auto small = Picture(512);
    chain.OnPostRender(small, camera);
    EXPECT_EQ(overlay->PhotoWidth(), 512);
    EXPECT_EQ(log->Count(Engine::LogType::Warning, SIZE_WARNING), 0);
    // At 512 everything halves: the padding is 25.6 and the stamp 256 wide, so it covers x from
    // 25.6 to 281.6. 30 is inside and 290 outside.
    EXPECT_EQ(PixelOf(*small, 30, 30), GREEN);
    EXPECT_EQ(PixelOf(*small, 290, 30), BLACK);

    // The wrong size is only a warning: the stamp lands where the preset's own size puts it.
    overlay->OnPostRender(Picture(), camera);
    // The overlay still has the 512 set by the chain, so a 1024 picture no longer matches. This is
    // the first warning in the test.
    EXPECT_EQ(log->Count(Engine::LogType::Warning, SIZE_WARNING), 1);

    // Without a material the overlay logs an error and returns with the picture still black, even
    // where the stamp would have been.
    overlay->Material = nullptr;
    auto untouched = Picture();
    overlay->OnPostRender(untouched, camera);
    EXPECT_EQ(log->Count(Engine::LogType::Error, "Mesh or material hasn't been set."), 1);
    EXPECT_EQ(PixelOf(*untouched, 60, 60), BLACK);
}

TEST_F(RenderTest, AMaterialFiltersTheWholePictureAndNoneLeavesIt) {
    auto log = LogCapture::Install();
    Node& camera = Node::Create("PhotoCamera");
    auto picture = std::make_shared<RenderTexture>(64, 64, 0, 1);
    Graphics::SetRenderTarget(picture);
    Graphics::ClearRenderTarget({1, 1, 1, 1});
    Graphics::SetRenderTarget(nullptr);

    MaterialPreset filter;
    // Set to the picture's 64 by 64, so that the check for no size warnings at the end holds.
    filter.SetPhotoWidth(64);
    filter.SetPhotoHeight(64);
    filter.OnPostRender(picture, camera);
    EXPECT_EQ(log->Count(Engine::LogType::Error, "Material hasn't been set on the MaterialPreset!"), 1);
    // The picture was cleared to white, so white here means the failed call drew nothing.
    EXPECT_EQ(PixelOf(*picture, 5, 5), (Color32{255, 255, 255, 255}));

    filter.Material = std::make_shared<Material>(Shader::Find("Engine/Textured"));
    filter.Material->SetBlending(BlendMode::Off);
    // The colour multiplies the picture: white (1, 1, 1) times (1, 0, 0) is red. With blending off
    // the result replaces the old pixels instead of mixing with them.
    filter.Material->SetColor({1, 0, 0, 1});  // keeps the red channel alone
    filter.OnPostRender(picture, camera);
    // Two points near opposite corners show that the filter covers the whole picture.
    EXPECT_EQ(PixelOf(*picture, 5, 5), RED);
    EXPECT_EQ(PixelOf(*picture, 60, 60), RED);
    EXPECT_EQ(log->Count(Engine::LogType::Warning, SIZE_WARNING), 0);
}

// Pins the defaults behind the saved photo's layout: 0.29 of 1024 is 296.96 pixels, and 0.05 is
// 51.2. With no mesh to load, drawing ends in one logged error instead of a crash.
TEST(PhotoPresets, TheLogoStampNeedsItsMesh) {
    auto log = LogCapture::Install();
    CameraRollPhotoPreset preset;
    EXPECT_EQ(preset.LogoAlignment, Engine::TextAnchor::LowerRight);
    EXPECT_FLOAT_EQ(preset.LogoScale, 0.29f);
    EXPECT_EQ(preset.LogoPadding, Engine::Vector2(0.05f, 0.05f));
    EXPECT_EQ(preset.LogoMesh(), nullptr);  // no resources mounted
    Engine::Node& camera = Engine::Node::Create("PhotoCamera");
    auto picture = std::make_shared<Engine::RenderTexture>(1024, 1024, 0, 1);
    preset.OnPostRender(picture, camera);
    EXPECT_EQ(log->Count(Engine::LogType::Error, "Mesh or material couldn't be found."), 1);
}
