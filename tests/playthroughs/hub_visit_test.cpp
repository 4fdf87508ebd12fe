// What the hub remembers across a visit to an activity, and forgets when the child leaves it for the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "foundation/layout/artboard.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "playthroughs/entrances.h"
#include "playthroughs/shell_fixture.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/world/baby_photo.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/world_baby.h"
#include "pudlet/world/world_music.h"
#include "pudlet/world/world_state.h"
#include "shell/home_button.h"

using Pudlet::BabyPuppet::BabyName;
using Pudlet::World::WorldBaby;

namespace {

constexpr Engine::Color32 LEFT_COLOUR{230, 40, 40, 255};
constexpr Engine::Color32 RIGHT_COLOUR{40, 60, 230, 255};

Engine::Node* HubNode(const std::string& path) {
    return Engine::World::Get().ActiveScene().Roots().front()->Find(path);
}

/// Sends the hero beside a node and keeps the camera on it.
void GoTo(ShellPlay::App& app, float x) {
    WorldBaby* hero = WorldBaby::Hero();
    hero->SetPosition({x, hero->FloorY(), hero->Position().z});
    Pudlet::World::CameraController::Current()->SnapToHero();
    app.Frames(2);
}

Engine::Vector2 Pixel(const Engine::Vector3& world) {
    Engine::Vector3 point = Pudlet::World::CameraController::Current()->GetCamera()->WorldToScreenPoint(world);
    return {point.x, point.y};
}

/// Two taps a second apart on the scene's home button, once it shows.
void GoHome(ShellPlay::App& app) {
    auto* button = app.Find<KavoApp::HomeButton>();
    ASSERT_NE(button, nullptr);
    for (int i = 0; i < 300 && button->State != KavoApp::HomeButton::States::Showing; ++i)
        app.Frames(1);
    ASSERT_EQ(button->State, KavoApp::HomeButton::States::Showing);
    Engine::Vector2 at = ShellPlay::App::OnScreen(*button->Home(), button->Artboard()->GetCamera());
    app.Tap(at);
    app.Frames(58);
    app.Tap(at);
}

/// A square picture, red on the left half and blue on the right, as the dress-up's camera would hand over.
std::shared_ptr<Engine::Texture2D> TwoToneSnapshot(int side) {
    auto photo = std::make_shared<Engine::Texture2D>(side, side);
    std::vector<Engine::Color32> pixels;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels.push_back(x < side / 2 ? LEFT_COLOUR : RIGHT_COLOUR);
    photo->SetPixels(std::move(pixels));
    photo->Apply();
    return photo;
}

/// The window as drawn now.
std::unique_ptr<Engine::Texture2D> Screen(ShellPlay::App& app) {
    auto path = std::filesystem::temp_directory_path() / ("pudlet-hub-visit-" + std::to_string(::getpid()) + ".png");
    EXPECT_EQ(app.Driver->Shot(path.string()), "");
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    auto image = std::make_unique<Engine::Texture2D>();
    EXPECT_TRUE(image->LoadImage(bytes));
    return image;
}

bool Near(Engine::Color32 a, Engine::Color32 b) {
    return std::abs(a.r - b.r) < 24 && std::abs(a.g - b.g) < 24 && std::abs(a.b - b.b) < 24;
}

}  // namespace

TEST(HubVisit, TheLampAndAPhotoOutlastAnActivityAndGoWhenTheChildLeavesTheHub) {
    ShellPlay::App app;
    app.OpenContent();
    app.Frames(60);
    app.Run("tap Tazzle");
    ASSERT_TRUE(app.Reach("World"));
    app.Frames(10);

    // Switch the playroom lamp on.
    Engine::Node* lamp = HubNode("Strip/Props/Playroom Lamp");
    ASSERT_NE(lamp, nullptr);
    GoTo(app, lamp->Position().x + 2.5f);
    app.Tap(Pixel(HubNode("Strip/Props/Playroom Lamp")->Position() + Engine::Vector3(0, 1.3f, 0)));
    EXPECT_TRUE(HubNode("Strip/Props/Playroom Lamp/On")->ActiveSelf());
    EXPECT_FALSE(HubNode("Strip/Props/Playroom Lamp/Off")->ActiveSelf());

    // Into the dress-up room by its entrance; there a photo of the baby is handed to the hub.
    Engine::Node* dress = HubNode("Strip/Entrances/Dress/Entrance");
    ASSERT_NE(dress, nullptr);
    GoTo(app, dress->Position().x + 1.0f);  // where the entrance puts the hero, with the camera on it
    std::map<BabyName, float> places;
    for (WorldBaby* baby : WorldBaby::All())
        places[baby->GetBabyName()] = baby->Position().x;
    ShellPlay::EnterActivity(app, "Dress");
    BabyName active = Pudlet::Activity::ActivityBabyChooser::ActiveBaby();
    EXPECT_EQ(active, BabyName::Tazzle);
    std::shared_ptr<Engine::Texture2D> photo = TwoToneSnapshot(256);
    Pudlet::World::BabyPhoto::SetPhoto(active, photo);
    GoHome(app);
    ASSERT_TRUE(app.Reach("World"));
    app.Frames(5);

    // The lamp is still lit, everyone is where they were, and Tazzle's frame shows the photo, whole.
    EXPECT_TRUE(HubNode("Strip/Props/Playroom Lamp/On")->ActiveSelf());
    EXPECT_FALSE(HubNode("Strip/Props/Playroom Lamp/Off")->ActiveSelf());
    for (WorldBaby* baby : WorldBaby::All())
        EXPECT_NEAR(baby->Position().x, places[baby->GetBabyName()], 1.0f) << baby->GetNode().Name();
    Engine::Node* frame = HubNode("Strip/Props/Photo Tazzle");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(HubNode("Strip/Props/Photo Tazzle/Photo")->ActiveSelf());
    EXPECT_FALSE(HubNode("Strip/Props/Photo Tazzle/Picture")->ActiveSelf());
    EXPECT_TRUE(HubNode("Strip/Props/Photo Wubbin/Picture")->ActiveSelf());
    GoTo(app, frame->Position().x + 1.0f);
    Engine::Node* card = HubNode("Strip/Props/Photo Tazzle/Photo");
    Engine::Bounds bounds = card->GetComponent<Engine::Renderer>()->WorldBounds();
    auto screen = Screen(app);
    Engine::Vector3 quarter(bounds.Size().x * 0.25f, 0, 0);
    Engine::Vector2 left = Pixel(bounds.Center - quarter);
    Engine::Vector2 right = Pixel(bounds.Center + quarter);
    Engine::Color32 seenLeft = screen->GetPixel(static_cast<int>(left.x), static_cast<int>(left.y));
    Engine::Color32 seenRight = screen->GetPixel(static_cast<int>(right.x), static_cast<int>(right.y));
    EXPECT_TRUE(Near(seenLeft, LEFT_COLOUR)) << int(seenLeft.r) << "," << int(seenLeft.g) << "," << int(seenLeft.b);
    EXPECT_TRUE(Near(seenRight, RIGHT_COLOUR))
        << int(seenRight.r) << "," << int(seenRight.g) << "," << int(seenRight.b);

    // Home twice from the hub: the title plays none of the hub's music, and the hub's memory is gone.
    GoHome(app);
    ASSERT_TRUE(app.Reach("Title"));
    app.Frames(30);
    EXPECT_EQ(Pudlet::World::WorldMusic::Existing(), nullptr);
    EXPECT_EQ(app.Find<Pudlet::World::WorldMusic>(), nullptr);
    EXPECT_EQ(app.Find<Pudlet::World::WorldState>(), nullptr);  // what the hub kept went with the playset

    // Back in: the lamp is off, the frames show their pictures, and the babies start from the scene's places.
    app.Run("tap StartButton");
    ASSERT_TRUE(app.Reach("Menu"));
    app.Frames(60);
    app.Run("tap Tazzle");
    ASSERT_TRUE(app.Reach("World"));
    EXPECT_FALSE(HubNode("Strip/Props/Playroom Lamp/On")->ActiveSelf());
    EXPECT_TRUE(HubNode("Strip/Props/Playroom Lamp/Off")->ActiveSelf());
    EXPECT_FALSE(HubNode("Strip/Props/Photo Tazzle/Photo")->ActiveSelf());
    EXPECT_TRUE(HubNode("Strip/Props/Photo Tazzle/Picture")->ActiveSelf());
    EXPECT_EQ(Pudlet::World::BabyPhoto::GetPhoto(BabyName::Tazzle), nullptr);
    const std::vector<float> authored{8.5f, 27.0f, 48.0f, 61.5f};
    for (WorldBaby* baby : WorldBaby::All()) {
        bool authoredPlace = false;
        for (float x : authored)
            authoredPlace = authoredPlace || std::abs(baby->Position().x - x) < 0.5f;
        EXPECT_TRUE(authoredPlace) << baby->GetNode().Name() << " at " << baby->Position().x;
    }
}
