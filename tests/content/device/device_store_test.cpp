/*
 * Checks the hashing helpers, the disk space rule and the encrypted Android store, with a bridge
 * double answering in place of the utilities plug-in. The fixture gives each test an empty temp
 * folder, cleared Preferences and a fresh Device. Values set through a handler go to Preferences,
 * and a later save writes them to a file under Device::Folder. Tests therefore wipe Preferences,
 * or damage the file, to find out which of the two a second handler reads from. Time moves only
 * when a test runs frames, which is how timed saves are reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "content/device/android_services.h"
#include "content/device/android_storage.h"
#include "content/device/hashing.h"
#include "content/resources/content_test_fixtures.h"
#include "foundation/data/date_time_util.h"
#include "platform/bridge/bridge.h"
#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/storage/paths.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

using namespace KavoUtils;
namespace fs = std::filesystem;

namespace {

/// A device whose utilities plug-in answers as the test says, counting the calls.
class Device final : public ContentTests::TestBridge {
public:
    // The callbacks capture this and read the fields when called, so a test can change an answer
    // after the bridge is installed. The Device must stay at one address, which holding it by
    // shared_ptr ensures.
    Device() {
        DefineClass(PLAYER_CLASS).StaticFields["currentActivity"] = []() -> Engine::BridgeValue {
            return std::make_shared<Engine::BridgeObject>("Activity");
        };
        auto& permissions = DefineClass(AndroidPermissionUtil::PLUGIN_CLASS).StaticMethods;
        permissions["_IsPermissionGranted"] = [this](Engine::BridgeArgs args) -> Engine::BridgeValue {
            ++Calls;
            const auto& name = std::get<std::string>(args[1]);
            // Only the read permission follows ReadGranted; other names are granted, so a test can
            // refuse reading alone.
            return name == AndroidStorageHandler::READ_EXTERNAL_STORAGE_PERMISSION ? ReadGranted : true;
        };
        permissions["_HasAskedForPermission"] = [](Engine::BridgeArgs) -> Engine::BridgeValue { return true; };
        auto& storage = DefineClass(AndroidExternalStorageUtil::PLUGIN_CLASS).StaticMethods;
        storage["_IsExternalStorageReadAndWritable"] = [this](Engine::BridgeArgs) -> Engine::BridgeValue {
            ++Calls;
            return true;
        };
        storage["_GetExternalPublicDirectory"] = [this](Engine::BridgeArgs) -> Engine::BridgeValue { return Folder; };
        auto& disk = DefineClass(AndroidDiskUtil::PLUGIN_CLASS).StaticMethods;
        disk["_GetAvailableBytes"] = [this](Engine::BridgeArgs) -> Engine::BridgeValue { return Available; };
        disk["_GetTotalBytes"] = [this](Engine::BridgeArgs) -> Engine::BridgeValue {
            // A negative total stands for a query that fails. TotalBytes() below returns the same
            // number without throwing.
            if (Total < 0)
                throw Engine::BridgeError("no answer");
            return Total;
        };
    }
    int64_t AvailableBytes() override { return Available; }
    int64_t TotalBytes() override { return Total; }

    bool ReadGranted = true;
    // Counts permission and mount checks only. The folder, disk and asked-before queries leave it
    // alone, so tests can expect an exact number.
    int Calls = 0;
    int64_t Available = 0;
    int64_t Total = 0;
    std::string Folder;
};

constexpr const char* PASSWORD = "pw-0123456789-abcdefghij-KLMNOPQRST-!@#$";  // 40 characters, set as a setting
// Neither string holds a single quote; the hashing test puts both between single quotes in a shell
// command.
constexpr const char* SALT = "salt-9876543210-zyxwvutsrq-PONMLKJIHG-%&";

struct DeviceStore : ::testing::Test {
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder, and
        // the removal below clears what an earlier run with the same id left.
        folder = fs::temp_directory_path() / ("pudlet-store-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        Engine::Paths::SetDataFolder((folder / "data").string());
        Engine::Preferences::DeleteAll();
        Engine::Settings::SetKey(AndroidStorage::PASSWORD_SETTING, PASSWORD);
        Engine::Settings::SetKey(AndroidStorage::SALT_SETTING, SALT);
        device = std::make_shared<Device>();
        device->Folder = (folder / "external").string();
        Engine::Bridge::Set(device);
    }
    void TearDown() override { fs::remove_all(folder); }
    // The path is fixed and only the key varies. A second Handler() therefore acts as a restarted
    // app on the same file, and one with another password as a stranger to it.
    AndroidStorageHandler Handler(const std::string& password = PASSWORD) {
        return AndroidStorageHandler("KavoJolo/test/data/backup.dat", AESHasher::GetHashKey(password, SALT));
    }
    // Steps of 0.1 s added up in float may give one frame more or less than expected, so callers
    // stay half a second clear of the three-second save interval.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f)
            Engine::World::Get().Frame(0.1f);
    }
    fs::path folder;
    std::shared_ptr<Device> device;
};

// Returns what the command printed, without trailing line ends. A failed start or a silent command
// both give an empty string and the exit status is dropped, so callers test for emptiness.
std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

}  // namespace

TEST(DeviceHashing, DigestAndCipherMatchTheStandardTools) {
    EXPECT_EQ(MD5Hash::Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    auto key = AESHasher::GetHashKey(PASSWORD, SALT);
    ASSERT_EQ(key.size(), 16u);
    const std::string plain = R"({"createdAt":"2020-01-01 01:01:01Z","version":1.0,"data":"{}"})";
    std::string cipher = AESHasher::Encrypt(key, plain);
    auto back = AESHasher::Decrypt(key, cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->substr(0, plain.size()), plain);
    EXPECT_EQ(back->size() % 16, 0u);  // the zero padding stays
    EXPECT_FALSE(AESHasher::Decrypt(key, std::string("not base64!")));

    // The checks above have already run here; only the comparison with openssl is skipped.
    if (Shell("command -v openssl").empty())
        GTEST_SKIP() << "no openssl command";
    std::string hex = Engine::Crypto::ToHex(key);
    // The text has 62 characters and 62 % 16 is 14, so two zeros bring it to 64. The outer % 16
    // keeps a text that already fills its blocks from gaining 16 more.
    std::string padded = plain + std::string((16 - plain.size() % 16) % 16, '\0');
    fs::path input = fs::temp_directory_path() / ("pudlet-plain-" + std::to_string(::getpid()));
    // The temporary stream closes at the end of this statement, so the file is complete before
    // openssl reads it.
    std::ofstream(input, std::ios::binary) << padded;
    // With -nopad openssl takes the zero-filled input as it is; otherwise it would add a padding
    // block of its own and the texts would differ.
    std::string expected = Shell("openssl enc -aes-128-cbc -nopad -K " + hex + " -iv " + hex + " -in " +
                                 input.string() + " | openssl base64 -A");
    fs::remove(input);
    EXPECT_EQ(cipher, expected);
    std::string derived = Shell(std::string("openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:'") + PASSWORD +
                                "' -kdfopt salt:'" + SALT + "' -kdfopt iter:1000 PBKDF2 2>/dev/null | tr -d ':'");
    // An openssl without the kdf command prints nothing here, its complaint having gone to
    // /dev/null, and the key comparison is then left out. The tool prints capital hex digits,
    // hence the lower-casing.
    if (!derived.empty()) {
        std::transform(derived.begin(), derived.end(), derived.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(Engine::Crypto::ToHex(key), derived.substr(0, 32));
    }
}

TEST_F(DeviceStore, LowDiskSpaceDividesFirstAndAnUnknownTotalIsNotLow) {
    // The threshold is a tenth of the total, 1000 / 10 = 100, and reaching it counts as low: 100
    // is low, 101 is not.
    device->Total = 1000;
    device->Available = 100;
    EXPECT_EQ(AndroidDiskUtil::LowDiskSpaceThreshold(false), 100);
    EXPECT_TRUE(AndroidDiskUtil::IsAvailableDiskSpaceLow(false));
    device->Available = 101;
    EXPECT_FALSE(AndroidDiskUtil::IsAvailableDiskSpaceLow(false));
    device->Total = -1;  // the query fails
    // Zero bytes free would be low against any known total, so the result below shows that the
    // unknown total decides.
    device->Available = 0;
    EXPECT_EQ(AndroidDiskUtil::TotalBytes(true), AndroidDiskUtil::UNKNOWN_BYTES);
    EXPECT_FALSE(AndroidDiskUtil::IsAvailableDiskSpaceLow(true));
    device->Total = std::numeric_limits<int64_t>::max() - 1;  // a tenfold would overflow
    EXPECT_EQ(AndroidDiskUtil::LowDiskSpaceThreshold(true), (std::numeric_limits<int64_t>::max() - 1) / 10);
    EXPECT_TRUE(AndroidDiskUtil::IsAvailableDiskSpaceLow(true));
}

TEST_F(DeviceStore, WithoutReadPermissionItWorksFromThePreferencesAlone) {
    device->ReadGranted = false;
    AndroidStorageHandler store = Handler();
    EXPECT_FALSE(store.IsSupported());
    EXPECT_EQ(device->Calls, 1);  // write permission and mount state not asked
    store.SetStringInStore("name", "Wubbin");
    EXPECT_EQ(store.ReadStringFromStore("name"), "Wubbin");
    // No save was requested by hand, so the value must have gone into Preferences when it was set
    // for the second handler to find it.
    Engine::Preferences::Reload();
    AndroidStorageHandler restarted = Handler();
    EXPECT_EQ(restarted.ReadStringFromStore("name"), "Wubbin");
    // Without permission even a write must not create the external folder.
    EXPECT_FALSE(fs::exists(folder / "external"));
}

TEST_F(DeviceStore, ValuesReachTheFileAndOutliveThePreferences) {
    {
        AndroidStorageHandler store = Handler();
        ASSERT_TRUE(store.IsSupported());
        store.SetStringInStore("name", "Tazzle");
        store.WriteDoubleToStore("weight", 48957.587);
        store.WriteIntToStore("naps", 3);
        store.WriteBoolToStore("asleep", true);
        // The seventh part does not show in the text compared below, which ends at whole seconds.
        store.WriteDateTimeToStore("born", Engine::DateTime{2020, 1, 1, 1, 1, 1, 1});
        // Text that is no number: read as an int further down it gives the caller's default, 7,
        // just as a missing key gives 9.
        store.SetStringInStore("bad", "abc");
        EXPECT_TRUE(store.IsSaveRequested());
        store.SaveIfRequested();
        EXPECT_FALSE(store.IsSaveRequested());
        EXPECT_TRUE(fs::exists(store.FilePath()));
        EXPECT_FALSE(fs::exists(store.FilePath() + ".tmp"));
    }
    // With Preferences wiped, the file is the only place the values below can come from.
    Engine::Preferences::DeleteAll();
    AndroidStorageHandler restarted = Handler();
    EXPECT_EQ(restarted.ReadStringFromStore("name"), "Tazzle");
    EXPECT_EQ(restarted.ReadDoubleFromStore("weight", 0), 48957.587);
    EXPECT_EQ(restarted.ReadIntFromStore("naps", 0), 3);
    EXPECT_TRUE(restarted.ReadBoolFromStore("asleep", false));
    EXPECT_EQ(DateTimeUtil::ToString(restarted.ReadDateTimeFromStore("born", {})), "2020-01-01 01:01:01Z");
    EXPECT_EQ(restarted.ReadIntFromStore("bad", 7), 7);
    EXPECT_EQ(restarted.ReadDateTimeFromStore("bad", Engine::DateTime{}), DateTimeUtil::MIN_DATE_TIME);
    EXPECT_EQ(restarted.ReadIntFromStore("missing", 9), 9);

    // Another password reads nothing from the file, and fills from the preferences as keys are read.
    Engine::Preferences::SetString("name", "from preferences");
    AndroidStorageHandler stranger = Handler("another-password");
    EXPECT_EQ(stranger.ReadStringFromStore("name"), "from preferences");
    // "naps" is in the file but no longer in Preferences, so nullopt shows that nothing was taken
    // from a file written under another key.
    EXPECT_EQ(stranger.ReadStringFromStore("naps"), std::nullopt);
}

TEST_F(DeviceStore, ADamagedFileReadsAsEmptyAndIsWrittenAfresh) {
    std::string path;
    std::string good;
    {
        AndroidStorageHandler store = Handler();
        store.SetStringInStore("name", "Pomrik");
        store.SaveIfRequested();
        path = store.FilePath();
        std::ifstream in(path, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Keeps the damaged places apart and inside the data: with 9 bytes they would be 0, 4 and 8.
    ASSERT_GT(good.size(), 8u);
    // Cut in half, a flipped byte at the start, the middle and the end, and nothing at all.
    std::string flippedStart = good, flippedMiddle = good, flippedEnd = good;
    // XOR with a non-zero value is sure to change the byte.
    flippedStart[0] ^= 0x5a;
    flippedMiddle[good.size() / 2] ^= 0x5a;
    flippedEnd[good.size() - 1] ^= 0x5a;
    for (const std::string& damaged :
         {good.substr(0, good.size() / 2), flippedStart, flippedMiddle, flippedEnd, std::string()}) {
        // Otherwise the name would be found in Preferences and hide what the damaged file yields.
        Engine::Preferences::DeleteAll();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
        AndroidStorageHandler restarted = Handler();
        const std::optional<std::string> name = restarted.ReadStringFromStore("name");
        // One flipped byte may leave the name readable, so the original value is accepted as well
        // as none; only a different text fails.
        EXPECT_TRUE(!name || *name == "Pomrik") << "a damaged file must not yield a wrong value";
        restarted.SetStringInStore("name", "Flinny");
        restarted.SaveIfRequested();
        // Cleared again, so "Flinny" can only come from the rewritten file.
        Engine::Preferences::DeleteAll();
        EXPECT_EQ(Handler().ReadStringFromStore("name"), "Flinny");
    }
}

TEST_F(DeviceStore, DeletingAKeyHeldOnlyInThePreferences) {
    AndroidStorageHandler store = Handler();
    // Set behind the store's back, so both the lookup and the delete have to reach into
    // Preferences. The second delete finds nothing and returns false.
    Engine::Preferences::SetString("old", "1");
    EXPECT_TRUE(store.StoreContainsKey("old"));
    EXPECT_TRUE(store.DeleteStringFromStore("old"));
    EXPECT_FALSE(Engine::Preferences::Has("old"));
    EXPECT_FALSE(store.DeleteStringFromStore("old"));
}

TEST_F(DeviceStore, AFailedSaveIsDroppedUntilTheNextWrite) {
    AndroidStorageHandler store = Handler();
    ASSERT_TRUE(store.IsSupported());
    // A file where the store's folder should be: the write fails.
    fs::create_directories(folder / "external" / "KavoJolo" / "test");
    // The store's path needs "data" to be a folder, so a plain file of that name blocks the save.
    std::ofstream(folder / "external" / "KavoJolo" / "test" / "data") << "in the way";
    store.SetStringInStore("name", "Pomrik");
    Seconds(3.5f);
    // The request is cleared although nothing was written, so the failure is not retried at every
    // interval.
    EXPECT_FALSE(store.IsSaveRequested());
    // With the obstacle gone, neither another interval nor a pause writes the file, because no
    // request is pending. The value itself is still held in Preferences.
    fs::remove(folder / "external" / "KavoJolo" / "test" / "data");
    Seconds(3.5f);
    Engine::World::Get().Pause(true);
    EXPECT_FALSE(fs::exists(store.FilePath()));
    EXPECT_EQ(Engine::Preferences::GetString("name"), "Pomrik");
    Engine::World::Get().Pause(false);
    // A new write raises a new request, and this time the save succeeds.
    store.SetStringInStore("age", "2");
    Seconds(3.5f);
    EXPECT_TRUE(fs::exists(store.FilePath()));
}

TEST_F(DeviceStore, SavesGatherIntoOneWriteEveryThreeSeconds) {
    AndroidStorageHandler store = Handler();
    ASSERT_TRUE(store.IsSupported());
    store.SetStringInStore("a", "1");
    store.SetStringInStore("b", "2");
    // 2.5 s is short of the interval, and the further 1.0 s makes 3.5 s, which is past it.
    Seconds(2.5f);
    EXPECT_FALSE(fs::exists(store.FilePath()));
    Seconds(1.0f);
    EXPECT_TRUE(fs::exists(store.FilePath()));
}

// The store's self-check in a scene: the first run on a device fails, the next one passes.
TEST_F(DeviceStore, PlaythroughTheSelfCheckFailsOnceThenPasses) {
    // Installed before the component exists, so none of its messages are missed.
    auto log = ContentTests::LogCapture::Install();
    Engine::Node::Create("Check").AddComponent<TestAndroidStorage>();
    Engine::World::Get().Frame(1.0f / 60);
    EXPECT_GE(log->Count(Engine::LogType::Log, "Android Storage: Permissions given"), 1);
    EXPECT_GE(log->Count(Engine::LogType::Log, "ANDROIDSTORAGETEST Storage test passed: False"), 1);
    // Nothing is reset between the two nodes: this check passes on what the first one left in the
    // store.
    Engine::Node::Create("Again").AddComponent<TestAndroidStorage>();
    Engine::World::Get().Frame(1.0f / 60);
    EXPECT_GE(log->Count(Engine::LogType::Log, "ANDROIDSTORAGETEST Storage passes deletedKeyTest: True"), 1);
    EXPECT_GE(log->Count(Engine::LogType::Log, "ANDROIDSTORAGETEST Storage test passed: True"), 1);
}
