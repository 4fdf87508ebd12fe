/*
 * Renders the sound and music sources under the real asset folder, then checks that a fixed set of
 * character voices and tunes is there. The first test finds its files by walking the tree, so a
 * new source is covered without an edit here. The second names its files, because a walk cannot
 * notice one that is missing. Both read the source tree at run time.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "sound/sound.h"
#include "tools/source_folder.h"

namespace {

// From tests/tools/sound, three parents lead through tests/tools and tests to the root.
const std::filesystem::path ASSETS =
    Testing::SourceFolder(__FILE__).parent_path().parent_path().parent_path() / "assets";

bool IsSource(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    for (const std::string ending : {".sound.yaml", ".music.yaml"}) {
        // The size check comes first, since the unsigned subtraction would wrap on a shorter name.
        // "poked.sound.yaml" has 16 characters, so its last 11 are compared from position 5.
        if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
            return true;
        }
    }
    return false;
}

TEST(SoundContent, EverySourceRendersAndPassesItsChecks) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ASSETS)) {
        if (!IsSource(entry.path())) {
            continue;
        }
        std::string error;
        const Sound::Pcm pcm = Sound::Render(entry.path().string(), &error);
        EXPECT_EQ(error, "");
        EXPECT_GT(pcm.Frames(), 0u) << entry.path();
        ++count;
    }
    // An empty walk would otherwise pass without a single render.
    EXPECT_GT(count, 0);
}

TEST(SoundContent, EveryBabyHasAWholeVoiceAndLoopingMusicIsLongEnough) {
    const char* babies[] = {"wubbin", "tazzle", "pomrik", "flinny"};
    const char* lines[] = {"poked",   "giggling", "surprised", "wanting",   "refusing",    "drinking",
                           "chewing", "crying",   "bored",     "straining", "unimpressed", "wince",
                           "happy",   "content",  "sad",       "sleepy",    "excited"};
    for (const char* baby : babies) {
        const std::filesystem::path folder = ASSETS / "characters" / baby / "voice";
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string(baby) + ".voice.yaml"))) << baby;
        for (const char* line : lines) {
            EXPECT_TRUE(std::filesystem::exists(folder / (std::string(line) + ".sound.yaml"))) << baby << " " << line;
        }
    }
    constexpr double SHORTEST_TUNE = 30.0;  // seconds
    for (const char* tune : {"Builtin/Title/music", "world/music/main", "world/music/outdoor", "world/music/dance"}) {
        std::string error;
        const Sound::Pcm pcm = Sound::Render((ASSETS / (std::string(tune) + ".music.yaml")).string(), &error);
        EXPECT_EQ(error, "");
        EXPECT_TRUE(pcm.loops) << tune;
        EXPECT_GE(pcm.Seconds(), SHORTEST_TUNE) << tune;
    }
}

}  // namespace
