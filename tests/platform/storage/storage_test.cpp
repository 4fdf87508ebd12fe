#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/storage/paths.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A data folder of the test's own, emptied first.
fs::path FreshDataFolder() {
    fs::path folder = fs::temp_directory_path() /
                      ("pudlet-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Paths::SetDataFolder(folder.string());
    Preferences::Reload();
    return folder;
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::vector<fs::path> SetAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path());
    }
    return found;
}

}  // namespace

TEST(Preferences, ValuesKeepTheirKindThroughASaveAndAReload) {
    fs::path folder = FreshDataFolder();
    Preferences::SetInt("launches", 3);
    Preferences::SetFloat("volume", 0.75f);
    Preferences::SetString("locale", "{\"localeIdentifier\": \"de-DE\"}");
    const float floats[] = {0.1f, 1e-7f, 3.4e38f, -2.5f};
    for (float f : floats)
        Preferences::SetFloat("float " + std::to_string(f), f);
    Preferences::SetInt("min", INT32_MIN);
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp"));

    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("launches"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Preferences::GetString("locale"), "{\"localeIdentifier\": \"de-DE\"}");
    EXPECT_FALSE(Preferences::Has("gone"));
    for (float f : floats)
        EXPECT_EQ(Preferences::GetFloat("float " + std::to_string(f)), f);  // to the last bit
    EXPECT_EQ(Preferences::GetInt("min"), INT32_MIN);
    // A key of another kind reads as missing.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(Preferences::GetString("launches", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("missing", 1), 1);

    Preferences::SetInt("launches", 4);  // overwriting keeps one entry
    Preferences::SetString("volume", "loud");
    EXPECT_EQ(Preferences::GetInt("launches"), 4);
    EXPECT_EQ(Preferences::GetString("volume"), "loud");
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::Has("launches"));
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::Has("locale"));
}

TEST(Preferences, ACorruptFileIsSetAsideLoggedAndDefaultsUsed) {
    for (const char* text : {"{\"ints\": {\"a\": 1", "[1, 2]", "{\"ints\": {\"a\": 1.5}}", "{\"ints\": 3}",
                             "{\"strings\": {\"a\": 2}}", "{\"floats\": {\"a\": \"x\"}}", "\x01\xff garbage"}) {
        fs::path folder = FreshDataFolder();
        Write(folder / "preferences.json", text);
        int errors = Log::ErrorCount();
        EXPECT_EQ(Preferences::GetInt("a", 42), 42) << text;
        EXPECT_EQ(Log::ErrorCount(), errors + 1) << text;
        std::vector<fs::path> aside = SetAside(folder);
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_EQ(Read(aside[0]), text);
        // The next save writes a good file and leaves the bad one where it was put.
        Preferences::SetInt("a", 5);
        ASSERT_TRUE(Preferences::Save());
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("a"), 5);
        EXPECT_EQ(SetAside(folder).size(), 1u);
    }
}

TEST(Preferences, AFailedSaveKeepsTheLastGoodFile) {
    fs::path folder = FreshDataFolder();
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    std::string good = Read(folder / "preferences.json");
    fs::create_directory(folder / "preferences.json.tmp");  // the temporary cannot be written
    Preferences::SetInt("a", 2);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Read(folder / "preferences.json"), good);
}

TEST(Paths, DataAndCacheFollowXdgUnlessAFolderIsGiven) {
    Paths::SetDataFolder("");
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    setenv("XDG_CACHE_HOME", "/srv/cache", 1);
    EXPECT_EQ(Paths::PersistentData(), "/srv/data/pudlet");
    EXPECT_EQ(Paths::Cache(), "/srv/cache/pudlet");
    EXPECT_EQ(Paths::Temporary(), "/srv/cache/pudlet/tmp");
    setenv("HOME", "/home/child", 1);
    setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(Paths::PersistentData(), "/home/child/.local/share/pudlet");
    EXPECT_EQ(Paths::Cache(), "/home/child/.cache/pudlet");
    Paths::SetDataFolder("/tmp/play/");
    EXPECT_EQ(Paths::PersistentData(), "/tmp/play");
    EXPECT_EQ(Paths::Cache(), "/tmp/play/cache");
    Paths::SetDataFolder("");
}

TEST(Paths, PicturesComeFromTheUsersFolderList) {
    fs::path config = FreshDataFolder() / "config";
    fs::create_directories(config);
    setenv("HOME", "/home/child", 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    EXPECT_EQ(Paths::Pictures(), "/home/child/Pictures");
    Write(config / "user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(Paths::Pictures(), "/home/child/Bilder");
}

TEST(Paths, ResourcesAreFoundFromTheExecutableNotTheWorkingDirectory) {
    fs::path before = Paths::Resources();
    fs::path elsewhere = fs::temp_directory_path();
    fs::path old = fs::current_path();
    fs::current_path(elsewhere);
    EXPECT_EQ(Paths::Resources(), before);
    fs::current_path(old);
    EXPECT_TRUE(before.is_absolute());
    EXPECT_TRUE(before.filename() == "pudlet" || before.filename() == "data") << before;
}

TEST(Settings, AGoodFileIsReadAndHostsAreEmptyByDefault) {
    Settings::Clear();
    EXPECT_EQ(Settings::Host("analytics"), "");
    std::string error;
    ASSERT_TRUE(Settings::LoadText(
        R"({"hosts": {"analytics": "https://track.example.org", "promo": ""}, "tokens": {"analytics": "t0k"},
            "keys": {"bundles": "k3y"}})",
        "good.json", &error))
        << error;
    EXPECT_EQ(Settings::Host("analytics"), "https://track.example.org");
    EXPECT_EQ(Settings::Host("promo"), "");
    EXPECT_EQ(Settings::Token("analytics"), "t0k");
    EXPECT_EQ(Settings::Key("bundles"), "k3y");
    EXPECT_EQ(Settings::Key("analytics"), "");  // sections do not share names
}

TEST(Settings, ABadFileIsAnErrorThatNamesItAndChangesNothing) {
    struct Case {
        const char* Text;
        const char* Says;
    };
    for (Case c :
         {Case{"{", "not valid JSON"}, Case{"[]", "must hold a JSON object"},
          Case{R"({"host": {}})", "unknown section \"host\""}, Case{R"({"hosts": []})", "\"hosts\" must be an object"},
          Case{R"({"hosts": {"a": "https://a"}, "tokens": {"t": 5}})", "\"tokens.t\" must be a string"},
          Case{R"({"hosts": {"a": "file:///etc/passwd"}})", "\"hosts.a\" must start with http"}}) {
        Settings::Clear();
        std::string error;
        EXPECT_FALSE(Settings::LoadText(c.Text, "/etc/pudlet/bad.json", &error)) << c.Text;
        EXPECT_NE(error.find("/etc/pudlet/bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.Says), std::string::npos) << error;
        EXPECT_EQ(Settings::Host("a"), "") << c.Text;
    }
    std::string error;
    EXPECT_FALSE(Settings::Load("/no/such/settings.json", &error));
    EXPECT_NE(error.find("/no/such/settings.json"), std::string::npos);
}
