/*
 * Checks that the bundle map reads its entries and writes them back unchanged, that hashes parse
 * strictly, and that the cache query relies on both. The map tests build a ContentWorld from lines
 * of name, hash, crc, path and adaptor number, then ask the AssetBundleMap singleton, so the world
 * comes first. Bad input is judged by the empty or zero value returned together with the captured
 * log. The cache test points the bundle cache at a folder inside its world and plants files there
 * by hand.
 */
#include "content/bundles/asset_bundle_map.h"

#include <gtest/gtest.h>

#include <fstream>

#include "content/bundles/asset_bundle_cache.h"
#include "content/resources/content_test_fixtures.h"
#include "platform/assets/bundle_cache.h"
#include "platform/core/data.h"

using namespace ContentTests;
using namespace KavoCore::AssetBundles;

namespace {

const std::string HASH = "0123456789abcdef0123456789abcdef";

}  // namespace

TEST(AssetBundleMap, ReadsTheBuiltInMapInOrderAndWritesItBackAlike) {
    ContentWorld world({{"b-first", HASH, 42, "pond/v1", 3}, {"a-second", HASH, 7, "", 1}});
    AssetBundleMap& map = AssetBundleMap::Instance();
    ASSERT_EQ(map.AssetBundleNamesToMetadata().size(), 2u);
    // The names are given out of alphabetical order, so finding b-first at index 0 shows that the
    // order of the input is kept rather than sorted.
    EXPECT_EQ(map.AssetBundleNamesToMetadata()[0]->Name(), "b-first");
    EXPECT_EQ(map.GetAdaptorType("b-first"), AssetBundleAdaptorType::HostedAssetBundle);
    EXPECT_EQ(map.GetAssetBundleMetadata("b-first")->Crc(), 42u);
    EXPECT_EQ(map.GetAssetBundleMetadata("b-first")->Path(), "pond/v1");
    EXPECT_EQ(map.GetAssetBundleHash("a-second").ToString(), HASH);
    // An unknown name gives the zero hash instead of failing, so a caller cannot tell it from an
    // entry whose hash is zero.
    EXPECT_TRUE(map.GetAssetBundleHash("missing").IsZero());
    EXPECT_EQ(map.ToJsonString(),
              R"({"assetBundles":[{"name":"b-first","hash":"0123456789abcdef0123456789abcdef","crc":42,)"
              R"("path":"pond/v1","adaptorType":3},{"name":"a-second","hash":"0123456789abcdef0123456789abcdef",)"
              R"("crc":7,"path":"","adaptorType":1}]})");
}

TEST(AssetBundleMap, AMapWithARepeatedNameReadsAsEmpty) {
    // Both lines are identical, so the repeated name alone is enough to reject the whole map;
    // neither entry survives.
    ContentWorld world({{"twice", HASH, 0, "", 1}, {"twice", HASH, 0, "", 1}});
    auto log = LogCapture::Install();
    EXPECT_TRUE(AssetBundleMap::Instance().AssetBundleNamesToMetadata().empty());
    EXPECT_EQ(
        log->Count(Engine::LogType::Error, "[AssetBundleMap] Could not parse file AssetBundleMap from resources."), 1);
    EXPECT_EQ(log->Count(Engine::LogType::Warning, "[AssetBundleMap] Could not load map. Using default empty map."), 1);
}

TEST(AssetBundleMap, AnUnknownNameWarnsEachTimeItIsAsked) {
    ContentWorld world;
    auto log = LogCapture::Install();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(AssetBundleMap::Instance().GetAdaptorType("nobody"), AssetBundleAdaptorType::Unknown);
    EXPECT_EQ(log->Count(Engine::LogType::Warning, "[AssetBundleMap] No information found for asset bundle nobody."),
              2);
}

TEST(AssetBundleMap, HashesParseAndPrintAsInverses) {
    auto hash = Hash128::Parse(HASH);
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->ToString(), HASH);
    EXPECT_FALSE(hash->IsZero());
    // Thirty-two zeros are valid input: parsing succeeds and yields a zero hash, which differs
    // from the empty optional returned for malformed text.
    EXPECT_TRUE(Hash128::Parse("00000000000000000000000000000000")->IsZero());
    // In turn: empty, too short, 32 characters ending in a non-hex g, and 33 characters.
    for (const char* bad : {"", "0123", "0123456789abcdef0123456789abcdeg", "0123456789abcdef0123456789abcdef0"})
        EXPECT_FALSE(Hash128::Parse(bad)) << bad;
}

TEST(AssetBundleMap, OnlyPackagedBundlesAreLocalAndOnlyFetchedOnesRemote) {
    struct Case {
        AssetBundleAdaptorType Type;
        bool Local, Remote;
        const char* Name;
    };
    // Unknown and PlayAssetDelivery are neither local nor remote, so the two answers must not be
    // treated as opposites.
    for (const Case& test : {Case{AssetBundleAdaptorType::Unknown, false, false, "Unknown"},
                             Case{AssetBundleAdaptorType::StreamingAssets, true, false, "StreamingAssets"},
                             Case{AssetBundleAdaptorType::OnDemandResources, false, true, "OnDemandResources"},
                             Case{AssetBundleAdaptorType::HostedAssetBundle, false, true, "HostedAssetBundle"},
                             Case{AssetBundleAdaptorType::PlayAssetDelivery, false, false, "PlayAssetDelivery"}}) {
        EXPECT_EQ(IsLocal(test.Type), test.Local) << test.Name;
        EXPECT_EQ(IsRemote(test.Type), test.Remote) << test.Name;
        EXPECT_STREQ(ToString(test.Type), test.Name);
    }
}

TEST(AssetBundleCache, ABundleWithoutAHashIsNeverCached) {
    ContentWorld world({{"pond", HASH, 0, "", 3}, {"nohash", "00000000000000000000000000000000", 0, "", 3}});
    Engine::BundleCache::SetFolder(world.Folder() / "cache");
    const std::string zero = "00000000000000000000000000000000";
    // Both folders receive a file for both hashes, so a negative answer below cannot come from a
    // missing file.
    for (const std::string& hash : {HASH, zero}) {
        std::filesystem::create_directories(world.Folder() / ("cache/pond"));
        std::filesystem::create_directories(world.Folder() / ("cache/nohash"));
        std::ofstream(world.Folder() / ("cache/pond/" + hash + ".bundle")) << "x";
        std::ofstream(world.Folder() / ("cache/nohash/" + hash + ".bundle")) << "x";
    }
    EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("pond"));
    EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached(*AssetBundleMap::Instance().GetAssetBundleMetadata("pond")));
    EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("nohash"));
    // The hash passed in replaces the one in the map: pond has a file named with zeros, yet the
    // zero hash still counts as not cached.
    EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("pond", Hash128{}));
    EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("not-in-map"));
}
