// Damaged files on the disk, and an app killed while writing: the next start plays on, or shows the error scene.
// Nothing crashes, throws or hangs on the way, and no photo already saved is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "animation/photo/camera_roll.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/storage/paths.h"
#include "platform/storage/preferences.h"
#include "shell_fixture.h"
#include "support/child_process.h"
#include "support/loopback_server.h"

namespace fs = std::filesystem;
using ShellPlay::HostTheContent;

namespace {

constexpr int ROAD_FRAMES = 1800;  // from launch to the content or the error scene, at most
constexpr std::chrono::seconds ROAD_SECONDS{60};

enum class Damage { Truncate, FlipBytes, Empty };

const char* DamageName(Damage damage) {
    switch (damage) {
        case Damage::Truncate:
            return "Truncated";
        case Damage::FlipBytes:
            return "Flipped";
        case Damage::Empty:
            return "Emptied";
    }
    return "";
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Cuts the file in half, flips a byte in every 64th of it (headers, indexes and payloads alike), or empties it.
void Spoil(const fs::path& path, Damage damage) {
    std::string bytes = ReadFile(path);
    switch (damage) {
        case Damage::Truncate:
            bytes.resize(bytes.size() / 2);
            break;
        case Damage::FlipBytes:
            for (size_t at = 0; at < bytes.size(); at += std::max<size_t>(bytes.size() / 64, 1))
                bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
            break;
        case Damage::Empty:
            bytes.clear();
            break;
    }
    WriteFile(path, bytes);
}

/// The shipped bundles in a folder of their own, and a data folder beside them, both removed afterwards.
struct Disk {
    ShellPlay::ShippedCopy Shipped;
    fs::path Resources = Shipped.Folder;
    fs::path Root = fs::temp_directory_path() / ("pudlet-bad-files-" + std::to_string(::getpid()));
    fs::path Data = Root / "data";

    Disk() { fs::create_directories(Data); }
    ~Disk() { fs::remove_all(Root); }
};

/// Starts the app on the data folder, presses start on the title, and says where it got to: "content" (its menu),
/// the error scene, the scene it was stuck in, or why it would not start.
std::string StartAndPressStart(const fs::path& data, const std::string& settings = {},
                               const std::function<void()>& opened = {}) {
    Drive::Options options;
    options.App.DataFolder = data.string();
    options.App.SettingsFile = settings;
    std::string error;
    std::unique_ptr<Drive::Driver> driver = Drive::Driver::Open(options, error);
    if (!driver)
        return "refused: " + error;
    if (opened)
        opened();
    std::ostringstream out;
    Drive::Result result = driver->Run(Drive::Script::Parse("until Title 1200\nwait 30\ntap StartButton\n"), out);
    if (!result.Failure.empty())
        return "stuck: " + result.Failure;
    // At least that many frames, and as long as a download may take in real time on a busy machine.
    auto deadline = std::chrono::steady_clock::now() + ROAD_SECONDS;
    for (int i = 0; i < ROAD_FRAMES || std::chrono::steady_clock::now() < deadline; ++i) {
        const std::string& scene = Engine::World::Get().ActiveScene().Name();
        auto* project = KavoApp::Project::ProjectNavigator::ExistingInstance();
        if (project && project->IsReady() && scene == "Menu")
            return "content";
        if (project && project->IsReady() && scene == "NavigateToError")
            return scene;
        driver->Step();
    }
    return "stuck in " + Engine::World::Get().ActiveScene().Name();
}

/// A bundle host on loopback that serves the shipped resources, slowly while Slow is set.
class BundleHost {
public:
    explicit BundleHost(std::string bundle) : m_Bundle(std::move(bundle)) {
        m_Server.Routes().Get(
            "/pudlet/v1/pudlet_resources", [this](const httplib::Request&, httplib::Response& response) {
                response.set_content_provider(m_Bundle.size(), "application/octet-stream",
                                              [this](size_t offset, size_t, httplib::DataSink& sink) {
                                                  size_t chunk = std::min<size_t>(m_Bundle.size() - offset, 1 << 16);
                                                  if (Slow)
                                                      std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                                  Sent = offset + chunk;
                                                  return sink.write(m_Bundle.data() + offset, chunk);
                                              });
            });
        m_Server.Start();
    }
    ~BundleHost() { m_Server.Stop(); }  // before the bundle its handler reads goes
    std::string Url() const { return m_Server.Url(); }
    size_t Size() const { return m_Bundle.size(); }

    std::atomic<bool> Slow{true};
    std::atomic<size_t> Sent{0};

private:
    std::string m_Bundle;
    Testing::LoopbackServer m_Server;
};

struct BundleCase {
    const char* File;
    Damage Kind;
};

std::string BundleCaseName(const testing::TestParamInfo<BundleCase>& info) {
    std::string name = info.param.File;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return DamageName(info.param.Kind) + name;
}

class DamagedBundle : public testing::TestWithParam<BundleCase> {};

}  // namespace

TEST_P(DamagedBundle, TheAppPlaysOnOrShowsTheErrorScene) {
    Disk disk;
    Spoil(disk.Resources / GetParam().File, GetParam().Kind);
    std::string reached = StartAndPressStart(disk.Data);
    if (std::string(GetParam().File) == "resources.bundle" && reached.starts_with("refused: ")) {
        // Without its own built-in resources the app has no error scene to show; it stops, naming the file.
        EXPECT_NE(reached.find("resources.bundle"), std::string::npos) << reached;
    } else {
        EXPECT_TRUE(reached == "content" || reached == "NavigateToError") << reached;
    }
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EachShippedFile, DamagedBundle,
    testing::Values(BundleCase{"resources.bundle", Damage::Truncate}, BundleCase{"resources.bundle", Damage::FlipBytes},
                    BundleCase{"resources.bundle", Damage::Empty}, BundleCase{"pudlet_resources", Damage::Truncate},
                    BundleCase{"pudlet_resources", Damage::FlipBytes}, BundleCase{"pudlet_resources", Damage::Empty},
                    BundleCase{"pudlet_scenes", Damage::Truncate}, BundleCase{"pudlet_scenes", Damage::FlipBytes},
                    BundleCase{"pudlet_scenes", Damage::Empty}),
    BundleCaseName);

TEST(DamagedPreferences, EachDamageStartsOnTheDefaultsAndSetsTheFileAside) {
    const std::string good = R"({"ints": {"World.Lamp": 1}, "floats": {"Volume": 0.5}, "strings": {"Name": "Wubbin"}})"
                             "\n";
    for (Damage damage : {Damage::Truncate, Damage::FlipBytes, Damage::Empty}) {
        SCOPED_TRACE(DamageName(damage));
        std::string result = Testing::RunInChild([&] {
            Disk disk;
            fs::path preferences = disk.Data / Engine::Preferences::FILE_NAME;
            WriteFile(preferences, good);
            Spoil(preferences, damage);
            std::string reached = StartAndPressStart(disk.Data);
            bool setAside = false;
            for (const auto& item : fs::directory_iterator(disk.Data))
                setAside = setAside || item.path().filename().string().starts_with("preferences.json.corrupt-");
            return reached + (setAside ? " set aside" : " kept") +
                   (Engine::Log::ExceptionCount() == 0 ? "" : " with exceptions");
        });
        EXPECT_EQ(result, "content set aside");
    }
}

TEST(DamagedPreferences, AKillDuringASaveLeavesTheLastGoodFile) {
    Disk disk;
    // A child saves over and over until it is killed, most likely inside a save.
    pid_t child = ::fork();
    if (child == 0) {
        Engine::Paths::SetDataFolder(disk.Data.string());
        for (int i = 0;; ++i) {
            Engine::Preferences::SetInt("Count", i);
            Engine::Preferences::SetString("Padding", std::string(static_cast<size_t>(i % 4096), 'x'));
            Engine::Preferences::Save();
        }
    }
    // The kill comes only once a later save than the first has landed: a loaded machine may start the child slowly.
    fs::path preferences = disk.Data / Engine::Preferences::FILE_NAME;
    auto pastTheFirstSave = [&] {
        std::string text = ReadFile(preferences);
        return !text.empty() && text.find("\"Count\": 0") == std::string::npos;
    };
    for (int i = 0; i < 20000 && !pastTheFirstSave(); ++i)
        ::usleep(1000);
    ::usleep(20000);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    EXPECT_EQ(StartAndPressStart(disk.Data), "content");
    EXPECT_GT(Engine::Preferences::GetInt("Count", -1), 0);  // the last complete save, not the defaults
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
}

namespace {

/// The shipped bundles with the content's resources served by a bundle host on loopback, and settings naming it.
struct HostedDisk : Disk {
    BundleHost Host{ReadFile(Resources / "pudlet_resources")};
    fs::path Settings = Root / "settings.json";

    HostedDisk() { WriteFile(Settings, R"({"hosts": {"bundles": ")" + Host.Url() + R"("}})"); }
    std::string Start() { return StartAndPressStart(Data, Settings.string(), HostTheContent); }
};

// A child forked while the bundle host's threads serve may, under the address sanitizer, wait forever on a lock one
// of those threads held at the fork; the app's own start is whole in that child only with the plain allocator.
#ifdef __SANITIZE_ADDRESS__
constexpr bool FORKS_BESIDE_THE_HOST = false;
#else
constexpr bool FORKS_BESIDE_THE_HOST = true;
#endif

/// Every file of the download cache whose path holds the given part ("/.downloading/" for partial downloads, the
/// bundle extension for finished ones).
std::vector<fs::path> CacheFiles(const fs::path& data, const std::string& part) {
    std::vector<fs::path> found;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(data / "cache", error); it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file() && it->path().string().find(part) != std::string::npos)
            found.push_back(it->path());
    return found;
}

/// Bytes of a partial download on disk, over all of them.
uintmax_t PartialBytes(const fs::path& data) {
    uintmax_t bytes = 0;
    std::error_code error;
    for (const fs::path& file : CacheFiles(data, "/.downloading/"))
        bytes += fs::file_size(file, error);
    return bytes;
}

/// Starts the app in a child and kills it partway through the slow download: once a megabyte of it lies on disk,
/// or half of it has been sent, whichever comes first. A sanitized build on a loaded machine takes minutes to reach
/// the title and ask for the download at all.
void KillPartwayThroughTheDownload(HostedDisk& disk) {
    constexpr uintmax_t PARTWAY_BYTES = 1 << 20;
    pid_t child = ::fork();
    if (child == 0) {
        disk.Start();
        ::_exit(0);
    }
    auto partway = [&] { return disk.Host.Sent >= disk.Host.Size() / 2 || PartialBytes(disk.Data) >= PARTWAY_BYTES; };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (!partway() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    bool reached = partway();
    bool cut = disk.Host.Sent < disk.Host.Size();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(reached) << "the download never got partway before the deadline";
    ASSERT_TRUE(cut) << "the download ended before the kill";
    disk.Host.Slow = false;
}

}  // namespace

TEST(DamagedDownload, AKillDuringADownloadIsFollowedByAWholeOne) {
    if (!FORKS_BESIDE_THE_HOST)
        GTEST_SKIP() << "a child forked beside the host's threads can hang under the address sanitizer";
    HostedDisk disk;
    KillPartwayThroughTheDownload(disk);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(disk.Start(), "content");
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}

// Each start runs in a child of its own: one process opens the app once.
TEST(DamagedCache, ADamagedDownloadedBundleIsFetchedAgain) {
    if (!FORKS_BESIDE_THE_HOST)
        GTEST_SKIP() << "a child forked beside the host's threads can hang under the address sanitizer";
    for (Damage damage : {Damage::Truncate, Damage::FlipBytes, Damage::Empty}) {
        SCOPED_TRACE(DamageName(damage));
        HostedDisk disk;
        disk.Host.Slow = false;
        ASSERT_EQ(Testing::RunInChild([&] { return disk.Start(); }), "content");
        std::vector<fs::path> cached = CacheFiles(disk.Data, ".bundle");
        ASSERT_EQ(cached.size(), 1u);
        Spoil(cached.front(), damage);
        EXPECT_EQ(Testing::RunInChild(
                      [&] { return disk.Start() + (Engine::Log::ExceptionCount() == 0 ? "" : " with exceptions"); }),
                  "content");
    }
}

TEST(DamagedCache, ADamagedPartialDownloadEndsInAWholeOne) {
    if (!FORKS_BESIDE_THE_HOST)
        GTEST_SKIP() << "a child forked beside the host's threads can hang under the address sanitizer";
    HostedDisk disk;
    KillPartwayThroughTheDownload(disk);
    if (HasFatalFailure())
        return;
    std::vector<fs::path> partial = CacheFiles(disk.Data, "/.downloading/");
    ASSERT_FALSE(partial.empty()) << "the cut download left nothing to continue";
    for (const fs::path& file : partial)
        Spoil(file, Damage::FlipBytes);

    // The continued download cannot match its digest: that start may end in the error scene, but the one after
    // it must not meet the same damage again.
    std::string first = Testing::RunInChild([&] { return disk.Start(); });
    EXPECT_TRUE(first == "content" || first == "NavigateToError") << first;
    EXPECT_EQ(disk.Start(), "content");
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}

namespace {

constexpr int PHOTO_SIDE = 2048;  // a large photo, so that each save takes long enough for a kill to land inside it

bool IsWholePng(const std::string& bytes) {
    static const std::string SIGNATURE = "\x89PNG\r\n\x1a\n";
    static const std::string END = std::string("IEND\xae\x42\x60\x82", 8);
    return bytes.size() > SIGNATURE.size() + END.size() && bytes.starts_with(SIGNATURE) && bytes.ends_with(END);
}

}  // namespace

// A photo saved again and again, into the data folder and from there into the pictures album, until a kill lands
// in the middle of a save, as soon as the data folder's copy of the second photo is in place and the album's is
// being written: the photos already saved are all whole in both places, and the one cut off is whole or not there.
TEST(PhotoSave, AKillInTheMiddleOfASaveLeavesEveryPhotoWhole) {
    Disk disk;
    fs::path home = disk.Root / "home";
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    fs::path album = home / "Pictures" / "Pudlet";
    pid_t child = ::fork();
    if (child == 0) {
        Engine::Paths::SetDataFolder(disk.Data.string());
        Engine::Texture2D photo(PHOTO_SIDE, PHOTO_SIDE);
        std::vector<Engine::Color32> noise(static_cast<size_t>(PHOTO_SIDE) * PHOTO_SIDE);
        uint32_t state = 12345;
        for (Engine::Color32& pixel : noise) {
            state = state * 1664525u + 1013904223u;
            pixel = {static_cast<uint8_t>(state >> 24), static_cast<uint8_t>(state >> 16),
                     static_cast<uint8_t>(state >> 8), 255};
        }
        photo.SetPixels(std::move(noise));
        for (int i = 0;; ++i)
            KavoPhoto::CameraRoll::Save(photo, "photo-" + std::to_string(i) + ".png");
    }
    for (int i = 0; i < 600000 && !fs::exists(disk.Data / "photo-1.png"); ++i)
        ::usleep(100);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // Compared as sizes and a flag, so that a failure does not print megabytes of picture.
    auto same = [](const fs::path& one, const fs::path& other) {
        std::string a = ReadFile(one), b = ReadFile(other);
        return testing::AssertionResult(a == b)
               << one << " holds " << a.size() << " bytes, " << other << " " << b.size();
    };
    EXPECT_TRUE(IsWholePng(ReadFile(disk.Data / "photo-0.png")));
    EXPECT_TRUE(same(album / "photo-0.png", disk.Data / "photo-0.png")) << "the first photo in the album is not whole";
    EXPECT_TRUE(IsWholePng(ReadFile(disk.Data / "photo-1.png")));
    if (fs::exists(album / "photo-1.png")) {
        EXPECT_TRUE(same(album / "photo-1.png", disk.Data / "photo-1.png")) << "half a photo in the album";
    }
    for (const auto& item : fs::directory_iterator(album)) {
        EXPECT_TRUE(item.path().filename().string().starts_with(".") || IsWholePng(ReadFile(item.path())))
            << item.path();
    }
}
