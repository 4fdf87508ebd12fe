/*
 * Checks how content gets onto the device: what a refresh reports, how handles to a shared fetch
 * are counted, how a mock downloader gets through a network outage, and how its queue orders
 * items. The bundle map, the adaptor factory and the device's reachability are shared static
 * state, so a test sets the ones it depends on before it acts. Work advances as frames are run, so
 * the tests step a bounded number of frames and then read the outcome.
 */
#include <gtest/gtest.h>

#include "content/bundles/asset_bundle_adaptor.h"
#include "content/bundles/asset_bundle_map.h"
#include "foundation/scene_fixture.h"
#include "platform/assets/resources.h"
#include "platform/device/device.h"
#include "shell/downloader/content_downloader.h"
#include "shell/downloader/download_asset_bundle_reference.h"
#include "shell/downloader/downloader_yield_instructions.h"
#include "shell/projects/project_content_info.h"

using namespace KavoApp::ContentDownloader;
using KavoCore::AssetBundles::AssetBundleAdaptorType;
using KavoCore::AssetBundles::AssetBundleMap;
using KavoCore::AssetBundles::AssetBundleMetadata;
using KavoCore::AssetBundles::Hash128;

namespace {

/// A fetch that runs until told otherwise.
class HeldAdaptor final : public KavoCore::AssetBundles::IAssetBundleAdaptor {
public:
    // The fetch is polled through this, so setting Done from the test ends it at a later frame,
    // not at the moment of the assignment.
    bool KeepWaiting() override { return !Done; }
    // The bundle is never filled and the error stays empty, so this fetch ends with neither a
    // result nor a failure.
    const std::shared_ptr<Engine::AssetBundle>& GetAssetBundle() const override { return m_Bundle; }
    const std::string& AssetBundleName() const override { return m_Name; }
    const std::string& Error() override { return m_Error; }
    float Progress() const override { return 0.5f; }
    bool CanSkipLowDiskSpaceCheck() const override { return true; }
    void Dispose() override {}
    bool Done = false;

private:
    std::shared_ptr<Engine::AssetBundle> m_Bundle;
    std::string m_Name = "held";
    std::string m_Error;
};

// Replaces the whole map, so bundles from an earlier call are no longer listed. The entries share
// one hash and differ only in name and type.
void MapBundles(std::vector<std::pair<std::string, AssetBundleAdaptorType>> bundles) {
    std::vector<AssetBundleMetadata> entries;
    Hash128 hash;
    hash.Bytes[0] = 1;
    for (auto& [name, type] : bundles)
        entries.emplace_back(name, hash, 0u, "pudlet/v1", type);
    AssetBundleMap::Instance() = AssetBundleMap(entries);
}

ContentDownloadState Refresh(const std::string& resource, const std::string& scene) {
    AbstractContentDownloader* host = ContentDownloader::Instance();
    auto refresh = RefreshYieldInstruction::Create(host, resource, scene);
    // Ten frames is the limit; a refresh that hangs fails the check below instead of blocking the
    // run.
    for (int i = 0; i < 10 && !refresh->IsDone(); ++i)
        FoundationTesting::Frame();
    EXPECT_TRUE(refresh->IsDone());
    return refresh->DownloadState();
}

}  // namespace

// A content is on the device only when both its bundles can be loaded here: a bundle the map does not list, or
// one of the store's own delivery, can never be.
TEST(ContentDownloader, ARefreshFindsAContentCompleteOnlyWhenBothBundlesCanLoad) {
    MapBundles({{"shipped", AssetBundleAdaptorType::StreamingAssets},
                {"hosted", AssetBundleAdaptorType::HostedAssetBundle},
                {"store", AssetBundleAdaptorType::PlayAssetDelivery},
                {"demand", AssetBundleAdaptorType::OnDemandResources}});
    struct Case {
        const char* resource;
        const char* scene;
        ContentDownloadState state;
    };
    // Apart from the first row, each row pairs one doubtful bundle with "shipped", so the doubtful
    // one alone decides the state. The third row puts it on the scene side, which shows that both
    // sides are looked at.
    const Case cases[] = {
        {"shipped", "shipped", ContentDownloadState::Complete},
        {"hosted", "shipped", ContentDownloadState::Unknown},  // not in the cache
        {"shipped", "unlisted", ContentDownloadState::Unknown},
        {"store", "shipped", ContentDownloadState::Unknown},
        {"demand", "shipped", ContentDownloadState::Unknown},  // nothing here has on-demand resources
    };
    for (const Case& c : cases)
        EXPECT_EQ(Refresh(c.resource, c.scene), c.state) << c.resource << " + " << c.scene;
}

TEST(ContentDownloader, AFreshHandleCarriesThreeCountsAndLivesOnlyWhileRetained) {
    auto fetch = std::make_shared<HeldAdaptor>();
    // The factory hands out the same fetch for any name and shares it with the test, which can
    // therefore end it later through Done.
    DownloadAssetBundleReference::CreateAdaptor = [fetch](const std::string&) { return fetch; };
    auto kept = DownloadAssetBundleReference::FindOrCreateReference("kept");
    EXPECT_EQ(kept->ReferenceCount(), 3);  // its making, its fetch and the hand-over
    auto again = DownloadAssetBundleReference::FindOrCreateReference("kept");
    EXPECT_EQ(kept, again);
    // Finding an existing handle adds one count for the new hand-over, 3 + 1 = 4.
    EXPECT_EQ(kept->ReferenceCount(), 4);
    // Brings the count to 5. The frames then take back three short-lived counts, the making and
    // the two hand-overs, so 5 - 3 = 2 remain. Without this call nothing would hold the handle
    // once its fetch ended.
    kept->Retain();
    FoundationTesting::Frame();
    FoundationTesting::Frame();
    EXPECT_EQ(kept->ReferenceCount(), 2);  // the retain and the running fetch
    EXPECT_FLOAT_EQ(kept->progress(), 0.5f);
    fetch->Done = true;
    FoundationTesting::Frame();
    EXPECT_TRUE(kept->isDone());
    // The end of the fetch gives back the fetch's own count, leaving the test's retain as the last
    // one.
    EXPECT_EQ(kept->ReferenceCount(), 1);
    // Nobody keeps a handle whose fetch cannot even begin: it goes one frame after it was made.
    DownloadAssetBundleReference::CreateAdaptor = nullptr;
    auto dropped = DownloadAssetBundleReference::FindOrCreateReference("dropped");
    // The error is already set when the handle is returned, before a frame has run.
    EXPECT_EQ(dropped->error(), "Could not create adaptor for asset bundle: dropped");
    FoundationTesting::Frame();
    FoundationTesting::Frame();
    // A count of -1 marks a handle that is finished. The local pointer keeps the object readable
    // although a lookup by name no longer finds it.
    EXPECT_EQ(dropped->ReferenceCount(), -1);
    EXPECT_EQ(DownloadAssetBundleReference::FindReference("dropped"), nullptr);
    kept->Release();
    // Releasing the last count goes straight from 1 to -1, not to 0.
    EXPECT_EQ(kept->ReferenceCount(), -1);
    kept->Release();
    // A further release on a finished handle changes nothing, so the count does not drift to -2.
    EXPECT_EQ(kept->ReferenceCount(), -1);
    EXPECT_THROW(DownloadAssetBundleReference::FindOrCreateReference(""), std::invalid_argument);
}

TEST(ContentDownloader, AnOutageFailsEveryQueuedItemOnceAndRequeuesThem) {
    std::string error;
    ASSERT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;  // the submodule map names items
    MockContentDownloader* downloader = MockContentDownloader::Instance();
    std::vector<AbstractContentDownloader::ItemPointer> items;
    for (const char* name : {"A", "B", "C"}) {
        auto content = std::make_shared<Pudlet::ContentInfo>();
        content->SetName(name);
        items.push_back(downloader->GetContentDownloadItem(content));
    }
    // Asking again for the same content gives the same item, so state and subscriptions are not
    // split between two objects.
    EXPECT_EQ(downloader->GetContentDownloadItem(items[0]->ContentInfo), items[0]);
    FoundationTesting::Frame();  // the pump starts
    Engine::Device::SetReachability(Engine::NetworkReachability::ViaLocalAreaNetwork);
    for (const auto& item : items)
        downloader->RequestDownload(item);
    downloader->RequestDownload(items[0]);  // already queued: nothing changes
    // No frame has run since the requests, so the outage finds all three items still waiting in
    // the queue.
    Engine::Device::SetReachability(Engine::NetworkReachability::NotReachable);
    int errors = 0;
    int erred = 0;
    downloader->OnDownloaderDownloadError.Subscribe(
        [&errors](ContentDownloadError error, std::string message, std::string, ContentDownloadItem* first) {
            // The downloader reports the outage once for the whole queue, while the items below
            // each report their own change to Error: one error here against three there.
            ++errors;
            EXPECT_EQ(error, ContentDownloadError::NoWifi);
            EXPECT_EQ(message, "Internet is not reachable.");
        });
    for (const auto& item : items)
        item->OnDownloadStateChange.Subscribe(
            [&erred](ContentDownloadItem& changed) { erred += changed.State == ContentDownloadState::Error; });
    // The network stays away for all 120 frames, so a downloader that reported the outage again on
    // a retry would push the counts past 1 and 3.
    for (int i = 0; i < 120; ++i)
        FoundationTesting::Frame();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(erred, 3);
    for (const auto& item : items)
        EXPECT_EQ(item->State, ContentDownloadState::Queued);
    // The return of the network is enough: no item is requested again, yet all three complete
    // because the outage put them back in the queue.
    Engine::Device::SetReachability(Engine::NetworkReachability::ViaLocalAreaNetwork);
    for (int i = 0; i < 60 * 8; ++i)
        FoundationTesting::Frame();
    for (const auto& item : items)
        EXPECT_EQ(item->State, ContentDownloadState::Complete);
}

TEST(ContentDownloader, TheQueueKeepsOrderWithoutDuplicatesAndErrorsMapToTheNavigators) {
    DownloadQueue<int> queue;
    auto one = std::make_shared<int>(1);
    auto two = std::make_shared<int>(2);
    queue.AddLast(one);
    queue.AddFirst(two);
    // Adding an item that is already queued leaves it where it is. Had it moved to the end, the
    // order would be one, two.
    queue.AddLast(two);
    EXPECT_EQ(queue.ToArray(), (std::vector<std::shared_ptr<int>>{two, one}));
    EXPECT_EQ(queue.RemoveLast(), one);
    EXPECT_EQ(queue.RemoveFirst(), two);
    // An empty queue gives null, so a caller tests the pointer and needs no separate check first.
    EXPECT_EQ(queue.RemoveFirst(), nullptr);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(ContentDownloadErrorExtensions::ToAnalyticsError(ContentDownloadError::RunOutOfDiskSpace),
              "LowDiskSpace");
    EXPECT_EQ(ContentDownloadErrorExtensions::ToAnalyticsError(ContentDownloadError::LostWifi), "OdrErrorNoWiFi");
    // A value without a mapping, here 9, still gives a usable name.
    EXPECT_EQ(ContentDownloadErrorExtensions::ToAnalyticsError(static_cast<ContentDownloadError>(9)),
              "OdrErrorUnknown");
}
