/*
 * Follows a photo from the request to the saved file: TakePhoto renders into a target, an optional
 * callback draws over it, and the completion receives a texture that CameraRoll::Save stores as a
 * PNG. The completion waits for the next Frame, so the tests that need the picture run one before
 * they look at it. The clock, the data folder and the bridge are process-wide, and a test that
 * replaces one puts it back before going on. Stamped pictures are checked by pixels just inside
 * and just outside the expected edges.
 */
#include "animation/photo/photo_camera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "animation/photo/camera_roll.h"
#include "animation/photo/photo_fixture.h"
#include "animation/photo/presets/camera_roll_photo_preset.h"
#include "platform/assets/resources.h"
#include "platform/bridge/bridge.h"
#include "platform/device/date_time.h"
#include "platform/storage/paths.h"

using namespace KavoPhoto;
using namespace Testing;
using PhotoTesting::PhotoTest;

namespace {

// A clock that stands still at 09:05:03 and 7 ms on 1 March 2024. Month, day, hour, minute, second
// and millisecond all have a single digit, so a name that lost its zero padding would show.
class FixedDate final : public Engine::DateClock {
public:
    Engine::DateTime UtcNow() override { return LocalNow(); }
    Engine::DateTime LocalNow() override { return {2024, 3, 1, 9, 5, 3, 7}; }
};

/// Mounts built-in resources whose "LogoMesh" is a red square of 10 units centred on its origin, drawn with a
/// plain vertex-colour "LogoMaterial".
void MountLogo(const std::filesystem::path& folder) {
    // Two triangles share the diagonal from the first corner to the third and cover the whole
    // square, so any pixel well inside the stamp is plain red.
    auto logo = std::make_shared<Engine::Mesh>();
    logo->SetVertices({{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}});
    logo->SetColors({RED, RED, RED, RED});
    logo->SetIndices({0, 1, 2, 0, 2, 3});
    Engine::BundleWriter writer;
    std::string error;
    ASSERT_TRUE(writer.AddAsset("LogoMesh", "10600000000000000000000000000001", "Engine.Mesh", logo->Encode(), &error));
    std::string material = R"({"Blending": "Alpha"})";
    ASSERT_TRUE(writer.AddAsset("LogoMaterial", "10600000000000000000000000000002", "Engine.Material",
                                Engine::Bytes(material.begin(), material.end()), &error));
    // SetUp creates Home but not the folder passed in here, and the bundle needs an existing
    // folder to be written into. Mounting comes last because it reads what Write has just put
    // there.
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(writer.Write((folder / "resources.bundle").string(), &error)) << error;
    ASSERT_TRUE(Engine::Resources::Mount(folder.string(), &error)) << error;
}

}  // namespace

// The photo camera frames 64 units and the photo is 64 pixels wide, so one unit is one pixel: the
// box centred on (16, 48) is green there, and (48, 16) shows the blue background.
TEST_F(PhotoTest, APhotoArrivesOneFrameLaterAndTheTargetGoesBackToThePool) {
    AddQuad("Box", {16, 48, 0}, 8, GREEN, Opaque());
    EXPECT_FALSE(Lens->Enabled());  // it draws only when asked
    std::shared_ptr<Engine::Texture2D> photo;
    int calls = 0;
    Photo->TakePhoto(64, [&](std::shared_ptr<Engine::Texture2D> taken) {
        photo = std::move(taken);
        ++calls;
    });
    // With a completion given, the camera has already let go of its target when TakePhoto returns,
    // while the callback is still pending.
    EXPECT_EQ(Photo->RenderTarget(), nullptr);
    EXPECT_EQ(calls, 0);
    Frame();
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Width(), 64);
    EXPECT_EQ(photo->Height(), 64);
    EXPECT_EQ(photo->GetPixel(16, 48), GREEN);
    EXPECT_EQ(photo->GetPixel(48, 16), BLUE);
    // A second frame shows that the completion is dropped after its one call and not repeated.
    Frame();
    EXPECT_EQ(calls, 1);
}

// No Frame is run here: the overlay callback has to be called before TakePhoto returns. With a
// null completion nothing takes the target over, so it stays reachable through RenderTarget at the
// requested 80 by 60.
TEST_F(PhotoTest, WithoutACompletionTheOverlaidTargetStaysWithTheCaller) {
    std::shared_ptr<Engine::RenderTexture> seen;
    Engine::Node* seenCamera = nullptr;
    Photo->TakePhoto(
        80, 60,
        [&](const std::shared_ptr<Engine::RenderTexture>& target, Engine::Node& camera) {
            seen = target;
            seenCamera = &camera;
        },
        nullptr);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen, Photo->RenderTarget());
    EXPECT_EQ(seen->Width(), 80);
    EXPECT_EQ(seen->Height(), 60);
    EXPECT_EQ(seenCamera, &Photo->GetNode());
}

TEST(CameraRoll, DefaultNamesAreTheLocalTimeToTheMillisecond) {
    Engine::Dates::SetClock(std::make_shared<FixedDate>());
    EXPECT_EQ(CameraRoll::DefaultFilename(), "2024-03-01-090503.007.png");
    // The clock outlives the test, so leaving the fixed one in place would give later tests in the
    // same process the same moment.
    Engine::Dates::SetClock(nullptr);
}

// Photo with the logo stamped by the camera-roll preset, saved: a 1024 x 1024 PNG in the data folder and in the
// Pudlet album of the user's pictures, with the logo 296.96 pixels wide, 51.2 pixels in from the lower right.
TEST_F(PhotoTest, APhotoWithTheLogoIsSavedAsAPngInTheAlbum) {
    // Mounted before the preset draws, since the logo mesh and material come from these resources.
    // The folder lies under Home and is removed with it in TearDown.
    MountLogo(Home / "resources");
    Presets::CameraRollPhotoPreset preset;
    // Wherever the camera stands, the stamp lands on its anchor in the picture.
    Photo->GetNode().SetPosition({100, 50, -10});
    std::shared_ptr<Engine::Texture2D> photo;
    Photo->TakePhoto(
        1024, 1024,
        [&preset](const std::shared_ptr<Engine::RenderTexture>& target, Engine::Node& camera) {
            preset.OnPostRender(target, camera);
        },
        [&photo](std::shared_ptr<Engine::Texture2D> taken) { photo = std::move(taken); });
    Frame();
    ASSERT_TRUE(photo);
    CameraRoll::Save(*photo, "baby.png");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(Engine::Paths::PersistentData()) / "baby.png"));
    std::filesystem::path saved = Home / "Pictures" / "Pudlet" / "baby.png";
    ASSERT_TRUE(std::filesystem::is_regular_file(saved));
    Engine::Texture2D image;
    // The saved file is decoded again, so the checks below cover the encoding and the gallery copy
    // as well as the drawing.
    ASSERT_TRUE(image.LoadImage(ReadBytes(saved)));
    ASSERT_EQ(image.Width(), 1024);
    ASSERT_EQ(image.Height(), 1024);
    // From x = 1024 - 51.2 - 296.96 = 675.84 to 972.8, and y = 51.2 to 348.16.
    for (auto [x, y] : {std::pair{677, 53}, std::pair{971, 53}, std::pair{677, 346}, std::pair{971, 346}})
        EXPECT_EQ(image.GetPixel(x, y), RED) << x << "," << y;
    // Each point lies about two pixels beyond one edge: 674 is left of 675.84, 974 right of 972.8,
    // 49 below 51.2 and 350 above 348.16. Blue is the photo camera's background.
    for (auto [x, y] : {std::pair{674, 200}, std::pair{974, 200}, std::pair{800, 49}, std::pair{800, 350}})
        EXPECT_EQ(image.GetPixel(x, y), BLUE) << x << "," << y;
    // The logo is 10 units wide and has to fill 0.29 of 1024 pixels, which makes the ratio 102.4
    // pixels per unit: 102.4 * 0.29 * 10 = 296.96.
    EXPECT_FLOAT_EQ(preset.LogoSizeToPhotoRatio() * preset.LogoScale * 10, 296.96f);
}

// Three failures in turn: an unusable data folder, no gallery, and a picture without content. Each
// must throw and leave no file behind, and each replaced setting is restored before the next case
// so that one failure cannot stand in for another.
TEST_F(PhotoTest, APhotoThatCannotBeWrittenIsAnErrorAndNothingIsSaved) {
    Engine::Texture2D photo(4, 4);
    std::string data = Engine::Paths::PersistentData();
    // A file where the data folder should be: nothing can be written into it.
    std::filesystem::path blocked = Home / "blocked";
    { std::ofstream(blocked) << "x"; }
    Engine::Paths::SetDataFolder(blocked.string());
    EXPECT_THROW(CameraRoll::Save(photo, "lost.png"), std::runtime_error);
    Engine::Paths::SetDataFolder(data);
    EXPECT_FALSE(std::filesystem::exists(Home / "Pictures" / "Pudlet" / "lost.png"));

    // No gallery to hand it to: nothing is written at all.
    class NoGallery final : public Engine::Bridge {
    public:
        std::string LocaleIdentifier() override { return "en-US"; }
        std::vector<std::string> PreferredLanguages() override { return {"en"}; }
        int64_t AvailableBytes() override { return 1; }
        int64_t TotalBytes() override { return 1; }
        // Does nothing and never throws, so the BridgeError expected below cannot come from this
        // call.
        void SaveImage(const std::string&, const std::string&, const std::string&) override {}
        void MoveToBackground() override {}
    };
    Engine::Bridge::Set(std::make_shared<NoGallery>());
    EXPECT_THROW(CameraRoll::Save(photo, "unseen.png"), Engine::BridgeError);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data) / "unseen.png"));
    // Back to the default bridge before the last case; otherwise the missing gallery could be what
    // makes that Save throw.
    Engine::Bridge::Set(nullptr);

    // A picture that cannot be encoded is not saved as an empty file.
    EXPECT_THROW(CameraRoll::Save(Engine::Texture2D(), "empty.png"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data) / "empty.png"));
}

// The badge the app ships, stamped for real: the card spans exactly 296.96 pixels, 51.2 in from the right.
TEST_F(PhotoTest, TheShippedLogoLandsInTheLowerRightCorner) {
    std::string error;
    ASSERT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    Presets::CameraRollPhotoPreset preset;
    ASSERT_TRUE(preset.LogoMesh());
    ASSERT_TRUE(preset.LogoMaterial());
    // The sky fills the whole 64 unit view. At 1024 pixels a unit is 16 pixels, so the sample at
    // (500, 900) lies near (31, 56) in the scene, clear of the ball and of the badge.
    AddQuad("Sky", {32, 32, 0}, 64, Color32{214, 236, 240, 255}, Opaque());
    AddQuad("Ball", {24, 24, 0}, 20, Color32{242, 112, 91, 255}, Opaque());
    std::shared_ptr<Engine::Texture2D> photo;
    Photo->TakePhoto(
        1024, 1024,
        [&preset](const std::shared_ptr<Engine::RenderTexture>& target, Engine::Node& camera) {
            preset.OnPostRender(target, camera);
        },
        [&photo](std::shared_ptr<Engine::Texture2D> taken) { photo = std::move(taken); });
    Frame();
    ASSERT_TRUE(photo);
    CameraRoll::Save(*photo, "badge.png");
    Engine::Bytes png = ReadBytes(Home / "Pictures" / "Pudlet" / "badge.png");
    Engine::Texture2D image;
    ASSERT_TRUE(image.LoadImage(png));
    Color32 sky = image.GetPixel(500, 900);
    // Half the card's height above its lower edge: the scale is 296.96 / 300 pixels per unit, so
    // 100 units are about 99 pixels and the row is 150.
    int middle = static_cast<int>(51.2f + 296.96f * 100 / 300);  // the card is 300 by 200 units
    // The card runs from 675.84 to 972.8, and the samples stand about four pixels or more to
    // either side of those edges. Inside, only a difference from the sky is asked for, so the
    // badge's exact colours are not fixed here.
    EXPECT_EQ(image.GetPixel(672, middle), sky);
    EXPECT_NE(image.GetPixel(680, middle), sky);
    EXPECT_NE(image.GetPixel(968, middle), sky);
    EXPECT_EQ(image.GetPixel(976, middle), sky);
    EXPECT_EQ(image.GetPixel(824, 46), sky);
    EXPECT_NE(image.GetPixel(824, 60), sky);
}
