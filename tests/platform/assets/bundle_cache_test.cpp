/*
 * Checks the bundle cache against a local test server, by the download's result, the server's hit
 * count and the files left on disk. The cache is reached through static calls, so a CacheFixture
 * has to come first in a test: it points the cache at a temporary folder and serves a sample
 * bundle. RunDownload then starts a download and runs frames until it ends. Expected hashes come
 * from BundleDigest over the served bytes.
 */
#include "platform/assets/bundle_cache.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "asset_test_fixtures.h"
#include "platform/assets/asset_bundle.h"
#include "platform/web/test_server.h"

using namespace Engine;
using namespace AssetTests;

namespace {

// Made-up hashes of 32 hex digits, neither of them the digest of the served bundle.
const std::string HASH_A = "0123456789abcdef0123456789abcdef";
const std::string HASH_B = "fedcba9876543210fedcba9876543210";

std::string Digest(const std::string& bytes) {
    return BundleDigest(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

uint32_t Crc(const std::string& bytes) {
    return static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Runs frames until the download is done or ten seconds have passed, so a hung download fails the
// test instead of blocking it. A download must not be done on return from Download, even when its
// name or hash is refused, so callers see success and failure the same way. The checks are EXPECT
// because ASSERT needs a function that returns void.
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
    // Directory iteration has no set order, so the list is sorted to compare equal from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// Members are initialised in the order they are declared, so Bundle must stay above Hash, which is
// its digest. The constructor body runs after both.
struct CacheFixture {
    TempFolder Folder;
    Testing::TestServer Server;
    std::string Bundle = [] {
        Bytes bytes = *ContentBundle().ToBytes();
        return std::string(bytes.begin(), bytes.end());
    }();
    std::string Hash = Digest(Bundle);
    CacheFixture() {
        std::filesystem::create_directories(Folder.Path() / "cache");
        BundleCache::SetFolder(Folder / "cache");
        Server.SetFile("content", Bundle);
    }
};

}  // namespace

TEST(BundleCache, DownloadsOnceThenServesFromTheCache) {
    CacheFixture fixture;
    const std::string hash = fixture.Hash;
    auto first = RunDownload(fixture.Server.Url("/files/content"), "content", hash, Crc(fixture.Bundle));
    ASSERT_TRUE(first->Error().empty()) << first->Error();
    EXPECT_FALSE(first->WasCached());
    EXPECT_EQ(fixture.Server.FileHits(), 1);
    EXPECT_TRUE(BundleCache::IsCached("content", hash));
    // The case of the hex digits does not matter in a lookup.
    EXPECT_TRUE(BundleCache::IsCached("content", Upper(hash)));
    EXPECT_FALSE(BundleCache::IsCached("content", HASH_B));
    EXPECT_EQ(BundleCache::CachedVersions("content"), std::vector<std::string>{hash});

    auto second = RunDownload(fixture.Server.Url("/files/content"), "content", hash, Crc(fixture.Bundle));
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
    // The bundle with a byte changed, served with the checksum of what is served: only its digest tells.
    std::string altered = fixture.Bundle;
    // Flipping one bit keeps the size the same, so the length cannot give the change away.
    altered[altered.size() / 2] ^= 1;
    fixture.Server.SetFile("altered", altered);
    struct Case {
        std::string Path;
        uint32_t Crc;
        std::string Hash;
        bool KeepsPartial;  // cut off on the way: kept for the next try, never listed
    };
    // In order: a checksum off by one bit, other content, an altered bundle with a matching
    // checksum, the same with checksum 0, a good bundle under another hash, a file the server does
    // not have, and a reply cut short. With checksum 0 the hash alone has to catch the mismatch.
    for (const Case& c : {Case{"/files/content", Crc(fixture.Bundle) ^ 1u, fixture.Hash, false},
                          Case{"/files/wrong", Crc(fixture.Bundle), fixture.Hash, false},
                          Case{"/files/altered", Crc(altered), fixture.Hash, false},
                          Case{"/files/altered", 0, fixture.Hash, false}, Case{"/files/content", 0, HASH_A, false},
                          Case{"/files/nothing", 0, fixture.Hash, false}, Case{"/short", 0, fixture.Hash, true}}) {
        auto download = RunDownload(fixture.Server.Url(c.Path), "content", c.Hash, c.Crc);
        EXPECT_FALSE(download->Error().empty()) << c.Path;
        EXPECT_TRUE(download->FilePath().empty()) << c.Path;
        EXPECT_FALSE(BundleCache::IsCached("content", c.Hash)) << c.Path;
        std::vector<std::string> left = FilesUnder(fixture.Folder.Path());
        std::vector<std::string> partial = {"cache/.downloading/content-" + c.Hash + ".part"};
        EXPECT_EQ(left, c.KeepsPartial ? partial : std::vector<std::string>{}) << c.Path;
        // Clears the partial file and its folder so that one case cannot affect the file list of
        // the next.
        std::filesystem::remove_all(fixture.Folder.Path() / "cache" / ".downloading");
    }
}

TEST(BundleCache, DroppingADownloadAbortsIt) {
    CacheFixture fixture;
    auto download = BundleCache::Download(fixture.Server.Url("/stall"), "content", HASH_A, 0);
    Frame();
    Frame();
    // The first two frames give the request a chance to start. Letting go of the pointer is the
    // only cancel signal, and the frame after it gives the cache a turn to clean up.
    download.reset();
    Frame();
    EXPECT_TRUE(FilesUnder(fixture.Folder.Path()).empty());
}

TEST(BundleCache, KeepsOneVersionOrNone) {
    CacheFixture fixture;
    // The extra text gives a second digest for the same name. The download compares bytes with the
    // hash, so the longer file is accepted as a version of its own.
    std::string newer = fixture.Bundle + "and a little more";
    fixture.Server.SetFile("newer", newer);
    ASSERT_TRUE(RunDownload(fixture.Server.Url("/files/content"), "content", fixture.Hash, 0)->Error().empty());
    ASSERT_TRUE(RunDownload(fixture.Server.Url("/files/newer"), "content", Digest(newer), 0)->Error().empty());
    ASSERT_TRUE(RunDownload(fixture.Server.Url("/files/content"), "other", fixture.Hash, 0)->Error().empty());
    // Which digest sorts first depends on the bytes, so the expected list is sorted to match the
    // order of CachedVersions.
    std::vector<std::string> both = {fixture.Hash, Digest(newer)};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(BundleCache::CachedVersions("content"), both);

    EXPECT_TRUE(BundleCache::RemoveAllBut("content", Digest(newer)));
    EXPECT_EQ(BundleCache::CachedVersions("content"), std::vector<std::string>{Digest(newer)});
    // The entry under the other name has the same hash as the version just removed, and must
    // survive because versions belong to their name.
    EXPECT_TRUE(BundleCache::IsCached("other", fixture.Hash));

    EXPECT_TRUE(BundleCache::Evict("other", fixture.Hash));
    EXPECT_FALSE(BundleCache::IsCached("other", fixture.Hash));
    EXPECT_TRUE(BundleCache::IsCached("content", Digest(newer)));

    EXPECT_TRUE(BundleCache::ClearAll());
    EXPECT_TRUE(BundleCache::CachedVersions("content").empty());
    EXPECT_TRUE(FilesUnder(fixture.Folder.Path()).empty());
}

TEST(BundleCache, NamesFromOutsideNeverLeaveTheFolder) {
    CacheFixture fixture;
    // Covers parent steps, absolute paths, hidden parts, backslashes, a drive prefix and the empty
    // name. The hash is well formed, so the name is what gets refused.
    for (const char* name :
         {"../escape", "/tmp/escape", "a/../../escape", ".downloading", "a/.hidden", "a\\..\\b", "C:escape", ""}) {
        EXPECT_FALSE(BundleCache::IsValidName(name)) << name;
        auto download = RunDownload(fixture.Server.Url("/files/content"), name, HASH_A, 0);
        EXPECT_FALSE(download->Error().empty()) << name;
    }
    // The third hash has the right length of 32, but its last character g is not a hex digit.
    for (const char* hash : {"../../../../../../tmp/x", "0123", "0123456789abcdef0123456789abcdeg", ""}) {
        EXPECT_FALSE(BundleCache::IsValidHash(hash)) << hash;
        EXPECT_FALSE(RunDownload(fixture.Server.Url("/files/content"), "content", hash, 0)->Error().empty());
    }
    // No hits means the refusals came before a request for the file was made, not after a finished
    // download.
    EXPECT_EQ(fixture.Server.FileHits(), 0);
    EXPECT_TRUE(FilesUnder(fixture.Folder.Path()).empty());
    // A slash inside a name is allowed, so the rules above must not refuse it outright.
    EXPECT_TRUE(BundleCache::IsValidName("content/babies"));
}
