/*
 * Runs the hosted bundle path end to end against a server on the loopback interface. A lookup at
 * /config/hab names a host, the bundle is fetched from there or from the default host, its content
 * is checked, and it enters a cache keyed by name and version hash before it opens. HostedFixture
 * joins the server, the world, the cache folder and a clock, and BundleServer's switches choose
 * which step goes wrong. Settings, cache folder and clock are process-wide, so the fixture sets
 * them before a load starts. Frames drive the loads, while expiry and lookup timeouts follow the
 * still clock.
 */
#include "content/bundles/hosted_asset_bundle_adaptor.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/asset_bundle_map.h"
#include "content/bundles/asset_bundle_reference.h"
#include "content/bundles/hosted_asset_bundle_host_provider.h"
#include "content/bundles/hosted_asset_bundle_prefs.h"
#include "content/bundles/low_disk_space_adaptor.h"
#include "content/resources/content_test_fixtures.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/assets/text_asset.h"
#include "platform/device/date_time.h"
#include "platform/storage/settings.h"
#include "support/loopback_server.h"

using namespace ContentTests;
using namespace KavoCore::AssetBundles;

namespace {

// A well-formed hash that differs from the pond's, used to name a stale version in the cache.
const std::string OLD_HASH = "fedcba9876543210fedcba9876543210";
// The slashes at both ends are deliberate input: joined to a host and a name, the URL must still
// have one slash at each joint.
constexpr const char* BUNDLE_PATH = "/pond/v1/";

// CutShort sends half of the bundle and hangs up, Stall sends no byte at all, and WrongBytes has
// the right length with the wrong content, so each reaches a different check.
enum class Serve { Bundle, NotFound, ServerError, CutShort, WrongBytes, Stall };
enum class Lookup { Host, ServerError, NotJson, NoHost };

/// The configuration service and the bundle host, on 127.0.0.1, with a switch for how the bundle is served.
class BundleServer {
public:
    explicit BundleServer(std::string bundle) : m_Bundle(std::move(bundle)) {
        m_Server.Routes().Get("/config/hab", [this](const httplib::Request&, httplib::Response& res) {
            ++Lookups;
            // Also watches for the server stopping, as a handler that never returned would hold up
            // the shutdown.
            while (StallLookup && !m_Server.Stopping())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            switch (LookupAnswer.load()) {
                case Lookup::Host:
                    // The host given here ends in a slash while the default host setting does not,
                    // so both ways of joining are covered.
                    res.set_content(R"({"status": 0, "hab": {"host": ")" + Url("/hosted/") + R"("}})",
                                    "application/json");
                    break;
                case Lookup::ServerError:
                    res.status = 500;
                    break;
                case Lookup::NotJson:
                    res.set_content("<html>", "text/html");
                    break;
                case Lookup::NoHost:
                    // A valid answer that merely lacks the host: the lookup counts as complete,
                    // but with an empty host name.
                    res.set_content(R"({"status": 0, "hab": {}})", "application/json");
                    break;
            }
        });
        m_Server.Routes().Get("/hosted/pond/v1/pond-resources",
                              [this](const httplib::Request&, httplib::Response& res) { Answer(res); });
        // Started last, when both routes are in place.
        m_Server.Start();
    }
    ~BundleServer() {
        // Lets a stalled lookup handler leave its loop before the server is stopped.
        StallLookup = false;
        m_Server.Stop();
    }
    std::string Url(const std::string& path) const { return m_Server.Url(path); }

    // The switches and counters are atomic because the test thread sets and reads them while the
    // server's threads handle requests.
    std::atomic<Serve> Mode = Serve::Bundle;
    std::atomic<bool> StallLookup = false;
    std::atomic<Lookup> LookupAnswer = Lookup::Host;
    std::atomic<int> Lookups = 0;
    std::atomic<int> Downloads = 0;

private:
    void Answer(httplib::Response& res) {
        // Counted before the mode is looked at, so failed answers count as downloads too.
        ++Downloads;
        switch (Mode.load()) {
            case Serve::Bundle:
                res.set_content(m_Bundle, "application/octet-stream");
                break;
            case Serve::NotFound:
                res.status = 404;
                break;
            case Serve::ServerError:
                res.status = 500;
                res.set_content("oops", "text/plain");
                break;
            case Serve::CutShort:
                // Announces the full size but writes half of it. For 1000 bytes the first call
                // sends 500, the next comes with offset 500 and returns false, which drops the
                // connection before the promised length is reached.
                res.set_content_provider(m_Bundle.size(), "application/octet-stream",
                                         [this](size_t offset, size_t, httplib::DataSink& sink) {
                                             if (offset > 0)
                                                 return false;  // hang up after the first bytes
                                             sink.write(m_Bundle.data(), m_Bundle.size() / 2);
                                             return true;
                                         });
                break;
            case Serve::WrongBytes:
                // The same length as the real bundle, so a check of the size passes and only a
                // check of the content can refuse it.
                res.set_content(std::string(m_Bundle.size(), 'x'), "application/octet-stream");
                break;
            case Serve::Stall:
                // Chunked, so no length is announced. The handler stays silent for at most 100
                // waits of 10 ms, about one second, and leaves early if the server is stopping.
                res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink&) {
                    for (int i = 0; i < 100 && !m_Server.Stopping(); ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    return false;  // silence, then a hang-up
                });
                break;
        }
    }

    // Declared before the server and therefore destroyed after it, so a handler that is still
    // running can read the bytes.
    std::string m_Bundle;
    Testing::LoopbackServer m_Server;
};

/// A calendar clock that moves only when told to.
class StillClock final : public Engine::DateClock {
public:
    Engine::DateTime UtcNow() override { return Engine::DateTime::FromUnixMilliseconds(Now); }
    // Local time equals UTC here, so the machine's time zone has no influence on the tests.
    Engine::DateTime LocalNow() override { return UtcNow(); }
    // Converts seconds to the milliseconds the clock counts in: Advance(10) adds 10,000.
    void Advance(float seconds) { Now += static_cast<int64_t>(seconds * 1000); }
    int64_t Now = 1'800'000'000'000;
};

std::string PondBytes() {
    Engine::Bytes bytes = ContentWorld::PondResourcesBytes();
    return std::string(bytes.begin(), bytes.end());
}

// The pond's version hash, the digest of its bytes, as the packer writes it.
const std::string& PondHash() {
    // Computed on the first call and kept, as the packed bytes are digested for nothing more than
    // this one value.
    static const std::string hash = [] {
        Engine::Bytes bytes = ContentWorld::PondResourcesBytes();
        return Engine::BundleDigest(bytes.data(), bytes.size());
    }();
    return hash;
}

// Returns paths relative to the folder, and an empty list if the folder does not exist. The
// iteration order is unspecified, so comparing with a fixed list is reliable for at most one file.
std::vector<std::string> FilesUnder(const std::string& folder) {
    std::vector<std::string> files;
    if (std::filesystem::exists(folder))
        for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
            if (item.is_regular_file())
                files.push_back(std::filesystem::relative(item.path(), folder).string());
    return files;
}

/// A hosted pond bundle, its server, a download cache of its own and a clock that stands still.
struct HostedFixture {
    // Without withLookup no lookup address is set, which leaves the default host; without
    // withPrefs the world lacks the settings asset that the adaptor reads.
    HostedFixture(bool withLookup = true, bool withPrefs = true)
        : Server(PondBytes()), World(Lines(Server, withPrefs), withPrefs) {
        // Settings outlive a test, so those of an earlier one are dropped before the hosts are
        // set.
        Engine::Settings::Clear();
        Engine::Settings::SetHost(HostedAssetBundlePrefs_Generated::DEFAULT_HOST_SETTING, Server.Url("/hosted"));
        if (withLookup)
            Engine::Settings::SetHost(HostedAssetBundlePrefs_Generated::HOST_PROVIDER_SETTING, Server.Url("/"));
        Engine::BundleCache::SetFolder(CacheFolder());
        Engine::Dates::SetClock(Clock);
    }
    // The clock is installed globally, so it is taken out here to keep later tests off this
    // fixture's time.
    ~HostedFixture() { Engine::Dates::SetClock(nullptr); }

    // Static because it runs in the initialiser list, before World exists. The 3 at the end of the
    // line selects the hosted adaptor.
    static std::vector<BundleLine> Lines(BundleServer&, bool) {
        return {{POND_RESOURCES, PondHash(), Crc(), BUNDLE_PATH, 3}};
    }
    // The checksum function reads a file, so the bytes go through a temporary one; the process id
    // in its name keeps parallel runs apart.
    static uint32_t Crc() {
        std::string bytes = PondBytes();
        std::string probe =
            (std::filesystem::temp_directory_path() / ("pudlet-crc-" + std::to_string(::getpid()))).string();
        // The unnamed stream closes at the end of this statement, so the bytes are on file before
        // the checksum is read.
        std::ofstream(probe, std::ios::binary) << bytes;
        uint32_t crc = *Engine::FileCrc32(probe);
        std::filesystem::remove(probe);
        return crc;
    }
    std::string CacheFolder() const { return World.Folder() / "cache"; }

    /// Loads the pond through a reference that is held for the test's length; waits until it ends.
    std::shared_ptr<AssetBundleReference> Load() {
        auto reference = AssetBundleReference::FindOrCreateReference(POND_RESOURCES);
        // Retained before the first frame; otherwise the reference would be disposed as its load
        // ends, and the bundle would be gone when the test looks at it.
        reference->Retain();
        Held.push_back(reference);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return the reference.
        EXPECT_TRUE(FramesUntil([&] { return reference->IsDone(); }));
        return reference;
    }
    /// Lets go, and waits out the counts that every reference hands out for a frame.
    void ReleaseAll() {
        for (auto& reference : Held)
            reference->Release();
        Held.clear();
        // Until the temporary counts lapse, a new Load would find the old reference with its old
        // result instead of starting again.
        Frame();
        Frame();
    }

    // Members are initialised in this order: World's lines are built with Server as an argument,
    // so Server has to stay ahead of it.
    BundleServer Server;
    ContentWorld World;
    std::shared_ptr<StillClock> Clock = std::make_shared<StillClock>();
    std::vector<std::shared_ptr<AssetBundleReference>> Held;
};

}  // namespace

TEST(HostedAssetBundleAdaptor, CombineUrlPutsOneSlashAtEachJoint) {
    struct Case {
        std::vector<std::string> Parts;
        std::string Url;
    };
    // Slashes are merged only where parts meet, so the pair after http: survives. Empty parts are
    // skipped without adding a slash: an empty first part gives pond/name, not /pond/name. A last
    // part that is just a slash remains as the ending.
    for (const Case& test :
         {Case{{"http://h/", "/pond/v1/", "name"}, "http://h/pond/v1/name"},
          Case{{"http://h//", "", "//name"}, "http://h/name"}, Case{{"", "pond", "name"}, "pond/name"}, Case{{}, ""},
          Case{{"", ""}, ""}, Case{{"http://h", "/"}, "http://h/"}})
        EXPECT_EQ(HostedAssetBundleAdaptor::CombineUrl(test.Parts), test.Url);
}

TEST(HostedAssetBundleHostProvider, BuildsTheLookupFormWithOrWithoutAProductLine) {
    // An empty base gives no URL at all, whereas missing app details still give a URL with empty
    // fields.
    EXPECT_EQ(HostedAssetBundleHostProvider::GetRequestUrl(""), std::nullopt);
    EXPECT_EQ(HostedAssetBundleHostProvider::GetRequestUrl("http://config.test//"),
              "http://config.test/config/hab?appVersion=&locale=&platform=&bundleId=");
    // Platform and bundle id are left out here and appear as empty fields, while productLine is
    // added only when it has been given.
    HostedAssetBundleHostProvider::CollectAppInfo = [](HostedAssetBundleHostProvider::AppInfo& info) {
        info["AppVersion"] = "1.2";
        info["Locale"] = "fr-CA";
        info["ProductLine"] = "kj";
    };
    EXPECT_EQ(HostedAssetBundleHostProvider::GetRequestUrl("http://config.test"),
              "http://config.test/config/hab?appVersion=1.2&locale=fr-CA&platform=&bundleId=&productLine=kj");
    // The hook is static, so it is removed to keep these values out of later lookups.
    HostedAssetBundleHostProvider::CollectAppInfo = nullptr;
}

TEST(HostedAssetBundleAdaptor, DownloadsIntoTheCacheOpensAndKeepsOnlyItsVersion) {
    HostedFixture fixture;
    std::filesystem::create_directories(fixture.CacheFolder() + "/pond-resources");
    // Its content is not a real bundle, which does no harm: the map asks for another hash, so this
    // file is never the one to open.
    std::ofstream(fixture.CacheFolder() + "/pond-resources/" + OLD_HASH + ".bundle") << "an older version";

    auto reference = fixture.Load();
    ASSERT_EQ(reference->Error(), "");
    EXPECT_EQ(reference->Progress(), 1.0f);
    ASSERT_NE(reference->GetAssetBundle(), nullptr);
    auto story = reference->GetAssetBundle()->LoadAsset<Engine::TextAsset>("Assets/Pond/Story.txt");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Text(), "once upon a time");
    EXPECT_EQ(fixture.Server.Lookups, 1);
    EXPECT_EQ(fixture.Server.Downloads, 1);
    // The planted older version is gone, so a successful load also clears out other versions of
    // the same bundle.
    EXPECT_EQ(Engine::BundleCache::CachedVersions(POND_RESOURCES), std::vector<std::string>{PondHash()});
}

TEST(HostedAssetBundleAdaptor, BadDownloadsEndInTheirErrorLeaveNothingCachedAndARetrySucceeds) {
    HostedFixture fixture;
    for (Serve mode : {Serve::NotFound, Serve::ServerError, Serve::CutShort, Serve::WrongBytes, Serve::Stall}) {
        fixture.Server.Mode = mode;
        auto failed = fixture.Load();
        EXPECT_TRUE(failed->Error().starts_with("[HAB] ")) << static_cast<int>(mode) << ": " << failed->Error();
        // The prefix alone would pass the check above, so this one demands that a reason follows
        // it.
        EXPECT_GT(failed->Error().size(), std::string("[HAB] ").size());
        EXPECT_EQ(failed->Progress(), -1.0f);
        EXPECT_EQ(failed->GetAssetBundle(), nullptr);
        // Nothing is listed; a download cut off on the way is kept, apart, to be continued.
        std::vector<std::string> partial = {".downloading/pond-resources-" + PondHash() + ".part"};
        // Lists the whole cache folder, partial downloads included. Stall sent no byte and leaves
        // no partial file. WrongBytes runs right after CutShort, so its empty list also shows that
        // the earlier partial file has been removed.
        EXPECT_EQ(FilesUnder(fixture.CacheFolder()), mode == Serve::CutShort ? partial : std::vector<std::string>{})
            << static_cast<int>(mode);
        // Without this the next mode would be given the failed reference again and never reach the
        // server.
        fixture.ReleaseAll();
    }
    fixture.Server.Mode = Serve::Bundle;
    auto retried = fixture.Load();
    EXPECT_EQ(retried->Error(), "");
    EXPECT_NE(retried->GetAssetBundle(), nullptr);
    EXPECT_EQ(FilesUnder(fixture.CacheFolder()), std::vector<std::string>{"pond-resources/" + PondHash() + ".bundle"});
    EXPECT_EQ(fixture.Server.Lookups, 1);  // every load of these seconds shared the one lookup
}

TEST(HostedAssetBundleAdaptor, ACachedVersionThatNoLongerOpensIsEvictedAndFetchedAgain) {
    HostedFixture fixture;
    std::filesystem::create_directories(fixture.CacheFolder() + "/pond-resources");
    // The file name is right and the content is not, so the cache lists this version and the
    // damage shows only on opening.
    std::ofstream(fixture.CacheFolder() + "/pond-resources/" + PondHash() + ".bundle") << "damaged on the disk";
    auto reference = fixture.Load();
    EXPECT_EQ(reference->Error(), "");
    EXPECT_NE(reference->GetAssetBundle(), nullptr);
    EXPECT_EQ(fixture.Server.Downloads, 1);
    // Digesting the file on disk shows that the good bytes replaced the damaged ones under the
    // same name.
    EXPECT_EQ(Engine::FileBundleDigest(fixture.CacheFolder() + "/pond-resources/" + PondHash() + ".bundle"),
              PondHash());
    fixture.ReleaseAll();

    // When it cannot be fetched again, a damaged one is still evicted, so that no later launch opens it again.
    std::ofstream(fixture.CacheFolder() + "/pond-resources/" + PondHash() + ".bundle") << "damaged again";
    fixture.Server.Mode = Serve::NotFound;
    auto failed = fixture.Load();
    EXPECT_TRUE(failed->Error().starts_with("[HAB] ")) << failed->Error();
    EXPECT_FALSE(Engine::BundleCache::IsCached(POND_RESOURCES, PondHash()));
    // The refused request counts as the second download, which proves that a new fetch was
    // attempted.
    EXPECT_EQ(fixture.Server.Downloads, 2);
}

TEST(HostedAssetBundleAdaptor, ARefusedConnectionEndsInAnErrorAndTheDefaultHostIsTriedWithoutALookup) {
    HostedFixture fixture(false);
    // Replaces the working default host set by the fixture; with nothing expected to listen on
    // port 1, the connection is refused promptly.
    Engine::Settings::SetHost(HostedAssetBundlePrefs_Generated::DEFAULT_HOST_SETTING, "http://127.0.0.1:1");
    auto log = LogCapture::Install();
    auto refused = fixture.Load();
    EXPECT_TRUE(refused->Error().starts_with("[HAB] ")) << refused->Error();
    EXPECT_EQ(refused->Progress(), -1.0f);
    // Without a lookup address the provider only warns, and the load goes on with the default
    // host, as the logged URL shows.
    EXPECT_EQ(log->Count(Engine::LogType::Warning, "[HostedAssetBundleHostProvider] Url is empty."), 1);
    EXPECT_EQ(
        log->Count(Engine::LogType::Log,
                   "[HostedAssetBundleAdaptor] BundleWebRequest for url http://127.0.0.1:1/pond/v1/pond-resources"),
        1);
    EXPECT_EQ(FilesUnder(fixture.CacheFolder()), std::vector<std::string>{});
}

TEST(HostedAssetBundleAdaptor, NoHostSetMeansNoRequestButACachedVersionStillOpens) {
    HostedFixture fixture(false);
    // The fixture sets a default host even without a lookup, so the settings are emptied again to
    // leave no host at all.
    Engine::Settings::Clear();
    auto reference = fixture.Load();
    EXPECT_EQ(reference->Error(), "[HAB] No bundle host is set");
    EXPECT_EQ(reference->Progress(), -1.0f);
    EXPECT_EQ(fixture.Server.Downloads, 0);
    fixture.ReleaseAll();

    std::filesystem::create_directories(fixture.CacheFolder() + "/pond-resources");
    // The real bytes under the hash from the map: with a usable version in the cache, the missing
    // host no longer ends the load in an error.
    std::ofstream(fixture.CacheFolder() + "/pond-resources/" + PondHash() + ".bundle", std::ios::binary) << PondBytes();
    auto cached = fixture.Load();
    EXPECT_EQ(cached->Error(), "");
    EXPECT_NE(cached->GetAssetBundle(), nullptr);
    EXPECT_EQ(fixture.Server.Downloads, 0);
}

TEST(HostedAssetBundleAdaptor, WithoutItsSettingsAssetTheLoadEndsInThatError) {
    // The second argument leaves the settings asset out of the world, so the adaptor fails before
    // it can learn any host.
    HostedFixture fixture(true, false);
    auto reference = fixture.Load();
    EXPECT_EQ(reference->Error(), "[HAB] Could not load HostedAssetBundlePrefs_Generated.");
    EXPECT_EQ(reference->Progress(), -1.0f);
}

TEST(HostedAssetBundleAdaptor, EntriesWithoutNameOrHashFailAtOnce) {
    HostedFixture fixture;
    // Created directly from hand-made metadata, without map or reference, so the answers come from
    // the adaptor's own checks.
    auto noHash = HostedAssetBundleAdaptor::Create(
        std::make_shared<AssetBundleMetadata>("pond", Hash128{}, 0, "", AssetBundleAdaptorType::HostedAssetBundle),
        false);
    EXPECT_TRUE(noHash->IsDone());
    EXPECT_EQ(noHash->Error(), "[HAB] Missing asset bundle hash");
    // Progress is 0 here, not -1 as after a failed download, so a failure has to be recognised by
    // the error text.
    EXPECT_EQ(noHash->Progress(), 0.0f);
    auto noName = HostedAssetBundleAdaptor::Create(nullptr, false);
    EXPECT_EQ(noName->Error(), "[HAB] Missing asset bundle name");
    // Both entries were refused before any host was asked for.
    EXPECT_EQ(fixture.Server.Lookups, 0);
}

TEST(HostedAssetBundleAdaptor, DownloadOnlyFillsTheCacheWithoutOpening) {
    HostedFixture fixture;
    // The flag asks for a download only. No reference owns this source, so the test has to dispose
    // of it itself.
    auto source = AssetBundleMap::Instance().CreateAdaptor(POND_RESOURCES, true, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return source->IsDone(); }));
    EXPECT_EQ(source->Error(), "");
    EXPECT_EQ(source->Progress(), 1.0f);
    // Success without a bundle: in this mode an empty error and the cached version are the result.
    EXPECT_EQ(source->GetAssetBundle(), nullptr);
    EXPECT_EQ(Engine::BundleCache::CachedVersions(POND_RESOURCES), std::vector<std::string>{PondHash()});
    source->Dispose();
}

TEST(HostedAssetBundleAdaptor, ACachedVersionLoadsWithoutTheNetworkEvenOnALowDisk) {
    HostedFixture fixture;
    // Three phases: a low disk with an empty cache is refused, a normal disk fills the cache, and
    // a low disk with the version cached is let through.
    LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow = [] { return true; };
    auto refused = fixture.Load();
    EXPECT_EQ(refused->Error(), LowDiskSpaceAssetBundleAdaptor::LowDiskSpaceError);
    // A cancelled guard stays cancelled, so the refused reference has to go before a new load can
    // test the disk again.
    fixture.ReleaseAll();

    LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow = nullptr;
    ASSERT_EQ(fixture.Load()->Error(), "");
    fixture.ReleaseAll();

    LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow = [] { return true; };
    fixture.Server.Mode = Serve::NotFound;  // the cache must not need the host
    auto cached = fixture.Load();
    EXPECT_EQ(cached->Error(), "");
    EXPECT_NE(cached->GetAssetBundle(), nullptr);
    // The one download belongs to the middle phase; neither the refused load nor the cached one
    // reached the bundle host.
    EXPECT_EQ(fixture.Server.Downloads, 1);
    LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow = nullptr;
}

TEST(HostedAssetBundleHostProvider, OneLookupServesLoadsForFifteenSecondsAfterItEnds) {
    HostedFixture fixture;
    auto& loader = *KavoCore::AssetBundles::AssetBundleLoader::Instance();
    auto first = HostedAssetBundleAdaptor::GetHostProvider(loader);
    EXPECT_EQ(HostedAssetBundleAdaptor::GetHostProvider(loader), first);  // same frame, one lookup
    ASSERT_TRUE(FramesUntil([&] { return first->State() != HostProviderState::Running; }));
    EXPECT_EQ(first->State(), HostProviderState::Complete);
    EXPECT_EQ(first->HostName(), fixture.Server.Url("/hosted/"));

    // 10 seconds are within the 15 and the lookup is reused; 6 more make 16, and it has expired.
    fixture.Clock->Advance(10);
    EXPECT_EQ(HostedAssetBundleAdaptor::GetHostProvider(loader), first);
    fixture.Clock->Advance(6);
    EXPECT_TRUE(first->HasExpiredData());
    auto second = HostedAssetBundleAdaptor::GetHostProvider(loader);
    // An expired lookup is not refreshed in place: asking again creates a new provider, which
    // accounts for the second request at the server.
    EXPECT_NE(second, first);
    ASSERT_TRUE(FramesUntil([&] { return second->State() != HostProviderState::Running; }));
    EXPECT_EQ(fixture.Server.Lookups, 2);
}

TEST(HostedAssetBundleHostProvider, ALookupThatStallsIsCutOffAndTheDefaultHostServes) {
    HostedFixture fixture;
    // Set before the load starts, so that its lookup is the one that gets stuck.
    fixture.Server.StallLookup = true;
    auto log = LogCapture::Install();
    auto reference = AssetBundleReference::FindOrCreateReference(POND_RESOURCES);
    reference->Retain();
    // Real frames pass but the clock does not move, so the lookup goes on waiting.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(reference->KeepWaiting());
    // The timeout is measured on the test's clock, so moving it 31 seconds ends the lookup without
    // a real wait. Only the lookup stalls, so the bundle itself is still served.
    fixture.Clock->Advance(31);
    ASSERT_TRUE(FramesUntil([&] { return reference->IsDone(); }));
    EXPECT_EQ(reference->Error(), "");
    EXPECT_EQ(log->Count(Engine::LogType::Warning, "[HostedAssetBundleHostProvider] Cancelling due to timeout..."), 1);
    EXPECT_EQ(log->Count(Engine::LogType::Log, "BundleWebRequest for url " + fixture.Server.Url("/hosted/pond/v1")), 1);

    // A lookup that timed out has expired at once: the next load asks again.
    auto& loader = *KavoCore::AssetBundles::AssetBundleLoader::Instance();
    fixture.Server.StallLookup = false;
    auto next = HostedAssetBundleAdaptor::GetHostProvider(loader);
    // The clock has not moved since the timeout, so Running means a new lookup: the old one has
    // already ended and would not report this state.
    EXPECT_EQ(next->State(), HostProviderState::Running);
    reference->Release();
}

TEST(HostedAssetBundleHostProvider, ALookupWithoutAUsableAnswerLeavesTheDefaultHost) {
    HostedFixture fixture;
    Engine::Settings::SetHost(HostedAssetBundlePrefs_Generated::DEFAULT_HOST_SETTING, fixture.Server.Url("/hosted"));
    auto log = LogCapture::Install();
    struct Case {
        Lookup Given;
        HostProviderState State;
        const char* Warning;
    };
    for (const Case& test :
         {Case{Lookup::ServerError, HostProviderState::Error, "Request failed: status = 500"},
          Case{Lookup::NotJson, HostProviderState::Error, "Request response parsing failed: data = <html>"},
          Case{Lookup::NoHost, HostProviderState::Complete, ""}}) {
        fixture.Server.LookupAnswer = test.Given;
        // One second past the reuse time; otherwise the second and third case would be given the
        // provider of the case before, and the server's new answer would not be read.
        fixture.Clock->Advance(HostedAssetBundleHostProvider::REUSE_SECONDS + 1);  // the last lookup has expired
        auto& loader = *AssetBundleLoader::Instance();
        auto provider = HostedAssetBundleAdaptor::GetHostProvider(loader);
        ASSERT_TRUE(FramesUntil([&] { return provider->State() != HostProviderState::Running; }));
        EXPECT_EQ(provider->State(), test.State);
        // The state differs between the cases but the host name is empty in all three, which is
        // what makes the default host serve.
        EXPECT_EQ(provider->HostName(), "");
        if (*test.Warning) {
            EXPECT_EQ(log->Count(Engine::LogType::Warning, test.Warning), 1);
        }
        // The clock has not moved since the lookup ended, so this load shares the provider just
        // examined.
        auto reference = fixture.Load();
        EXPECT_EQ(reference->Error(), "") << test.Warning;
        fixture.ReleaseAll();
    }
    // Three loads, three logged URLs, although the version is in the cache after the first: this
    // counts loads that settled on the default host, not downloads.
    EXPECT_EQ(log->Count(Engine::LogType::Log, "BundleWebRequest for url " + fixture.Server.Url("/hosted/pond/v1")), 3);
}
