/*
 * Runs Preferences, Paths and Settings against real files and environment variables. Preferences
 * and Paths keep process-wide state, so the Preferences tests begin with FreshDataFolder(), which
 * points both at an empty folder. A test then saves values or writes a file by hand, and checks
 * the outcome through the getters, the bytes on disk and the logged errors. The failure cases
 * share one rule: a file that cannot be used yields defaults and an error, and its stored content
 * survives.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/storage/paths.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/child_process.h"
#include "support/log_capture.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A data folder of the test's own, emptied first.
fs::path FreshDataFolder() {
    // Named after the running test, so tests do not meet in one folder.
    fs::path folder = fs::temp_directory_path() /
                      ("pudlet-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an earlier run, or an earlier pass of a loop in the same test, left behind.
    fs::remove_all(folder);
    fs::create_directories(folder);
    Paths::SetDataFolder(folder.string());
    // Has to follow SetDataFolder(). It drops the values held in memory; the file is read at the
    // next access, which is why tests can write preferences.json after this call and still see it
    // loaded.
    Preferences::Reload();
    return folder;
}

// The stream is a temporary, so the file is flushed and closed when the statement ends. Binary
// mode keeps the bytes exactly as given.
void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, with no error.
std::string Read(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// Moves nothing itself: it lists the entries whose names contain the mark that Preferences puts on
// a corrupt file.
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
    // Values that a short decimal form would spoil: one with no exact binary form, a very small
    // one, one near the top of the range and a negative one.
    const float floats[] = {0.1f, 1e-7f, 3.4e38f, -2.5f};
    // The key uses std::to_string, which keeps six decimals, so 1e-7f gets the key "float
    // 0.000000". The four keys still differ.
    for (float f : floats)
        Preferences::SetFloat("float " + std::to_string(f), f);
    Preferences::SetInt("min", INT32_MIN);
    // Set and deleted before the save, so it must not turn up after the reload.
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    ASSERT_TRUE(Preferences::Save());
    // Saving goes through this temporary, and a successful save leaves none behind.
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
    // The key held a float until now. Setting a string replaces that entry, kind included.
    Preferences::SetString("volume", "loud");
    EXPECT_EQ(Preferences::GetInt("launches"), 4);
    EXPECT_EQ(Preferences::GetString("volume"), "loud");
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::Has("launches"));
    // Saved again so that the reload shows the deletion reached the disk and did not just empty
    // the memory.
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::Has("locale"));
}

TEST(Preferences, ACorruptFileIsSetAsideLoggedAndDefaultsUsed) {
    // In turn: cut off text, an array at the top, a fraction among the ints, a section that is no
    // object, a number as a string, a string as a float, and bytes that are not JSON.
    for (const char* text : {"{\"ints\": {\"a\": 1", "[1, 2]", "{\"ints\": {\"a\": 1.5}}", "{\"ints\": 3}",
                             "{\"strings\": {\"a\": 2}}", "{\"floats\": {\"a\": \"x\"}}", "\x01\xff garbage"}) {
        fs::path folder = FreshDataFolder();
        Write(folder / "preferences.json", text);
        int errors = Log::ErrorCount();
        // This first access is what reads the file, so the error count is taken just before it.
        // The first text shows "a" as 1 before it breaks off, yet the default is expected: nothing
        // is kept from a corrupt file.
        EXPECT_EQ(Preferences::GetInt("a", 42), 42) << text;
        EXPECT_EQ(Log::ErrorCount(), errors + 1) << text;
        std::vector<fs::path> aside = SetAside(folder);
        // An ASSERT, because the next line indexes the first entry.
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
    // The old bytes survive because the save must succeed in writing the temporary before it
    // touches the real file.
    EXPECT_EQ(Read(folder / "preferences.json"), good);
}

TEST(Preferences, AFileThatCannotBeReadIsLoggedAndNeverSavedOver) {
    fs::path folder = FreshDataFolder();
    const std::string stored = "{\"ints\": {\"launches\": 41}}";
    Write(folder / "preferences.json", stored);
    fs::permissions(folder / "preferences.json", fs::perms::none);
    // The folder stays writable for everyone, so the child could replace the file. What keeps the
    // content is that Save() refuses after a failed read.
    fs::permissions(folder, fs::perms::all);
    // Permissions do not hold back the superuser: the reading is done by an ordinary user where the tests run as one.
    std::string seen = Testing::RunInChild([] {
        // The group is given up before the user, since a process that is no longer the superuser
        // may not change its group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return std::string("no ordinary user");
        auto capture = Testing::LogCapture::Install();
        // Drops the values in memory, so that the next access reads the file with the child's
        // rights.
        Preferences::Reload();
        int launches = Preferences::GetInt("launches", 0);
        Preferences::SetInt("launches", launches + 1);
        bool saved = Preferences::Save();
        return std::to_string(launches) + " " + std::to_string(saved) + " " +
               std::to_string(capture->Count(LogType::Error, "cannot be read"));
    });
    // The default 0 instead of the stored 41, false from Save(), and one logged error.
    EXPECT_EQ(seen, "0 0 1");
    // Read access is given back first, or the comparison below would find an empty string.
    fs::permissions(folder / "preferences.json", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(folder / "preferences.json"), stored);
    EXPECT_TRUE(SetAside(folder).empty());
}

TEST(Preferences, APipeInTheFilesPlaceNeitherBlocksNorIsReplaced) {
    fs::path folder = FreshDataFolder();
    // Opening a pipe for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(mkfifo((folder / "preferences.json").c_str(), 0600), 0);
    auto capture = Testing::LogCapture::Install();
    alarm(60);  // a read that blocks ends the test rather than hanging it
    EXPECT_EQ(Preferences::GetInt("a", 7), 7);
    Preferences::SetInt("a", 8);
    EXPECT_FALSE(Preferences::Save());
    alarm(0);
    // The capture keeps what it has gathered after it is taken off the log, so the counting can
    // follow.
    Log::SetHandler(nullptr);
    EXPECT_EQ(capture->Count(LogType::Error, "not a regular file"), 1);
    // A save that renamed its temporary over this name would have left a regular file here.
    EXPECT_TRUE(fs::is_fifo(folder / "preferences.json"));
}

TEST(Preferences, ACorruptFileThatCannotBeSetAsideIsNotSaidToBeAndIsKept) {
    fs::path folder = FreshDataFolder();
    Write(folder / "preferences.json", "{\"ints\": ");
    // Folders already hold every name it could be set aside as, so the rename fails.
    auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // The name ends in seconds since the epoch. The loop takes 122 of them, from two seconds back
    // to 119 ahead, so the second in which the file is read is covered even on a slow run.
    for (long long stamp = now.count() - 2; stamp < now.count() + 120; ++stamp) {
        fs::path taken = folder / ("preferences.json.corrupt-" + std::to_string(stamp));
        fs::create_directory(taken);
        Write(taken / "in-the-way", "");
    }
    auto capture = Testing::LogCapture::Install();
    EXPECT_EQ(Preferences::GetInt("a", 3), 3);
    Preferences::SetInt("a", 4);
    // With the corrupt file still in its place, saving would destroy its sole copy, so it must
    // fail.
    EXPECT_FALSE(Preferences::Save());
    Log::SetHandler(nullptr);
    EXPECT_EQ(capture->Count(LogType::Error, "set aside as"), 0);
    EXPECT_EQ(capture->Count(LogType::Error, "cannot be set aside"), 1);
    EXPECT_EQ(Read(folder / "preferences.json"), "{\"ints\": ");
}

TEST(Preferences, AFileOverTheCapIsSetAsideAndNamed) {
    fs::path folder = FreshDataFolder();
    // Valid JSON padded with spaces to 12 bytes over the cap, so size is the one reason to reject
    // it.
    Write(folder / "preferences.json", "{\"ints\": {}}" + std::string(Preferences::MAX_FILE_BYTES, ' '));
    auto capture = Testing::LogCapture::Install();
    EXPECT_EQ(Preferences::GetInt("a", 1), 1);
    Log::SetHandler(nullptr);
    EXPECT_EQ(
        capture->Count(LogType::Error, (folder / "preferences.json").string() + " is corrupt (larger than 16 MB)"), 1);
    EXPECT_EQ(SetAside(folder).size(), 1u);
    fs::remove_all(folder);  // 16 MB
}

TEST(Preferences, ManyKeysAreReadAndSavedInLinearTime) {
    fs::path folder = FreshDataFolder();
    const int count = 80000;  // read one by one into a list, and written by looking each up, this took a minute
    std::string text = "{\"ints\": {";
    // Each key holds its own number, k0 to k79999, so a mixed up lookup shows as a wrong value.
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    Write(folder / "preferences.json", text + "}}");
    // Started after the text is built but before the first access, so parsing is timed and the
    // setup is not.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Preferences::GetInt("k79999"), 79999);
    for (int i = 0; i < count; i += 7)
        EXPECT_EQ(Preferences::GetInt("k" + std::to_string(i)), i);
    Preferences::SetInt("k0", -1);
    Preferences::Delete("k1");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("k0"), -1);
    EXPECT_FALSE(Preferences::Has("k1"));
    // The neighbour of the deleted k1 must still be found under its own value.
    EXPECT_EQ(Preferences::GetInt("k2"), 2);
    // Loose enough for a slow machine, yet well under the minute that quadratic work took.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 20.0);
    fs::remove_all(folder);
}

TEST(Paths, DataAndCacheFollowXdgUnlessAFolderIsGiven) {
    // An empty folder lifts the override that an earlier test may have set, and the XDG rules
    // apply again.
    Paths::SetDataFolder("");
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    setenv("XDG_CACHE_HOME", "/srv/cache", 1);
    EXPECT_EQ(Paths::PersistentData(), "/srv/data/pudlet");
    EXPECT_EQ(Paths::Cache(), "/srv/cache/pudlet");
    EXPECT_EQ(Paths::Temporary(), "/srv/cache/pudlet/tmp");
    setenv("HOME", "/home/child", 1);
    setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    // With the variable gone, the cache falls back to a folder under HOME.
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(Paths::PersistentData(), "/home/child/.local/share/pudlet");
    EXPECT_EQ(Paths::Cache(), "/home/child/.cache/pudlet");
    // The trailing slash is dropped, and the cache moves inside the given folder.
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
    // The list does not exist yet, so the answer is the default under HOME.
    EXPECT_EQ(Paths::Pictures(), "/home/child/Pictures");
    // The second call must see the new file, so the first answer may not be remembered. The
    // comment line is skipped and $HOME is replaced by its value.
    Write(config / "user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(Paths::Pictures(), "/home/child/Bilder");
}

TEST(Paths, ResourcesAreFoundFromTheExecutableNotTheWorkingDirectory) {
    fs::path before = Paths::Resources();
    fs::path elsewhere = fs::temp_directory_path();
    fs::path old = fs::current_path();
    fs::current_path(elsewhere);
    EXPECT_EQ(Paths::Resources(), before);
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    fs::current_path(old);
    EXPECT_TRUE(before.is_absolute());
    EXPECT_TRUE(before.filename() == "pudlet" || before.filename() == "data") << before;
}

TEST(Settings, AGoodFileIsReadAndHostsAreEmptyByDefault) {
    Settings::Clear();
    EXPECT_EQ(Settings::Host("analytics"), "");
    std::string error;
    // An empty host is accepted, and reads the same as one that is not listed.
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
          Case{R"({"hosts": {"a": "file:///etc/passwd"}})", "\"hosts.a\" must start with http"},
          Case{"{\"hosts\": {\"a\": \"https://a.org\\r\\n\"}}", "\"hosts.a\" must not hold spaces, line breaks"},
          Case{R"({"hosts": {"a": "https://a.org /x"}})", "\"hosts.a\" must not hold spaces"},
          Case{R"({"hosts": {"a": "https://a.org\tx"}})", "\"hosts.a\" must not hold spaces"}}) {
        // Clears hosts left by an earlier test or case, so the empty host checked below is the
        // result of this load.
        Settings::Clear();
        std::string error;
        EXPECT_FALSE(Settings::LoadText(c.Text, "/etc/pudlet/bad.json", &error)) << c.Text;
        EXPECT_NE(error.find("/etc/pudlet/bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.Says), std::string::npos) << error;
        // In the tokens case the host itself is well formed and still must not be kept: a file is
        // taken whole or not at all.
        EXPECT_EQ(Settings::Host("a"), "") << c.Text;
    }
    std::string error;
    EXPECT_FALSE(Settings::Load("/no/such/settings.json", &error));
    EXPECT_NE(error.find("/no/such/settings.json"), std::string::npos);
}

TEST(Settings, AHugeDeepOrPipedFileIsAnErrorThatNamesIt) {
    fs::path folder = FreshDataFolder();
    std::string deep;
    for (int i = 0; i < 30000; ++i)
        deep += "{\"hosts\":";
    // The braces balance, so the text is valid JSON and depth is the one thing wrong with it. A
    // parser that recurses without a limit could exhaust the stack here.
    Write(folder / "deep.json", deep + "{}" + std::string(30000, '}'));
    // An empty object and padding, two bytes over the cap.
    Write(folder / "huge.json", "{}" + std::string(Settings::MAX_FILE_BYTES, ' '));
    ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    alarm(60);  // a read that blocks ends the test rather than hanging it
    for (auto [file, says] : {std::pair{"deep.json", "nested deeper than"}, std::pair{"huge.json", "larger than 16 MB"},
                              std::pair{"pipe.json", "cannot be read"}}) {
        std::string error;
        EXPECT_FALSE(Settings::Load((folder / file).string(), &error)) << file;
        EXPECT_NE(error.find((folder / file).string()), std::string::npos) << error;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
    alarm(0);
    fs::remove_all(folder);  // 16 MB
}
