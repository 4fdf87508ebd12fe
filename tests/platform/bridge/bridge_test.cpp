/*
 * Calls the desktop bridge by class, method and field names, as well as directly, and checks the
 * locale, disk space and photo saving behind it. Values travel as BridgeValue and are unpacked
 * with BridgeAs, which throws on the wrong type. The current bridge, the environment variables and
 * the data folder are shared by the whole process, so a test sets up what it depends on, and the
 * one that replaces the bridge puts it back at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/bridge/bridge.h"
#include "platform/bridge/desktop_bridge.h"
#include "platform/core/data.h"
#include "platform/device/device.h"
#include "platform/storage/paths.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Empties a folder named after the running test and points the home, config and data paths at it,
// so nothing touches the user's own files. It must be called from inside a test, since there is no
// current test info outside one. The variables stay set afterwards.
fs::path FreshHome() {
    fs::path home = fs::temp_directory_path() /
                    ("pudlet-bridge-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(home);
    fs::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    Paths::SetDataFolder((home / "data").string());
    return home;
}

}  // namespace

TEST(Bridge, TheDesktopAnswersTheLocaleByClassAndMethodName) {
    // LC_ALL and LC_MESSAGES take precedence over LANG, so values from the machine running the
    // test would hide the one set below.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    setenv("LANG", "de_DE.UTF-8", 1);
    BridgeValue json =
        Bridge::Get().CallStatic("com.kavokavo.KavoLocalization.Localization", "_KavoLocalization_currentLocaleJson");
    std::optional<Data> record = Data::ParseJson(BridgeAs<std::string>(json, "locale"));
    ASSERT_TRUE(record);
    // From de_DE.UTF-8 the encoding is dropped and the underscore becomes a hyphen.
    EXPECT_EQ(record->Get("localeIdentifier").AsString(), "de-DE");
    ASSERT_EQ(record->Get("preferredLanguageIdentifiers").Size(), 1u);
    EXPECT_EQ(record->Get("preferredLanguageIdentifiers")[0].AsString(), "de-DE");
}

TEST(Bridge, DiskSpaceIsRealThroughEitherDoor) {
    FreshHome();
    const BridgeValue external[] = {false};
    int64_t available = BridgeAs<int64_t>(
        Bridge::Get().CallStatic("com.kavokavo.kavoutils.DiskUtil", "_GetAvailableBytes", external), "bytes");
    int64_t total = BridgeAs<int64_t>(
        Bridge::Get().CallStatic("com.kavokavo.kavoutils.DiskUtil", "_GetTotalBytes", external), "bytes");
    EXPECT_GT(available, 0);
    EXPECT_LE(available, total);
    // Only the total is compared between the two ways in; the free space can change from one call
    // to the next.
    EXPECT_EQ(total, Bridge::Get().TotalBytes());
}

TEST(Bridge, PhotosGoToThePicturesFolderAndNamesCannotEscapeIt) {
    fs::path home = FreshHome();
    fs::path png = home / "photo.png";
    // The temporary stream closes at the end of this statement, so the picture is complete before
    // it is saved.
    std::ofstream(png) << "png bytes";
    BridgeValue gallery = Bridge::Get().CallStatic("com.kavokavo.savescreenshot.SaveScreenshot", "instance");
    BridgeValue activity = Bridge::Get().GetStatic(Bridge::PLAYER_CLASS, "currentActivity");
    // The order is the file name, the path of the source picture and the activity.
    const BridgeValue args[] = {std::string("2026-12-24-180000.000.png"), png.string(), activity};
    BridgeAs<std::shared_ptr<BridgeObject>>(gallery, "gallery")->Call("SaveImage", args);
    fs::path saved = home / "Pictures" / DesktopBridge::PHOTO_ALBUM / "2026-12-24-180000.000.png";
    ASSERT_TRUE(fs::exists(saved));

    // The names try a parent folder, an absolute path, the parent itself, nothing at all and a
    // backslash. Each must throw rather than be trimmed to something usable.
    for (const char* name : {"../escape.png", "/tmp/escape.png", "..", "", "a\\b.png"})
        EXPECT_THROW(Bridge::Get().SaveImage(name, png.string(), "Album"), BridgeError) << name;
    // The album is part of the target path as well, so it is held to the same rule as the name.
    EXPECT_THROW(Bridge::Get().SaveImage("x.png", png.string(), "../.."), BridgeError);
    EXPECT_THROW(Bridge::Get().SaveImage("x.png", (home / "missing.png").string(), "Album"), BridgeError);
    EXPECT_FALSE(fs::exists(home / "escape.png"));
}

TEST(Bridge, UnknownNamesFailLoudlyAndTestsPutTheirOwnBehind) {
    EXPECT_THROW(Bridge::Get().CallStatic("com.example.Missing", "call"), BridgeError);
    EXPECT_THROW(Bridge::Get().CallStatic("com.kavokavo.kavoutils.DiskUtil", "_Missing"), BridgeError);
    EXPECT_THROW(Bridge::Get().GetStatic(Bridge::PLAYER_CLASS, "missingField"), BridgeError);
    // A number is not turned into text: asking for the wrong type is an error like an unknown
    // name.
    EXPECT_THROW(BridgeAs<std::string>(BridgeValue(int64_t{1}), "a number"), BridgeError);

    // A static class still gives a temporary instance to call through.
    auto temporary = Bridge::Get().New("com.kavokavo.kavoutils.DiskUtil");
    ASSERT_TRUE(temporary);
    EXPECT_EQ(temporary->ClassName(), "com.kavokavo.kavoutils.DiskUtil");

    // Overrides only what the test watches; everything else still comes from the desktop bridge.
    struct RecordingBridge : DesktopBridge {
        std::vector<std::string> Calls;
        std::string LocaleIdentifier() override { return "fr-CA"; }
        void MoveToBackground() override { Calls.push_back("background"); }
    };
    auto stand_in = std::make_shared<RecordingBridge>();
    // The lambda captures the pointer by reference, since a copy stored inside the bridge would
    // make it own itself and never be freed. The local variable must therefore outlive the calls
    // made through the bridge.
    stand_in->DefineClass("com.example.Share").StaticMethods["share"] = [&](BridgeArgs args) -> BridgeValue {
        stand_in->Calls.push_back("share " + BridgeAs<std::string>(args[0], "text"));
        return true;
    };
    Bridge::Set(stand_in);
    const BridgeValue text[] = {std::string("hello")};
    EXPECT_EQ(BridgeAs<bool>(Bridge::Get().CallStatic("com.example.Share", "share", text), "ok"), true);
    auto activity = BridgeAs<std::shared_ptr<BridgeObject>>(
        Bridge::Get().GetStatic(Bridge::PLAYER_CLASS, "currentActivity"), "activity");
    // The call by name ends in the overridden MoveToBackground, which is what adds "background" to
    // the list.
    activity->Call("moveTaskToBack", text);
    EXPECT_EQ(stand_in->Calls, (std::vector<std::string>{"share hello", "background"}));
    std::string json = BridgeAs<std::string>(
        Bridge::Get().CallStatic("com.kavokavo.KavoLocalization.Localization", "_KavoLocalization_currentLocaleJson"),
        "locale");
    // The locale JSON is built from the overridden LocaleIdentifier, so replacing that one method
    // changes the answer given by name.
    EXPECT_NE(json.find("fr-CA"), std::string::npos);
    // Without this, later tests in the same process would still talk to the recording bridge. Get
    // keeps working after it, with a bridge that does not know the class defined above.
    Bridge::Set(nullptr);
    EXPECT_FALSE(Bridge::Get().HasClass("com.example.Share"));
}
