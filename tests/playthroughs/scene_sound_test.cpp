// A minute of each scene's sound, recorded as a child hears it on the road through every scene, for
// scripts/sound_report.sh to measure. Run by hand: it writes WAV files into the folder PUDLET_SOUND_FOLDER names.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "playthroughs/whole_road.h"

using ShellPlay::App;

namespace {

constexpr int QUIET_FRAMES = 300;  // the scene's own sound, its music and whatever it plays unasked, first
constexpr int PLAY_FRAMES = 3300;  // then random fingers, to a minute in all
constexpr uint32_t SEED = 3;

/// Records the scene for a minute into FOLDER/SCENE.wav: quiet first, then played with unless told not to.
void Record(App& app, const std::filesystem::path& folder, const std::string& scene, bool play) {
    ASSERT_EQ(app.Scene(), scene);
    auto stay = std::make_unique<ShellPlay::StayInTheScene>();
    std::string error;
    ASSERT_TRUE(Engine::Audio::StartCapture((folder / (scene + ".wav")).string(), &error)) << error;
    app.Frames(QUIET_FRAMES);
    if (play)
        app.Driver->Monkey(PLAY_FRAMES);
    else
        app.Frames(PLAY_FRAMES);
    Engine::Audio::StopCapture();
    EXPECT_EQ(app.Scene(), scene) << "the fingers left the scene during its recording";
    stay.reset();
    app.Frames(ShellPlay::SETTLE_FRAMES);
}

}  // namespace

TEST(SceneSound, DISABLED_AMinuteOfEachSceneIsRecorded) {
    std::filesystem::path folder;
    ShellPlay::FolderNamedBy("PUDLET_SOUND_FOLDER", folder);
    if (HasFatalFailure())
        return;
    App app(ShellPlay::Seeded(SEED));
    ASSERT_TRUE(app.Reach("Title"));
    app.Frames(ShellPlay::SETTLE_FRAMES);
    Record(app, folder, "Title", true);
    app.Run("tap StartButton");
    ASSERT_TRUE(app.Reach("Menu"));
    Record(app, folder, "Menu", false);  // every touch there chooses a baby and leaves
    app.Run("tap Tazzle");
    ASSERT_TRUE(app.Reach("World"));
    app.Frames(ShellPlay::SETTLE_FRAMES);
    Record(app, folder, "World", true);
    for (const std::string& activity : ShellPlay::ACTIVITIES) {
        ShellPlay::EnterActivity(app, activity);
        if (HasFatalFailure())
            return;
        Record(app, folder, activity, true);
        ShellPlay::PressHome(app);
        ASSERT_TRUE(app.Reach("World"));
        app.Frames(ShellPlay::SETTLE_FRAMES);
    }
    ShellPlay::PressHome(app);
    ASSERT_TRUE(app.Reach("Title"));
    ShellPlay::EnterTheYard(app);
    if (HasFatalFailure())
        return;
    app.Frames(ShellPlay::SETTLE_FRAMES);
    Record(app, folder, "Yard", true);
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}
