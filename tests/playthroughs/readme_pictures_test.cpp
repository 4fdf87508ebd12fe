// The README's pictures, one a scene, taken from the running app on the road through every scene. Run by hand: it
// writes them into the folder PUDLET_PICTURE_FOLDER names, to be looked at and copied into docs/pictures/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/core/log.h"
#include "playthroughs/whole_road.h"

using ShellPlay::App;

namespace {

/// How long random fingers play in a scene before its picture, in frames: long enough for things to have been
/// picked up, carried and put down, and then a moment for them to settle.
constexpr int PLAY_FRAMES = 900;
constexpr int SETTLE_FRAMES = 90;
constexpr uint32_t SEED = 2;  // PUDLET_PICTURE_SEED asks for other moments

// The title and the menu are taken as they open, as every finger there chooses something and leaves; the hub as it
// opens too, with the entrances of the kitchen in sight.
const std::set<std::string> UNPLAYED = {"Title", "Menu", "World"};

}  // namespace

TEST(ReadmePictures, DISABLED_OneOfEachScene) {
    std::filesystem::path folder;
    ShellPlay::FolderNamedBy("PUDLET_PICTURE_FOLDER", folder);
    if (HasFatalFailure())
        return;
    const char* seed = std::getenv("PUDLET_PICTURE_SEED");
    App app(ShellPlay::Seeded(seed ? static_cast<uint32_t>(std::atoi(seed)) : SEED));
    ASSERT_TRUE(app.Reach("Title"));
    auto shoot = [&](const std::string& scene) {
        if (!UNPLAYED.contains(scene)) {
            {
                ShellPlay::StayInTheScene stay;
                app.Driver->Monkey(PLAY_FRAMES);
            }
            app.Frames(SETTLE_FRAMES);
        }
        std::string name = scene == "World" ? "hub" : scene;
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        app.Run("shot " + (folder / (name + ".png")).string());
    };
    ShellPlay::WalkEveryScene(app, shoot);
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}
