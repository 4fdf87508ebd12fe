// Damaged files on the disk, and an app killed while writing: the next start plays on, or shows the error scene.
// Nothing crashes, throws or hangs on the way.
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

#include "platform/core/log.h"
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

TEST(DamagedDownload, AKillDuringADownloadIsFollowedByAWholeOne) {
    Disk disk;
    BundleHost host(ReadFile(disk.Resources / "pudlet_resources"));
    fs::path settings = disk.Root / "settings.json";
    WriteFile(settings, R"({"hosts": {"bundles": ")" + host.Url() + R"("}})");
    pid_t child = ::fork();
    if (child == 0) {
        StartAndPressStart(disk.Data, settings.string(), HostTheContent);
        ::_exit(0);
    }
    for (int i = 0; i < 20000 && host.Sent < host.Size() / 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_LT(host.Sent, host.Size()) << "the download ended before the kill";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    host.Slow = false;
    EXPECT_EQ(StartAndPressStart(disk.Data, settings.string(), HostTheContent), "content");
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}
