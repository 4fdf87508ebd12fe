#include "platform/assets/bundle_cache.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "asset_test_fixtures.h"
#include "platform/assets/asset_bundle.h"
#include "platform/web/test_server.h"

using namespace Engine;
using namespace AssetTests;

namespace {

const std::string HASH_A = "0123456789abcdef0123456789abcdef";
const std::string HASH_B = "fedcba9876543210fedcba9876543210";

uint32_t Crc(const std::string& bytes) {
    return static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::shared_ptr<BundleDownload> RunDownload(const std::string& url, const std::string& name, const std::string& hash,
                                            uint32_t crc) {
    auto download = BundleCache::Download(url, name, hash, crc);
    EXPECT_FALSE(download->IsDone());
    auto start = std::chrono::steady_clock::now();
    while (!download->IsDone() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(download->IsDone());
    return download;
}

// Every file under the folder, hidden ones included, as paths relative to it.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
        if (item.is_regular_file())
            files.push_back(std::filesystem::relative(item.path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

struct CacheFixture {
    TempFolder Folder;
    Testing::TestServer Server;
    std::string Bundle = [] {
        Bytes bytes = *ContentBundle().ToBytes();
        return std::string(bytes.begin(), bytes.end());
    }();
    CacheFixture() {
        std::filesystem::create_directories(Folder.Path() / "cache");
        BundleCache::SetFolder(Folder / "cache");
        Server.SetFile("content", Bundle);
    }
};

}  // namespace

TEST(BundleCache, DownloadsOnceThenServesFromTheCache) {
    CacheFixture fixture;
    auto first = RunDownload(fixture.Server.Url("/files/content"), "content", HASH_A, Crc(fixture.Bundle));
    ASSERT_TRUE(first->Error().empty()) << first->Error();
    EXPECT_FALSE(first->WasCached());
    EXPECT_EQ(fixture.Server.FileHits(), 1);
    EXPECT_TRUE(BundleCache::IsCached("content", HASH_A));
    EXPECT_TRUE(BundleCache::IsCached("content", "0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_FALSE(BundleCache::IsCached("content", HASH_B));
    EXPECT_EQ(BundleCache::CachedVersions("content"), std::vector<std::string>{HASH_A});

    auto second = RunDownload(fixture.Server.Url("/files/content"), "content", HASH_A, Crc(fixture.Bundle));
    EXPECT_TRUE(second->WasCached());
    EXPECT_EQ(second->FilePath(), first->FilePath());
    EXPECT_EQ(fixture.Server.FileHits(), 1);  // a hit needs no network

    auto bundle = AssetBundle::LoadFromFile(second->FilePath());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Content/Story.txt")->Text(), "once upon a time");
}

TEST(BundleCache, FailedDownloadsLeaveNothingBehind) {
    CacheFixture fixture;
    fixture.Server.SetFile("wrong", "not the bundle that was promised");
    struct Case {
        std::string Path;
        uint32_t Crc;
    };
    for (const Case& c : {Case{"/files/content", Crc(fixture.Bundle) ^ 1u}, Case{"/files/wrong", Crc(fixture.Bundle)},
                          Case{"/files/nothing", 0}, Case{"/short", 0}}) {
        auto download = RunDownload(fixture.Server.Url(c.Path), "content", HASH_A, c.Crc);
        EXPECT_FALSE(download->Error().empty()) << c.Path;
        EXPECT_TRUE(download->FilePath().empty()) << c.Path;
        EXPECT_FALSE(BundleCache::IsCached("content", HASH_A)) << c.Path;
        EXPECT_TRUE(FilesUnder(fixture.Folder.Path()).empty())
            << c.Path << ": " << FilesUnder(fixture.Folder.Path())[0];
    }
}

TEST(BundleCache, DroppingADownloadAbortsIt) {
    CacheFixture fixture;
    auto download = BundleCache::Download(fixture.Server.Url("/stall"), "content", HASH_A, 0);
    Frame();
    Frame();
    download.reset();
    Frame();
    EXPECT_TRUE(FilesUnder(fixture.Folder.Path()).empty());
}

TEST(BundleCache, KeepsOneVersionOrNone) {
    CacheFixture fixture;
    for (const std::string& hash : {HASH_A, HASH_B})
        ASSERT_TRUE(RunDownload(fixture.Server.Url("/files/content"), "content", hash, 0)->Error().empty());
    ASSERT_TRUE(RunDownload(fixture.Server.Url("/files/content"), "other", HASH_A, 0)->Error().empty());
    EXPECT_EQ(BundleCache::CachedVersions("content"), (std::vector<std::string>{HASH_A, HASH_B}));

    EXPECT_TRUE(BundleCache::RemoveAllBut("content", HASH_B));
    EXPECT_EQ(BundleCache::CachedVersions("content"), std::vector<std::string>{HASH_B});
    EXPECT_TRUE(BundleCache::IsCached("other", HASH_A));

    EXPECT_TRUE(BundleCache::ClearAll());
    EXPECT_TRUE(BundleCache::CachedVersions("content").empty());
    EXPECT_TRUE(FilesUnder(fixture.Folder.Path()).empty());
}

TEST(BundleCache, NamesFromOutsideNeverLeaveTheFolder) {
    CacheFixture fixture;
    for (const char* name :
         {"../escape", "/tmp/escape", "a/../../escape", ".downloading", "a/.hidden", "a\\..\\b", "C:escape", ""}) {
        EXPECT_FALSE(BundleCache::IsValidName(name)) << name;
        auto download = RunDownload(fixture.Server.Url("/files/content"), name, HASH_A, 0);
        EXPECT_FALSE(download->Error().empty()) << name;
    }
    for (const char* hash : {"../../../../../../tmp/x", "0123", "0123456789abcdef0123456789abcdeg", ""}) {
        EXPECT_FALSE(BundleCache::IsValidHash(hash)) << hash;
        EXPECT_FALSE(RunDownload(fixture.Server.Url("/files/content"), "content", hash, 0)->Error().empty());
    }
    EXPECT_EQ(fixture.Server.FileHits(), 0);
    EXPECT_TRUE(FilesUnder(fixture.Folder.Path()).empty());
    EXPECT_TRUE(BundleCache::IsValidName("content/babies"));
}
