/*
 * Runs the refresh and download work for a content's two bundles as objects that can be waited on,
 * in real and timer-driven versions. Each Create builds the object and passes its coroutine to
 * Start, which runs it on a host component; the routine stores its result and ends through
 * Complete. Downloads go through the shared bundle handles, while refreshes ask the bundle map,
 * the cache and, for on-demand bundles, a resource query. Dispose is needed after finished work
 * too, because Complete leaves the bundle handles held.
 */
#include "shell/downloader/downloader_yield_instructions.h"

#include "content/bundles/asset_bundle_cache.h"
#include "content/bundles/asset_bundle_map.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"
#include "shell/debug_context.h"
#include "shell/downloader/content_downloader.h"
#include "shell/downloader/download_asset_bundle_reference.h"
#include "shell/project/wait_conditions.h"

namespace KavoApp::ContentDownloader {
namespace {

using KavoCore::AssetBundles::AssetBundleAdaptorType;
using KavoCore::AssetBundles::AssetBundleMap;

// Matched by exact text; with any other wording the error would fall through to the connection
// test below.
constexpr const char* LOW_DISK_SPACE_ERROR = "KavoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor.LowDiskSpaceError";

}  // namespace

// The common life

void AbstractDownloaderYieldInstruction::Start(Engine::Component* host, Engine::Routine routine,
                                               const char* className) {
    // Marked done so that a waiter does not hang; the routine is dropped without being started.
    if (!host) {
        m_IsDone = true;
        DebugContext::Log(Engine::LogType::Error,
                          std::string(className) + "-> The host component reference passed is null.");
        return;
    }
    // Set before the routine starts, because its first steps run inside StartRoutine and the
    // refresh reads the host there.
    m_Host = host;
    Engine::RoutineHandle handle = host->StartRoutine(std::move(routine));
    // A routine with nothing to wait for has already passed through Complete, which cleared
    // m_Routine. Storing the handle now would make finished work look as if it were running.
    if (!m_IsDone)
        m_Routine = handle;
}

// Ends the work but leaves state, error and bundle handles in place for whoever waited. Results
// must be stored before this call, since it is what marks them as ready.
void AbstractDownloaderYieldInstruction::Complete() {
    m_ProgressReport.Reset();
    m_IsDone = true;
    m_Host = nullptr;
    m_Routine = {};
}

void AbstractDownloaderYieldInstruction::Dispose() {
    // Both are set only while the routine is unfinished, so cancelled work is reset to Unknown and
    // None, while finished work keeps its result.
    if (m_Host && m_Routine) {
        m_DownloadState = ContentDownloadState::Unknown;
        m_DownloadError = ContentDownloadError::None;
        if (Engine::Component* host = m_Host.Get())
            host->StopRoutine(m_Routine);
        // Also marks cancelled work as done, so a waiter is released instead of waiting for a
        // stopped routine.
        Complete();
    }
    // Outside the condition, because a download that has completed or failed still holds its
    // handles.
    ReleaseAssetBundles();
    m_IsDisposed = true;
}

// Gives back the counts that the download took with Retain. Each field is emptied before its
// release, so a second call does not give a count back twice.
void AbstractDownloaderYieldInstruction::ReleaseAssetBundles() {
    if (ResourceAssetBundle)
        std::exchange(ResourceAssetBundle, nullptr)->Release();
    if (SceneAssetBundle)
        std::exchange(SceneAssetBundle, nullptr)->Release();
}

// Download

std::shared_ptr<DownloadYieldInstruction> DownloadYieldInstruction::Create(Engine::Component* host,
                                                                           std::string resourceAssetBundleName,
                                                                           std::string sceneAssetBundleName) {
    std::shared_ptr<DownloadYieldInstruction> made(new DownloadYieldInstruction());
    // The routine gets its own shared pointer and its own strings, since it can outlive this call
    // and the caller's interest in the object.
    made->Start(host, Download(made, std::move(resourceAssetBundleName), std::move(sceneAssetBundleName)),
                "DownloadYieldInstruction");
    return made;
}

// The order decides. The disk error is tested first, so being offline does not hide it. Next, any
// other error counts as a lost connection if the device is offline now: a text such as "timeout"
// gives LostWifi offline with Wi-Fi only on, LostInternet offline with it off, and UnknownError
// online.
ContentDownloadError DownloadYieldInstruction::GetContentDownloadErrorFromString(const std::string& errorString) {
    if (errorString == LOW_DISK_SPACE_ERROR)
        return ContentDownloadError::RunOutOfDiskSpace;
    if (errorString == KavoCore::AssetBundles::AssetBundleAdaptorError::NoInternet ||
        !AbstractContentDownloader::IsInternetAvailable())
        return AbstractContentDownloader::DownloadViaWiFiOnly() ? ContentDownloadError::LostWifi
                                                                : ContentDownloadError::LostInternet;
    return ContentDownloadError::UnknownError;
}

// Copies what the caller needs from the handle, then completes. The handles stay held until
// Dispose or ReleaseAssetBundles. A bundle without metadata is reported with the Unknown adaptor
// type.
void DownloadYieldInstruction::Fail(const DownloadAssetBundleReference& handle) {
    DebugContext::Log(Engine::LogType::Error, handle.error());
    m_DownloadError = GetContentDownloadErrorFromString(handle.error());
    const std::string& name = handle.assetBundleName();
    auto metadata = AssetBundleMap::Instance().GetAssetBundleMetadata(name);
    m_DownloadErrorAdaptorType =
        KavoCore::AssetBundles::ToString(metadata ? metadata->AdaptorType() : AssetBundleAdaptorType::Unknown);
    m_DownloadErrorMessage = handle.error();
    Complete();
}

Engine::Routine DownloadYieldInstruction::Download(std::shared_ptr<DownloadYieldInstruction> self, std::string resource,
                                                   std::string scene) {
    // With bundles switched off there is nothing to fetch, so the work is done before Create
    // returns and holds no handles.
    if (!KavoCore::AssetBundles::AssetBundleOptions::UseAssetBundlesInEditor) {
        self->Complete();
        co_return;
    }
    self->m_ProgressReport.Reset();
    DebugContext::Log(Engine::LogType::Log,
                      "ContentDownloader-> Finding or creating reference to asset bundle: " + resource);
    self->ResourceAssetBundle = DownloadAssetBundleReference::FindOrCreateReference(resource);
    // The count that came with the handle is given back on the next frame. Without this one the
    // handle would dispose itself after the fetch and take the bundle with it.
    self->ResourceAssetBundle->Retain();
    self->m_ProgressReport.Index = 0;
    // Two steps, counted from 0: the resource bundle is step 0 and the scene bundle step 1.
    self->m_ProgressReport.Count = 2;
    self->m_ProgressReport.Item = std::make_shared<LoadAssetBundleProgressReportItem>(self->ResourceAssetBundle);
    // A local copy, because the field can be emptied during the wait; the lines after it read the
    // error from this copy.
    std::shared_ptr<DownloadAssetBundleReference> first = self->ResourceAssetBundle;
    co_await first;
    DebugContext::Log(Engine::LogType::Log,
                      "ContentDownloader-> Completed finding or creating reference to asset bundle: " + resource);
    // A failed resource bundle ends the work here, and the scene bundle is not requested.
    if (!first->error().empty()) {
        self->Fail(*first);
        co_return;
    }
    DebugContext::Log(Engine::LogType::Log,
                      "ContentDownloader-> Finding or creating reference to asset bundle: " + scene);
    // The resource handle stays held meanwhile, so both bundles are kept together once this step
    // succeeds.
    self->SceneAssetBundle = DownloadAssetBundleReference::FindOrCreateReference(scene);
    self->SceneAssetBundle->Retain();
    self->m_ProgressReport.Index = 1;
    self->m_ProgressReport.Item = std::make_shared<LoadAssetBundleProgressReportItem>(self->SceneAssetBundle);
    std::shared_ptr<DownloadAssetBundleReference> second = self->SceneAssetBundle;
    co_await second;
    DebugContext::Log(Engine::LogType::Log,
                      "ContentDownloader-> Completed finding or creating reference to asset bundle: " + scene);
    if (!second->error().empty()) {
        self->Fail(*second);
        co_return;
    }
    self->Complete();
}

// Refresh

std::shared_ptr<RefreshYieldInstruction> RefreshYieldInstruction::Create(Engine::Component* host,
                                                                         std::string resourceAssetBundleName,
                                                                         std::string sceneAssetBundleName) {
    std::shared_ptr<RefreshYieldInstruction> made(new RefreshYieldInstruction());
    made->Start(host, RefreshDownload(made, std::move(resourceAssetBundleName), std::move(sceneAssetBundleName)),
                "RefreshYieldInstruction");
    return made;
}

Engine::Routine RefreshYieldInstruction::RefreshDownload(std::shared_ptr<RefreshYieldInstruction> self,
                                                         std::string resource, std::string scene) {
    AssetBundleMap& map = AssetBundleMap::Instance();
    AssetBundleAdaptorType resourceType = map.GetAdaptorType(resource);
    AssetBundleAdaptorType sceneType = map.GetAdaptorType(scene);
    // Only hosted bundles are looked up in the cache; the other types are judged by the branches
    // below.
    auto missing = [](AssetBundleAdaptorType type, const std::string& name) {
        return type == AssetBundleAdaptorType::HostedAssetBundle &&
               !KavoCore::AssetBundles::AssetBundleCache::IsAssetBundleCached(name);
    };
    // A bundle the map does not list, or one of the store's own delivery, can never be loaded here.
    auto unloadable = [](AssetBundleAdaptorType type) {
        return type == AssetBundleAdaptorType::Unknown || type == AssetBundleAdaptorType::PlayAssetDelivery;
    };
    bool useBundles = KavoCore::AssetBundles::AssetBundleOptions::UseAssetBundlesInEditor;
    // One missing bundle is enough: a cached resource bundle with an uncached scene bundle gives
    // Unknown. With bundles switched off the cache is not asked.
    if (useBundles && (missing(resourceType, resource) || missing(sceneType, scene))) {
        self->m_DownloadState = ContentDownloadState::Unknown;
    } else if (resourceType == AssetBundleAdaptorType::OnDemandResources ||
               sceneType == AssetBundleAdaptorType::OnDemandResources) {
        DebugContext::Log(Engine::LogType::Log, "ContentDownloader-> Querying For Content Resource Availability.");
        Engine::Component* host = self->m_Host.Get();
        // One on-demand bundle is enough to send both names to the query, whose answer then
        // decides for the pair.
        auto query = Project::ResourceQueryYieldInstruction::Create(host, {resource, scene});
        co_await query;
        self->m_DownloadState =
            query->IsResourceAvailable() ? ContentDownloadState::Complete : ContentDownloadState::Unknown;
        // Disposed only after its answer has been read.
        query->Dispose();
    } else if (unloadable(resourceType) || unloadable(sceneType)) {
        // Reached only when neither bundle is on-demand. A cached hosted bundle paired with one
        // the map does not list ends here.
        self->m_DownloadState = ContentDownloadState::Unknown;
    } else {
        self->m_DownloadState = ContentDownloadState::Complete;
    }
    self->Complete();
}

// Mocks

std::shared_ptr<MockDownloadYieldInstruction> MockDownloadYieldInstruction::Create(Engine::Component* host,
                                                                                   float mockDownloadTime,
                                                                                   ContentDownloadError mockError) {
    std::shared_ptr<MockDownloadYieldInstruction> made(new MockDownloadYieldInstruction());
    // Both values are set before Start, because the routine reads the error in its first step.
    made->m_MockDownloadTime = mockDownloadTime;
    made->m_MockError = mockError;
    made->Start(host, Download(made), "MockDownloadYieldInstruction");
    return made;
}

Engine::Routine MockDownloadYieldInstruction::Download(std::shared_ptr<MockDownloadYieldInstruction> self) {
    // A preset error skips the timer, so the object is already done when Create returns it.
    if (self->m_MockError != ContentDownloadError::None) {
        self->m_DownloadError = self->m_MockError;
        self->Complete();
        co_return;
    }
    self->m_ProgressReport.Reset();
    self->m_ProgressReport.Index = 0;
    self->m_ProgressReport.Count = 1;
    // Kept under its own type, because the report's item is a general step without a setter.
    auto item = std::make_shared<MockProgressReport>();
    self->m_ProgressReport.Item = item;
    float elapsed = 0;
    // With a duration of 2 seconds and frames of 0.5, the reported values are 0, 0.25, 0.5 and
    // 0.75, and the loop ends when elapsed reaches 2. A duration of 0 skips the loop, and with it
    // the division.
    while (elapsed < self->m_MockDownloadTime) {
        item->UpdateProgress(std::clamp(elapsed / self->m_MockDownloadTime, 0.0f, 1.0f));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    self->Complete();
}

std::shared_ptr<MockRefreshYieldInstruction> MockRefreshYieldInstruction::Create(Engine::Component* host,
                                                                                 float mockRefreshTime) {
    std::shared_ptr<MockRefreshYieldInstruction> made(new MockRefreshYieldInstruction());
    made->Start(host, RefreshDownload(made, mockRefreshTime), "MockRefreshYieldInstruction");
    return made;
}

Engine::Routine MockRefreshYieldInstruction::RefreshDownload(std::shared_ptr<MockRefreshYieldInstruction> self,
                                                             float seconds) {
    co_await Engine::Seconds(seconds);
    // The mock refresh finds nothing on the device, whatever the content, so a download can still
    // be tried afterwards.
    self->m_DownloadState = ContentDownloadState::Unknown;
    self->Complete();
}

}  // namespace KavoApp::ContentDownloader
