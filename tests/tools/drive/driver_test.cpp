/*
 * Runs short command scripts through a driver opened on the fixture scene, then checks the result
 * it returns, the touches the box noted, the tree it printed and the picture or sound file it
 * wrote. Each test opens its own driver, save the seed test, which opens one in a child process
 * for each hash. Frames are counted exactly where the script fixes them, while positions get a
 * tolerance because the box jiggles.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/device/date_time.h"
#include "platform/input/input.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "support/child_process.h"
#include "tools/drive/drive_fixture.h"

using namespace DriveTesting;

namespace {

// The process id keeps test processes that run side by side from writing the same file; the name
// keeps the files of one process apart.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("pudlet-drive-test-" + std::to_string(::getpid()) + "-" + name);
}

// The state hash after a monkey on the fixture, in a process of its own.
std::string HashAfterMonkey(uint32_t seed) {
    // A fresh process for each run means that two hashes can differ only through what the seed
    // changes, not through engine state or touch counts left by an earlier run.
    return Testing::RunInChild([seed] {
        Drive::Options options;
        options.Seed = seed;
        std::unique_ptr<Drive::Driver> driver = OpenOnFixture(options);
        Drive::Result result = RunScript(*driver, "monkey 600\ntap Box\n");
        // The failure travels back as text in place of the hash, with a prefix that the caller
        // looks for.
        return result.Ok() ? std::to_string(result.StateHash) : std::string("failed: ") + result.Failure;
    });
}

}  // namespace

TEST(DriverTest, EveryCommandRunsOnTheFixtureScene) {
    std::unique_ptr<Drive::Driver> driver = OpenOnFixture();
    std::filesystem::path shot = TempPath("every.png");
    std::string printed;
    int framesBefore = driver->Summary().Frames;  // those that loaded the scene
    // Comment and blank lines are there to be skipped. Three touches begin in this script, the
    // tap, finger 3 and finger 4, and the toy counts all three wherever they land.
    Drive::Result result = RunScript(*driver,
                                     "# every command once\n"
                                     "until Fixture 10\n"
                                     "\n"
                                     "wait 5\n"
                                     "tap Box\n"
                                     "down 3 100,100\n"
                                     "move 3 Box 4\n"
                                     "up 3\n"
                                     "down 4 10,10\n"
                                     "cancel 4\n"
                                     "back\n"
                                     "pause\n"
                                     "wait 30\n"
                                     "resume\n"
                                     "shot " +
                                         shot.string() +
                                         "\n"
                                         "tree\n",
                                     &printed);
    ASSERT_TRUE(result.Ok()) << result.Failure;
    EXPECT_EQ(result.Scene, "Fixture");
    EXPECT_NE(std::find(result.ScenesVisited.begin(), result.ScenesVisited.end(), "Fixture"),
              result.ScenesVisited.end());
    EXPECT_GT(result.Nodes, 1u);
    EXPECT_GE(result.DrawCallsMax, 1);  // counted also on frames that draw nothing
    EXPECT_GT(result.LogicMsMax, 0);
    EXPECT_TRUE(std::filesystem::exists(shot));

    // The tap and the first finger began on the box; the paused frames ran nothing.
    EXPECT_GE(Notes().Began, 3);
    // The whole output is parsed as one JSON value, so "tree" has to be the only command here that
    // prints.
    nlohmann::json tree = nlohmann::json::parse(printed);
    // The fixture's two nodes, whatever the app's own persistent services add beside them.
    auto named = [&tree](const char* name) {
        // Searches the top level of the tree only, and gives a null value when no node has the
        // name.
        for (const nlohmann::json& node : tree["nodes"])
            if (node["name"] == name)
                return node;
        return nlohmann::json();
    };
    const nlohmann::json box = named("Box");
    ASSERT_FALSE(box.is_null());
    // The box's centre is at (696, 384). Eight pixels are an eighth of a unit, or more than twelve
    // of the largest jiggle steps all in one direction.
    EXPECT_NEAR(box["screen"][0].get<float>(), BOX_ON_SCREEN.x, 8.0f);
    EXPECT_NEAR(box["screen"][1].get<float>(), BOX_ON_SCREEN.y, 8.0f);
    // The scene names only the first two components; the renderer is the one that the toy added as
    // it woke.
    EXPECT_EQ(box["components"], nlohmann::json({"DriveTesting.Toy", "Engine.BoxCollider2D", "Engine.MeshRenderer"}));
    EXPECT_EQ(named("Camera")["components"], nlohmann::json({"Engine.Camera"}));

    // until 1 + wait 5 + tap 2 + down, move 4, up + down, cancel + back 2 + shot 1; the app in the background runs
    // no frames.
    EXPECT_EQ(result.Frames - framesBefore, 1 + 5 + 2 + 6 + 2 + 2 + 1);
    std::filesystem::remove(shot);

    // The monkey's frames in the background count towards its length, and it lifts its fingers at the end.
    framesBefore = result.Frames;
    result = RunScript(*driver, "monkey 300\nwait 2\n");
    EXPECT_TRUE(result.Ok()) << result.Failure;
    // An upper bound of 303, not an equality: frames that the monkey spends in the background use
    // up its length but are missing from Frames.
    EXPECT_LE(result.Frames - framesBefore, 300 + 1 + 2);
    EXPECT_EQ(Engine::Input::TouchCount(), 0);
    EXPECT_GT(Notes().Began, 10);
}

TEST(DriverTest, ATapLandsOnTheNodeItNames) {
    std::unique_ptr<Drive::Driver> driver = OpenOnFixture();
    ASSERT_TRUE(RunScript(*driver, "tap Box\n").Ok());
    // A tap takes two frames but begins in one of them, so it is counted once.
    EXPECT_EQ(Notes().Began, 1);
    EXPECT_NEAR(Notes().LastBegan.x, BOX_ON_SCREEN.x, 8.0f);
    EXPECT_NEAR(Notes().LastBegan.y, BOX_ON_SCREEN.y, 8.0f);
}

TEST(DriverTest, BadLinesFailNamingTheLine) {
    std::unique_ptr<Drive::Driver> driver = OpenOnFixture();
    struct Case {
        const char* Script;
        const char* Says;
    };
    const Case cases[] = {
        // Lines that are wrong as written fail before any frame runs.
        {"wait 1\nfrobnicate\n", "line 2: unknown command \"frobnicate\""},
        {"# a comment\n\nwait x\n", "line 3: expected a whole number of frames"},
        {"wait -1\n", "line 1: expected a whole number of frames"},
        {"tap\n", "line 1: expected \"tap AT\""},
        {"down 2 1,1 4\n", "line 1: expected \"down FINGER AT\""},
        {"down 1001 1,1\n", "line 1: expected a finger from 0 to 1000"},
        {"move 1 1,1 0\n", "line 1: expected a whole number of frames from 1"},
        {"shot picture.jpg\n", "line 1: expected a file name ending in .png"},
        {"monkey 0\n", "line 1: expected a whole number of frames from 1"},
        {"back now\n", "line 1: expected \"back\""},
        // Lines that fail as they run.
        {"wait 1\nup 3\n", "line 2: finger 3 is not down"},
        {"down 1 5,5\ndown 1 6,6\n", "line 2: finger 1 is down already"},
        {"wait 1\ntap Nowhere\n", "line 2: no active node Nowhere"},
        {"until Elsewhere 5\n", "line 1: scene Elsewhere was not reached within 5 frames (the active one is Fixture)"},
        {"resume\n", "line 1: the app is not in the background"},
        {"pause\npause\n", "line 2: the app is in the background already"},
    };
    for (const Case& test : cases) {
        Drive::Result result = RunScript(*driver, test.Script);
        EXPECT_FALSE(result.Ok()) << test.Script;
        // Only the start of the message is compared, so it may go on after the text given in the
        // table.
        EXPECT_TRUE(result.Failure.starts_with(test.Says)) << test.Script << " said " << result.Failure;
        RunScript(*driver, "resume\nup 1\n");  // leaves the next case a clean start
    }
}

TEST(DriverTest, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
    std::string first = HashAfterMonkey(7);
    ASSERT_FALSE(first.empty());
    // Two runs that failed in the same way would compare equal below, so a failure is ruled out
    // first.
    ASSERT_FALSE(first.starts_with("failed")) << first;
    EXPECT_EQ(HashAfterMonkey(7), first);
    EXPECT_NE(HashAfterMonkey(8), first);
}

TEST(DriverTest, TheCalendarCountsTheSimulatedFramesFromOneFixedMorning) {
    std::unique_ptr<Drive::Driver> driver = OpenOnFixture();
    Engine::DateTime start = Engine::Dates::LocalNow();
    ASSERT_TRUE(RunScript(*driver, "wait 60\n").Ok());
    // Sixty frames at 60 a second are 1000 ms, however long the machine takes over them; the
    // millisecond of tolerance is for rounding to whole milliseconds.
    int64_t elapsed = Engine::Dates::LocalNow().ToUnixMilliseconds() - start.ToUnixMilliseconds();
    EXPECT_NEAR(static_cast<double>(elapsed), 1000.0, 1.0);
    EXPECT_EQ(Engine::Dates::UtcNow().Year, 2026);
    EXPECT_EQ(Engine::Dates::UtcNow().Month, 6);
}

TEST(DriverTest, AShotIsAPictureOfWhatTheSceneDrew) {
    Drive::Options options;
    // The camera shows ten units from bottom to top, so a height of 200 gives 20 pixels a unit and
    // puts the box's centre at (160 + 2 * 20, 100 + 20) = (200, 120).
    options.App.Width = 320;
    options.App.Height = 200;
    std::unique_ptr<Drive::Driver> driver = OpenOnFixture(options);
    std::filesystem::path shot = TempPath("shot.png");
    ASSERT_TRUE(RunScript(*driver, "wait 2\nshot " + shot.string() + "\n").Ok());
    std::ifstream file(shot, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Engine::Texture2D image;
    ASSERT_TRUE(image.LoadImage(bytes));
    EXPECT_EQ(image.Width(), 320);
    EXPECT_EQ(image.Height(), 200);
    // 20 pixels a unit: the box covers 20 pixels around (200, 120); elsewhere is the camera's mist.
    const Engine::Color32 coral{0xF2, 0x70, 0x5B, 0xFF};
    const Engine::Color32 mist{0xD6, 0xEC, 0xF0, 0xFF};
    EXPECT_EQ(image.GetPixel(200, 120), coral);
    // The box spans 190 to 210 by 110 to 130, so this point is 3 pixels in from a corner. One
    // jiggle step is at most 0.2 pixels at this scale, which leaves room for the few frames that
    // have run.
    EXPECT_EQ(image.GetPixel(193, 113), coral);
    EXPECT_EQ(image.GetPixel(10, 10), mist);
    EXPECT_EQ(image.GetPixel(200, 80), mist);  // below the box: the picture is not upside down
    EXPECT_EQ(image.GetPixel(200, 140), mist);
    // After a failed check the picture stays on disk, to be looked at.
    if (!::testing::Test::HasFailure())
        std::filesystem::remove(shot);
}

TEST(DriverTest, TheWavLastsAsLongAsTheRun) {
    Drive::Options options;
    std::filesystem::path wav = TempPath("run.wav");
    options.Wav = wav.string();
    std::unique_ptr<Drive::Driver> driver = OpenOnFixture(options);
    Drive::Result result = RunScript(*driver, "wait 100\npause\nwait 50\nresume\nmonkey 80\n");
    ASSERT_TRUE(result.Ok()) << result.Failure;
    // The driver goes before the file is opened, so that nothing is still writing to it when its
    // length is read.
    driver.reset();
    // Zeroed because libsndfile wants the format field to be 0 when it opens a file for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(wav.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    sf_close(file);
    double seconds = static_cast<double>(info.frames) / info.samplerate;
    // The 50 paused frames add neither to Frames nor to the sound, so the two lengths agree to
    // within one frame.
    EXPECT_NEAR(seconds, result.Frames / 60.0, 1.0 / 60.0);
    EXPECT_GT(result.Frames, 100 + 20);  // the monkey may spend part of its 80 in the background
    std::filesystem::remove(wav);
}
