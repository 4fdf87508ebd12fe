/*
 * Tests bundle sources that need no network, and the guard that stops a source when the disk is
 * low. The packaged and on-demand sources are driven directly, stepping frames where the work is
 * asynchronous, while the guard wraps a FakeSource whose answers are set by hand. The guard's disk
 * test is a static hook shared by all guards, so tests that install one put null back at their
 * end.
 */
#include <gtest/gtest.h>

#include "content/bundles/low_disk_space_adaptor.h"
#include "content/bundles/on_demand_resources_adaptor.h"
#include "content/bundles/streaming_assets_adaptor.h"
#include "content/resources/content_test_fixtures.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/text_asset.h"

using namespace ContentTests;
using namespace KavoCore::AssetBundles;

namespace {

/// A source whose answers the test sets.
class FakeSource final : public IAssetBundleAdaptor {
public:
    const std::shared_ptr<Engine::AssetBundle>& GetAssetBundle() const override { return Bundle; }
    const std::string& AssetBundleName() const override { return Name; }
    const std::string& Error() override { return Failure; }
    bool KeepWaiting() override { return Waiting; }
    float Progress() const override { return Fraction; }
    bool CanSkipLowDiskSpaceCheck() const override { return CanSkip; }
    void Dispose() override { ++Disposals; }

    // The getters above hand out references to these fields, so a change made by the test is seen
    // at the next call.
    std::shared_ptr<Engine::AssetBundle> Bundle;
    std::string Name = "fake";
    std::string Failure;
    // Waiting stays true unless a test changes it, so a guard around this source that reports done
    // can only have cancelled.
    bool Waiting = true;
    // A value unlike 0, 1 and -1, the figures used for idle, finished and failed, so passing it
    // through is recognisable.
    float Fraction = 0.25f;
    bool CanSkip = false;
    // A count rather than a flag, so that a second disposal would show as well.
    int Disposals = 0;
};

}  // namespace

TEST(StreamingAssetsAdaptor, OpensThePackagedFileOverFrames) {
    ContentWorld world;
    auto source = StreamingAssetsAdaptor::Create(POND_RESOURCES, {world.Folder().Path().string()}, false);
    EXPECT_TRUE(source->KeepWaiting());
    ASSERT_TRUE(FramesUntil([&] { return source->IsDone(); }));
    EXPECT_EQ(source->Error(), "");
    EXPECT_EQ(source->Progress(), 1.0f);
    ASSERT_NE(source->GetAssetBundle(), nullptr);
    EXPECT_NE(source->GetAssetBundle()->LoadAsset<Engine::TextAsset>("Assets/Pond/Story.txt"), nullptr);
    EXPECT_TRUE(source->CanSkipLowDiskSpaceCheck());
    // Unloading comes first because Dispose clears the source's bundle pointer, and nothing could
    // be unloaded through it afterwards.
    source->GetAssetBundle()->Unload(false);
    source->Dispose();
    EXPECT_EQ(source->GetAssetBundle(), nullptr);
    // The name is cleared too, so a message that needs it has to be built before Dispose.
    EXPECT_EQ(source->AssetBundleName(), "");
}

TEST(StreamingAssetsAdaptor, DownloadOnlyIsDoneAtOnceAndAMissingFileNamesItsPath) {
    ContentWorld world;
    // With the download-only flag set, a packaged file has nothing to fetch: the source ends
    // without a frame, and its null bundle is not an error.
    auto skipped = StreamingAssetsAdaptor::Create(POND_RESOURCES, {world.Folder().Path().string()}, true);
    EXPECT_TRUE(skipped->IsDone());
    EXPECT_EQ(skipped->Progress(), 1.0f);
    EXPECT_EQ(skipped->GetAssetBundle(), nullptr);
    EXPECT_EQ(skipped->Error(), "");

    // A missing file is noticed only while loading, so it ends as an error after some frames,
    // whereas the empty arguments below throw from Create.
    auto missing = StreamingAssetsAdaptor::Create("nowhere", {world.Folder().Path().string()}, false);
    ASSERT_TRUE(FramesUntil([&] { return missing->IsDone(); }));
    EXPECT_EQ(missing->Error(), "Could not load asset bundle from file: " + (world.Folder() / "nowhere"));
    EXPECT_EQ(missing->Progress(), -1.0f);

    EXPECT_THROW(StreamingAssetsAdaptor::Create("", {"folder"}, false), std::invalid_argument);
    EXPECT_THROW(StreamingAssetsAdaptor::Create("name", {""}, false), std::invalid_argument);
}

TEST(OnDemandResourcesAdaptor, FailsAtOnceOnThisPlatform) {
    auto source = OnDemandResourcesAdaptor::Create("pond", false, nullptr);
    // No frame is needed: the source is created already failed, and an empty name still throws
    // instead.
    EXPECT_TRUE(source->IsDone());
    EXPECT_EQ(source->Error(), "OnDemandResources is not available on the current platform: Linux");
    EXPECT_EQ(source->Progress(), -1.0f);
    EXPECT_THROW(OnDemandResourcesAdaptor::Create("", false, nullptr), std::invalid_argument);
}

TEST(LowDiskSpaceAssetBundleAdaptor, CancelsOnlySourcesThatNeedSpaceWhenTheDiskIsLow) {
    struct Case {
        bool CanSkip;
        std::optional<bool> DiskLow;  // none: no disk test installed
        bool Cancelled;
    };
    for (const Case& test : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false},
                             Case{false, std::nullopt, false}}) {
        // Cleared on each pass, or the last row, which installs no disk test, would run with the
        // one from the row before.
        LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow = nullptr;
        if (test.DiskLow)
            LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow = [low = *test.DiskLow] { return low; };
        auto inner = std::make_shared<FakeSource>();
        inner->CanSkip = test.CanSkip;
        inner->Failure = "inner error";
        LowDiskSpaceAssetBundleAdaptor guard(inner);
        EXPECT_EQ(guard.IsDone(), test.Cancelled);  // asking whether it is done runs the disk test
        EXPECT_EQ(guard.IsCancelled(), test.Cancelled);
        // Once cancelled, the guard's own error hides the one from the source; otherwise the
        // source's error passes through.
        EXPECT_EQ(guard.Error(), test.Cancelled ? LowDiskSpaceAssetBundleAdaptor::LowDiskSpaceError : "inner error");
        EXPECT_EQ(guard.Progress(), 0.25f);
        EXPECT_EQ(guard.AssetBundleName(), "fake");
        EXPECT_EQ(inner->Disposals, 0);  // cancelling does not stop the source by itself
    }
    LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow = nullptr;
}

TEST(LowDiskSpaceAssetBundleAdaptor, StaysCancelledAndOwnsItsSource) {
    bool low = true;
    LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow = [&low] { return low; };
    auto inner = std::make_shared<FakeSource>();
    LowDiskSpaceAssetBundleAdaptor guard(inner);
    EXPECT_FALSE(guard.KeepWaiting());
    // Space has returned, yet the guard stays cancelled: the decision is kept rather than tested
    // afresh at each call.
    low = false;
    EXPECT_FALSE(guard.KeepWaiting());
    EXPECT_TRUE(guard.IsCancelled());
    // Cancelling left the source alone, so it is this call that disposes it; the guard's error is
    // cleared as well.
    guard.Dispose();
    EXPECT_EQ(inner->Disposals, 1);
    EXPECT_EQ(guard.Error(), "");
    LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow = nullptr;
}

TEST(LowDiskSpaceAssetBundleAdaptor, WithoutASourceItIsDoneAndEmpty) {
    auto log = LogCapture::Install();
    // A null source is accepted with a warning, and the guard then ends with progress 0 and no
    // error, so a caller has to check the bundle itself.
    LowDiskSpaceAssetBundleAdaptor guard(nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Warning, "adaptor instance passed to constructor is null."), 1);
    EXPECT_FALSE(guard.KeepWaiting());
    EXPECT_EQ(guard.Error(), "");
    EXPECT_EQ(guard.Progress(), 0.0f);
    EXPECT_FALSE(guard.CanSkipLowDiskSpaceCheck());
    EXPECT_EQ(guard.GetAssetBundle(), nullptr);
}
