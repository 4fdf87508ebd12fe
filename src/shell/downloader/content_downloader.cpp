/*
 * Queues contents for download and fetches them one at a time, and separately refreshes what is
 * known of each. An item hands its requests to its downloader, which keeps one item per content;
 * the DownloadAll routine, begun in OnStart, takes items from the queue, while refreshes run as
 * routines of their own. Both kinds of work await a yield instruction made by the subclass, real
 * or mock, then copy its result into the item and raise events. Cancelling disposes that
 * instruction, and the waiting routine sees this and leaves the item alone. m_DownloadError
 * carries each download's outcome back to the loop.
 */
#include "shell/downloader/content_downloader.h"

#include "content/bundles/asset_bundle_map.h"
#include "content/settings/platform_settings.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/startup_hooks.h"
#include "platform/storage/preferences.h"
#include "shell/content/content_info.h"
#include "shell/debug_context.h"
#include "shell/downloader/download_asset_bundle_reference.h"
#include "shell/downloader/downloader_yield_instructions.h"
#include "shell/persistent_instance.h"
#include "shell/project/project_info.h"
#include "shell/project/wait_conditions.h"

ENGINE_ENUM(KavoApp::ContentDownloader::ContentDownloadError,
            {{"None", KavoApp::ContentDownloader::ContentDownloadError::None},
             {"InsufficientDiskSpace", KavoApp::ContentDownloader::ContentDownloadError::InsufficientDiskSpace},
             {"RunOutOfDiskSpace", KavoApp::ContentDownloader::ContentDownloadError::RunOutOfDiskSpace},
             {"NoInternet", KavoApp::ContentDownloader::ContentDownloadError::NoInternet},
             {"NoWifi", KavoApp::ContentDownloader::ContentDownloadError::NoWifi},
             {"LostInternet", KavoApp::ContentDownloader::ContentDownloadError::LostInternet},
             {"LostWifi", KavoApp::ContentDownloader::ContentDownloadError::LostWifi},
             {"UnknownError", KavoApp::ContentDownloader::ContentDownloadError::UnknownError}});

namespace KavoApp::ContentDownloader {

ENGINE_REGISTER(AbstractContentDownloader, "KavoApp.ContentDownloader.AbstractContentDownloader");
ENGINE_REGISTER(ContentDownloader, "KavoApp.ContentDownloader.ContentDownloader");
ENGINE_REGISTER(MockContentDownloader, "KavoApp.ContentDownloader.MockContentDownloader");
// Runs the refresh of all the project's contents from start-up, with no call needed elsewhere.
ENGINE_STARTUP_HOOK(AfterFirstSceneWake, &RefreshAllContent::OnRefreshAllContent);

namespace {

// The same outage has two names: with the WiFi-only preference on it is NoWifi, otherwise
// NoInternet.
ContentDownloadError OutageError() {
    return AbstractContentDownloader::DownloadViaWiFiOnly() ? ContentDownloadError::NoWifi
                                                            : ContentDownloadError::NoInternet;
}

}  // namespace

// Items

float ContentDownloadItem::DownloadProgress() const {
    // A running download reports its own progress; without one only a complete item counts as 1,
    // so a queued or failed item shows 0.
    if (DownloadYieldInstruction)
        return DownloadYieldInstruction->GetProgressReport().TotalProgress();
    return State == ContentDownloadState::Complete ? 1.0f : 0.0f;
}

void ContentDownloadItem::RequestDownload(const std::string& downloadContext) {
    DownloadContext = downloadContext;
    // The downloader works with shared pointers, so the item is looked up again by its content
    // rather than passed as this. If the downloader is gone, the request does nothing beyond
    // keeping the context.
    if (AbstractContentDownloader* downloader = ContentDownloader.Get())
        downloader->RequestDownload(downloader->GetContentDownloadItem(ContentInfo));
}

void ContentDownloadItem::CancelDownload(bool forceReset) {
    if (AbstractContentDownloader* downloader = ContentDownloader.Get())
        downloader->CancelDownload(downloader->GetContentDownloadItem(ContentInfo), forceReset);
}

void ContentDownloadItem::RequestRefresh() {
    AbstractContentDownloader* downloader = ContentDownloader.Get();
    if (!downloader)
        return;
    // Once refreshed, an item only repeats the event to its listeners. A new check has to go
    // through the downloader's own RequestRefresh, which does not look at this flag.
    if (m_IsRefreshed)
        NotifyRefreshStateChange();
    else
        downloader->RequestRefresh(downloader->GetContentDownloadItem(ContentInfo));
}

void ContentDownloadItem::CancelRefresh() {
    if (AbstractContentDownloader* downloader = ContentDownloader.Get())
        downloader->CancelRefresh(downloader->GetContentDownloadItem(ContentInfo));
}

void ContentDownloadItem::Dispose() {
    // The field is emptied before Dispose runs, so code reached from Dispose finds no instruction
    // here and cannot dispose it twice.
    if (RefreshYieldInstruction)
        std::exchange(RefreshYieldInstruction, nullptr)->Dispose();
    if (DownloadYieldInstruction)
        std::exchange(DownloadYieldInstruction, nullptr)->Dispose();
    ReleaseAssetBundles();
}

void ContentDownloadItem::ReleaseAssetBundles() {
    if (ResourceAssetBundle)
        std::exchange(ResourceAssetBundle, nullptr)->Release();
    if (SceneAssetBundle)
        std::exchange(SceneAssetBundle, nullptr)->Release();
}

std::string ContentDownloadItem::ContentName() const {
    return ContentInfo ? ContentInfo->SubmoduleName().value_or("Unknown") : "Unknown";
}

void ContentDownloadItem::NotifyDownloadStateChange(ContentDownloadState state, ContentDownloadError error) {
    // An unchanged pair raises no event and writes no log line. Queued with None reported twice,
    // for example, reaches the listeners once.
    if (state == State && error == Error)
        return;
    DebugContext::Log(Engine::LogType::Log, "ContentDownloader->State changed for " + ContentName() +
                                                " : State = " + ToString(state) + ", Error = " + ToString(error));
    // Both fields are set before the event, so a listener that reads the item sees the new state.
    State = state;
    Error = error;
    OnDownloadStateChange(*this);
}

void ContentDownloadItem::NotifyRefreshStateChange() {
    m_IsRefreshed = true;
    DebugContext::Log(Engine::LogType::Log, "ContentDownloader->State Refreshed for " + ContentName() +
                                                " : State = " + ToString(State) + ", Error = " + ToString(Error));
    OnRefreshStateChange(*this);
}

// The downloader

void AbstractContentDownloader::Describe(Engine::Schema<AbstractContentDownloader>&) {}

bool AbstractContentDownloader::DownloadViaWiFiOnly() {
    // A missing preference counts as 1, so downloads stay on WiFi until another value is stored.
    return Engine::Preferences::GetInt(DownloadViaWiFiOnlyKey, 1) == 1;
}

bool AbstractContentDownloader::IsInternetAvailable() {
    Engine::NetworkReachability reachability = Engine::Device::Reachability();
    if (reachability == Engine::NetworkReachability::NotReachable)
        return false;
    // Carrier data counts as no internet while the WiFi-only preference is on; with it off, any
    // reachable network will do.
    return !(reachability == Engine::NetworkReachability::ViaCarrierDataNetwork && DownloadViaWiFiOnly());
}

AbstractContentDownloader::ItemPointer AbstractContentDownloader::GetContentDownloadItem(
    const std::shared_ptr<Content::ContentInfo>& contentInfo) {
    // The reference leads into the map, so filling it below also stores the new item. The key is
    // the content's address, so equal contents in two objects get two items, and all null contents
    // share one.
    ItemPointer& item = m_DownloadItemsByContentInfo[contentInfo.get()];
    if (!item) {
        item = std::make_shared<ContentDownloadItem>();
        item->ContentDownloader = this;
        item->ContentInfo = contentInfo;
    }
    return item;
}

std::vector<AbstractContentDownloader::ItemPointer> AbstractContentDownloader::GetContentDownloadItems(
    const std::vector<std::shared_ptr<Content::ContentInfo>>& infos) {
    std::vector<ItemPointer> items;
    for (const auto& info : infos)
        items.push_back(GetContentDownloadItem(info));
    return items;
}

void AbstractContentDownloader::RequestDownload(const ItemPointer& item) {
    // Only an Unknown item can join the queue, which keeps an item from being queued twice. An
    // item left in Error, by a lack of internet for example, must first go through CancelDownload,
    // which sets it back to Unknown.
    if (item->State != ContentDownloadState::Unknown)
        return;
    if (!IsInternetAvailable()) {
        item->NotifyDownloadStateChange(ContentDownloadState::Error, OutageError());
        return;
    }
    m_DownloadQueue.AddLast(item);
    item->NotifyDownloadStateChange(ContentDownloadState::Queued, ContentDownloadError::None);
}

void AbstractContentDownloader::CancelDownload(const ItemPointer& item, bool forceReset) {
    // A complete item is kept unless forceReset is set; even then its bundles are not released
    // here.
    if (item->State == ContentDownloadState::Complete && !forceReset)
        return;
    // If DownloadContent is waiting on this instruction, it wakes to a disposed one and reports an
    // unsuccessful finish without touching the state set below.
    if (item->DownloadYieldInstruction)
        std::exchange(item->DownloadYieldInstruction, nullptr)->Dispose();
    m_DownloadQueue.Remove(item);
    item->NotifyDownloadStateChange(ContentDownloadState::Unknown, ContentDownloadError::None);
    OnDownloaderDownloadCancel(item.get());
}

void AbstractContentDownloader::RequestRefresh(const std::vector<ItemPointer>& items) {
    StartRoutine(RefreshBatch(Self(this), items));
}

void AbstractContentDownloader::RequestRefresh(const ItemPointer& item) {
    // An item that is queued, downloading, refreshing or in error keeps its state; its listeners
    // are only told that the refresh is done.
    if (item->State == ContentDownloadState::Unknown || item->State == ContentDownloadState::Complete)
        StartRoutine(RefreshContent(Self(this), item));
    else
        item->NotifyRefreshStateChange();
}

void AbstractContentDownloader::CancelRefresh(const ItemPointer& item) {
    if (item->RefreshYieldInstruction)
        std::exchange(item->RefreshYieldInstruction, nullptr)->Dispose();
    // The state is set directly, so no download event is raised. RefreshContent leaves the item as
    // it is once its instruction is disposed, so without this it would stay in Refreshing.
    if (item->State == ContentDownloadState::Refreshing)
        item->State = ContentDownloadState::Unknown;
}

void AbstractContentDownloader::OnStart() {
    // The factory is static and captures nothing, so it is shared by all downloaders and does not
    // depend on this one's life. It is set before the download loop starts, since downloads need
    // bundle references.
    DownloadAssetBundleReference::CreateAdaptor = [](const std::string& name) {
        return KavoCore::AssetBundles::AssetBundleMap::Instance().CreateAdaptor(
            name, true, [](const std::string& tag) { return KavoPlatform::PlatformUtil::AppendVersion(tag); });
    };
    StartRoutine(DownloadAll(Self(this)));
}

void AbstractContentDownloader::OnDestroy() {
    // The items give up their instructions and bundles here, as other holders of the shared
    // pointers may keep the items themselves alive.
    for (auto& [content, item] : m_DownloadItemsByContentInfo)
        item->Dispose();
    StopAllRoutines();
}

void AbstractContentDownloader::NotifyAll(ContentDownloadState state, ContentDownloadError error) {
    // Walks an array instead of the queue itself, because a listener may cancel an item and so
    // change the queue during the loop.
    for (const ItemPointer& item : m_DownloadQueue.ToArray())
        item->NotifyDownloadStateChange(state, error);
}

void AbstractContentDownloader::NotifyAndDequeueAll(ContentDownloadState state, ContentDownloadError error) {
    // Must come before Clear, as NotifyAll finds its items in the queue.
    NotifyAll(state, error);
    m_DownloadQueue.Clear();
}

// The outer loop idles a frame at a time while the queue is empty, then waits for a connection;
// the inner loop downloads item after item until the queue runs dry. Each wait is followed by a
// test of self, since the downloader may be destroyed meanwhile.
Engine::Routine AbstractContentDownloader::DownloadAll(Self self) {
    while (self) {
        if (self->m_DownloadQueue.IsEmpty()) {
            co_await Engine::NextFrame();
            continue;
        }
        // Clearing the error lets the wait below report an outage; it does so only while the error
        // is None.
        self->m_DownloadError = ContentDownloadError::None;
        co_await WaitForInternetConnection(self, InternetConnectionCheckDelay);
        while (self) {
            // No item means the queue is empty, perhaps because the last one was cancelled during
            // the wait, so control returns to the outer loop.
            ItemPointer item = self->m_DownloadQueue.RemoveFirst();
            if (!item) {
                co_await Engine::NextFrame();
                break;
            }
            self->m_DownloadError = ContentDownloadError::None;
            co_await DownloadContent(self, item);
            ContentDownloadError error = self->m_DownloadError;
            if (error == ContentDownloadError::LostInternet || error == ContentDownloadError::LostWifi) {
                // A lost connection puts the item back at the front, so it is tried again before
                // the others. With A interrupted and B, C waiting, the order stays A, B, C.
                self->m_DownloadQueue.AddFirst(item);
                item->NotifyDownloadStateChange(ContentDownloadState::Queued, ContentDownloadError::None);
                // m_DownloadError still holds the loss already reported by DownloadContent, so
                // this wait does not report the outage a second time.
                co_await WaitForInternetConnection(self, InternetConnectionCheckDelay);
            } else if (error == ContentDownloadError::RunOutOfDiskSpace) {
                // The items behind this one would meet the same full disk, so they all get its
                // error and leave the queue. DownloadContent has already stored that error in
                // item->Error.
                self->NotifyAndDequeueAll(ContentDownloadState::Error, item->Error);
            }
        }
    }
}

Engine::Routine AbstractContentDownloader::WaitForInternetConnection(Self self, float delay) {
    while (self && !self->m_DownloadQueue.IsEmpty()) {
        auto test = Project::InternetReachabilityYieldInstruction::Create(self.Get());
        co_await test;
        // Ends when the connection is back, and also when cancelling has emptied the queue, so
        // that nobody waits for a download no longer wanted. The test of self comes first because
        // the queue belongs to it.
        if (!self || self->m_DownloadQueue.IsEmpty() || test->IsInternetReachable())
            co_return;
        // Reports an outage once, however many tests fail: three failed tests in a row give one
        // error event and three delays.
        if (self->m_DownloadError == ContentDownloadError::None) {
            self->m_DownloadError = OutageError();
            // Listeners see the error pass by, but the items end as Queued and stay in the queue,
            // ready to go on when the connection returns.
            self->NotifyAll(ContentDownloadState::Error, self->m_DownloadError);
            self->NotifyAll(ContentDownloadState::Queued, ContentDownloadError::None);
            self->OnDownloaderDownloadError(self->m_DownloadError, NoInternetErrorMessage, "",
                                            self->m_DownloadQueue.GetFirst().get());
        }
        co_await Engine::Seconds(delay);
    }
}

Engine::Routine AbstractContentDownloader::RefreshBatch(Self self, std::vector<ItemPointer> items) {
    for (const ItemPointer& item : items) {
        if (!self)
            co_return;
        // The state is tested when the item's turn comes, not when the batch was requested, as it
        // may have been queued for download while earlier items were refreshed.
        if (item->State == ContentDownloadState::Unknown || item->State == ContentDownloadState::Complete)
            co_await RefreshContent(self, item);
        else
            item->NotifyRefreshStateChange();
    }
}

Engine::Routine AbstractContentDownloader::RefreshContent(Self self, ItemPointer item) {
    std::string resource = item->ContentInfo ? item->ContentInfo->ResourceAssetBundleName() : "";
    std::string scene = item->ContentInfo ? item->ContentInfo->SceneAssetBundleName() : "";
    // A newer refresh replaces the older one, whose routine then ends at the IsDisposed test
    // below.
    if (item->RefreshYieldInstruction)
        std::exchange(item->RefreshYieldInstruction, nullptr)->Dispose();
    std::shared_ptr<AbstractDownloaderYieldInstruction> refresh = self->CreateRefreshYieldInstruction(resource, scene);
    item->RefreshYieldInstruction = refresh;
    item->NotifyDownloadStateChange(ContentDownloadState::Refreshing, ContentDownloadError::None);
    co_await refresh;
    // A disposed refresh was cancelled or replaced, and the item now belongs to whoever did that;
    // writing a result here would overwrite their state.
    if (refresh->IsDisposed())
        co_return;
    // Set directly, so the result is announced by the refresh event at the end and not by a
    // download event.
    item->State = refresh->DownloadState();
    item->Error = ContentDownloadError::None;
    if (KavoCore::AssetBundles::AssetBundleOptions::UseAssetBundlesInEditor) {
        if (item->State == ContentDownloadState::Unknown) {
            // Content that turns out not to be there must not keep bundles from an earlier
            // download.
            item->ReleaseAssetBundles();
        } else if (item->State == ContentDownloadState::Complete) {
            // Each bundle is retained only when the item does not hold it yet, so repeated
            // refreshes do not pile up references that ReleaseAssetBundles, which releases once,
            // would leave behind.
            if (!item->ResourceAssetBundle) {
                item->ResourceAssetBundle = DownloadAssetBundleReference::FindOrCreateReference(resource);
                item->ResourceAssetBundle->Retain();
            }
            if (!item->SceneAssetBundle) {
                item->SceneAssetBundle = DownloadAssetBundleReference::FindOrCreateReference(scene);
                item->SceneAssetBundle->Retain();
            }
        }
    }
    refresh->Dispose();
    // Only this routine's own instruction is cleared; a newer one may have taken the field.
    if (item->RefreshYieldInstruction == refresh)
        item->RefreshYieldInstruction.reset();
    item->NotifyRefreshStateChange();
}

Engine::Routine AbstractContentDownloader::DownloadContent(Self self, ItemPointer item) {
    // Each start event is matched by one finish event, with false after a cancel or an error,
    // unless the downloader itself goes away during the wait.
    self->OnDownloaderDownloadStart(item.get());
    std::string resource = item->ContentInfo ? item->ContentInfo->ResourceAssetBundleName() : "";
    std::string scene = item->ContentInfo ? item->ContentInfo->SceneAssetBundleName() : "";
    if (item->DownloadYieldInstruction)
        std::exchange(item->DownloadYieldInstruction, nullptr)->Dispose();
    std::shared_ptr<AbstractDownloaderYieldInstruction> download =
        self->CreateDownloadYieldInstruction(resource, scene);
    item->DownloadYieldInstruction = download;
    item->NotifyDownloadStateChange(ContentDownloadState::Downloading, ContentDownloadError::None);
    co_await download;
    if (!self)
        co_return;
    if (download->IsDisposed()) {
        self->OnDownloaderDownloadFinish(item.get(), false);
        co_return;
    }
    // The outcome is copied out before the download is disposed below.
    ContentDownloadError error = download->DownloadError();
    std::string message = download->DownloadErrorMessage();
    std::string adaptorType = download->DownloadErrorAdaptorType();
    if (error == ContentDownloadError::None && download->ResourceAssetBundle && download->SceneAssetBundle) {
        item->ReleaseAssetBundles();
        item->ResourceAssetBundle = download->ResourceAssetBundle;
        item->SceneAssetBundle = download->SceneAssetBundle;
        // The item takes its own hold on both bundles before the download is disposed, so it does
        // not rely on the download's.
        item->ResourceAssetBundle->Retain();
        item->SceneAssetBundle->Retain();
    }
    download->Dispose();
    if (item->DownloadYieldInstruction == download)
        item->DownloadYieldInstruction.reset();
    if (error != ContentDownloadError::None) {
        // This is how DownloadAll learns of the failure: it reads the field after this routine
        // ends, then requeues the item, fails the whole queue or simply goes on.
        self->m_DownloadError = error;
        // The state changes before the error and finish events, so their listeners already find
        // the item in Error.
        item->NotifyDownloadStateChange(ContentDownloadState::Error, error);
        self->OnDownloaderDownloadError(error, message, adaptorType, item.get());
        self->OnDownloaderDownloadFinish(item.get(), false);
    } else {
        item->NotifyDownloadStateChange(ContentDownloadState::Complete, ContentDownloadError::None);
        self->OnDownloaderDownloadFinish(item.get(), true);
    }
}

// The two kinds

void ContentDownloader::Describe(Engine::Schema<ContentDownloader>& schema) {
    schema.Base<AbstractContentDownloader>();
}

AbstractContentDownloader* ContentDownloader::Instance() {
    // The reference is static, so repeated calls share it and PersistentInstance can hand back the
    // same downloader.
    static Engine::Ref<ContentDownloader> s_Instance;
    return PersistentInstance(s_Instance, "ContentDownloader");
}

std::shared_ptr<AbstractDownloaderYieldInstruction> ContentDownloader::CreateRefreshYieldInstruction(
    const std::string& resourceAssetBundleName, const std::string& sceneAssetBundleName) {
    return RefreshYieldInstruction::Create(this, resourceAssetBundleName, sceneAssetBundleName);
}

std::shared_ptr<AbstractDownloaderYieldInstruction> ContentDownloader::CreateDownloadYieldInstruction(
    const std::string& resourceAssetBundleName, const std::string& sceneAssetBundleName) {
    return DownloadYieldInstruction::Create(this, resourceAssetBundleName, sceneAssetBundleName);
}

void MockContentDownloader::Describe(Engine::Schema<MockContentDownloader>& schema) {
    schema.Base<AbstractContentDownloader>();
    schema.Field("m_MockError", &MockContentDownloader::m_MockError);
    schema.Field("m_MockQueuedTime", &MockContentDownloader::m_MockQueuedTime);
    schema.Field("m_MockDownloadTime", &MockContentDownloader::m_MockDownloadTime);
    schema.Field("m_UseMockDownloader", &MockContentDownloader::m_UseMockDownloader);
}

MockContentDownloader* MockContentDownloader::Instance() {
    static Engine::Ref<MockContentDownloader> s_Instance;
    return PersistentInstance(s_Instance, "MockContentDownloader");
}

// The mock ignores the bundle names; its refresh is given the mock queued time, while its download
// gets the download time and the error to simulate.
std::shared_ptr<AbstractDownloaderYieldInstruction> MockContentDownloader::CreateRefreshYieldInstruction(
    const std::string&, const std::string&) {
    return MockRefreshYieldInstruction::Create(this, m_MockQueuedTime);
}

std::shared_ptr<AbstractDownloaderYieldInstruction> MockContentDownloader::CreateDownloadYieldInstruction(
    const std::string&, const std::string&) {
    return MockDownloadYieldInstruction::Create(this, m_MockDownloadTime, m_MockError);
}

// The start-up refresh

void RefreshAllContent::OnRefreshAllContent() {
    // The routine runs on the downloader, so it ends with it.
    if (AbstractContentDownloader* downloader = ContentDownloader::Instance())
        downloader->StartRoutine(RefreshAsync(Engine::Ref<AbstractContentDownloader>(downloader)));
}

Engine::Routine RefreshAllContent::RefreshAsync(Engine::Ref<AbstractContentDownloader> downloader) {
    co_await Engine::Seconds(DELAY);
    std::shared_ptr<Project::ProjectInfo> info = Project::ProjectInfo::Instance();
    // The downloader may have been destroyed during the delay, and there may be no project info;
    // either way nothing is refreshed.
    if (!info || !downloader)
        co_return;
    downloader->RequestRefresh(downloader->GetContentDownloadItems(info->ContentInfo()));
}

}  // namespace KavoApp::ContentDownloader
