/*
 * Keeps a download record for each content and declares the component that works through those
 * records, a mock of it for trials, and a start-up refresh. A record ties a content to its running
 * refresh and download work, its two bundle handles and its latest state and error. The component
 * finds records by content, queues them, and runs its waiting steps as static routines. Its
 * subclasses supply the yield instructions that do the work, so the queueing and connection
 * handling stay in the shared base.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "shell/downloader/download_types.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoApp::Content {
class ContentInfo;
}

namespace KavoApp::ContentDownloader {

// Forward declarations are enough for the shared pointers and references below; code that calls
// into these types has to include their headers.
class AbstractContentDownloader;
class AbstractDownloaderYieldInstruction;
class DownloadAssetBundleReference;

/// What the downloader knows of one content: whether its two bundles are on the device, and its running work.
class ContentDownloadItem {
public:
    using ContentDownloadItemCallback = Engine::Event<ContentDownloadItem&>;

    ContentDownloadItemCallback OnRefreshStateChange;
    ContentDownloadItemCallback OnDownloadStateChange;
    std::string DownloadContext;
    // The component holds its items by shared pointer in its map, so this link back is an engine
    // reference and not a second owner.
    Engine::Ref<AbstractContentDownloader> ContentDownloader;
    std::shared_ptr<Content::ContentInfo> ContentInfo;
    // The refresh instruction also answers Unknown when a bundle is missing, so this value alone
    // does not tell an unchecked content from one that was checked and is absent.
    ContentDownloadState State = ContentDownloadState::Unknown;
    ContentDownloadError Error = ContentDownloadError::None;
    std::shared_ptr<AbstractDownloaderYieldInstruction> RefreshYieldInstruction;
    std::shared_ptr<AbstractDownloaderYieldInstruction> DownloadYieldInstruction;
    // Holding the shared pointer keeps the handle object alive but not its bundle: once the
    // handle's own count runs out it disposes itself and lets the bundle go. Each stored handle
    // therefore needs a count of its own, given back with one Release.
    std::shared_ptr<DownloadAssetBundleReference> ResourceAssetBundle;
    std::shared_ptr<DownloadAssetBundleReference> SceneAssetBundle;

    bool IsRefreshed() const { return m_IsRefreshed; }
    float DownloadProgress() const;

    void RequestDownload(const std::string& downloadContext);
    void CancelDownload(bool forceReset);
    void RequestRefresh();
    void CancelRefresh();

    void Dispose();
    void ReleaseAssetBundles();
    void NotifyDownloadStateChange(ContentDownloadState state, ContentDownloadError error);
    void NotifyRefreshStateChange();

private:
    std::string ContentName() const;
    bool m_IsRefreshed = false;
};

/// Keeps one item per content and fetches contents into the bundle cache one at a time, waiting for a usable
/// connection and keeping to Wi-Fi when asked.
class AbstractContentDownloader : public Engine::Component {
public:
    using ItemPointer = std::shared_ptr<ContentDownloadItem>;
    static constexpr const char* NoInternetErrorMessage = "Internet is not reachable.";
    static constexpr const char* LostInternetErrorMessage = "KavoCore.AssetBundles.AssetBundleAdaptorError.NoInternet";
    static constexpr const char* DownloadViaWiFiOnlyKey = "KavoApp.Project.ProjectNavigator.DownloadViaWiFiOnly";
    static constexpr float InternetConnectionCheckDelay = 0.5f;  // seconds between connectivity tests

    static void Describe(Engine::Schema<AbstractContentDownloader>& schema);
    // Also decides how a dropped connection is named: the download instruction reports LostWifi
    // when this is true and LostInternet otherwise.
    static bool DownloadViaWiFiOnly();
    // Static, so the download instruction can ask without an instance. When it answers false, a
    // failed fetch counts as a lost connection, unless the disk was full.
    static bool IsInternetAvailable();

    Engine::Event<ContentDownloadError, std::string, std::string, ContentDownloadItem*> OnDownloaderDownloadError;
    // Handlers get a raw pointer that carries no ownership; one that needs the item after the call
    // has to keep a shared pointer.
    Engine::Event<ContentDownloadItem*> OnDownloaderDownloadCancel;
    Engine::Event<ContentDownloadItem*> OnDownloaderDownloadStart;
    Engine::Event<ContentDownloadItem*, bool> OnDownloaderDownloadFinish;

    DownloadQueue<ContentDownloadItem>& GetDownloadQueue() { return m_DownloadQueue; }
    ItemPointer GetContentDownloadItem(const std::shared_ptr<Content::ContentInfo>& contentInfo);
    std::vector<ItemPointer> GetContentDownloadItems(const std::vector<std::shared_ptr<Content::ContentInfo>>& infos);
    void RequestDownload(const ItemPointer& item);
    void CancelDownload(const ItemPointer& item, bool forceReset);
    void RequestRefresh(const std::vector<ItemPointer>& items);
    void RequestRefresh(const ItemPointer& item);
    void CancelRefresh(const ItemPointer& item);

    // Work may already be done when it is returned, because the yield instructions start their
    // routine inside Create. Do not count on at least one frame of waiting.
    virtual std::shared_ptr<AbstractDownloaderYieldInstruction> CreateRefreshYieldInstruction(
        const std::string& resourceAssetBundleName, const std::string& sceneAssetBundleName) = 0;
    // Both names are plain strings, so swapping them still compiles. The order matters: the
    // download instruction fetches the resource bundle first and asks for the scene bundle only
    // after that succeeds.
    virtual std::shared_ptr<AbstractDownloaderYieldInstruction> CreateDownloadYieldInstruction(
        const std::string& resourceAssetBundleName, const std::string& sceneAssetBundleName) = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    using Self = Engine::Ref<AbstractContentDownloader>;
    // The routines are static and take the component by value, because a coroutine copies its
    // parameters into its frame but would keep only a bare pointer for "this".
    static Engine::Routine DownloadAll(Self self);
    static Engine::Routine WaitForInternetConnection(Self self, float delay);
    // The list is taken by value so that it stays valid across waits, whatever the caller does
    // with its own vector.
    static Engine::Routine RefreshBatch(Self self, std::vector<ItemPointer> items);
    static Engine::Routine RefreshContent(Self self, ItemPointer item);
    static Engine::Routine DownloadContent(Self self, ItemPointer item);
    void NotifyAll(ContentDownloadState state, ContentDownloadError error);
    void NotifyAndDequeueAll(ContentDownloadState state, ContentDownloadError error);

    DownloadQueue<ContentDownloadItem> m_DownloadQueue;
    // Keyed by address, so two ContentInfo objects for the same content count as different. The
    // object must outlive its entry, or a new one could reuse the address and find the old item.
    std::map<const Content::ContentInfo*, ItemPointer> m_DownloadItemsByContentInfo;
    ContentDownloadError m_DownloadError = ContentDownloadError::None;
};

/// The app's downloader, on a persistent object "ContentDownloader".
class ContentDownloader final : public AbstractContentDownloader {
public:
    static void Describe(Engine::Schema<ContentDownloader>& schema);
    /// A new one whenever the stored one is missing or destroyed.
    static AbstractContentDownloader* Instance();

    std::shared_ptr<AbstractDownloaderYieldInstruction> CreateRefreshYieldInstruction(
        const std::string& resourceAssetBundleName, const std::string& sceneAssetBundleName) override;
    std::shared_ptr<AbstractDownloaderYieldInstruction> CreateDownloadYieldInstruction(
        const std::string& resourceAssetBundleName, const std::string& sceneAssetBundleName) override;
};

/// A downloader whose work is timers and a preset error, for trying screens without a network.
class MockContentDownloader final : public AbstractContentDownloader {
public:
    static void Describe(Engine::Schema<MockContentDownloader>& schema);
    static MockContentDownloader* Instance();

    ContentDownloadError MockError() const { return m_MockError; }
    void SetMockError(ContentDownloadError error) { m_MockError = error; }
    float MockQueuedTime() const { return m_MockQueuedTime; }
    void SetMockQueuedTime(float seconds) { m_MockQueuedTime = seconds; }
    float MockDownloadTime() const { return m_MockDownloadTime; }
    void SetMockDownloadTime(float seconds) { m_MockDownloadTime = seconds; }
    bool UseMockDownloader() const { return m_UseMockDownloader; }
    void SetUseMockDownloader(bool use) { m_UseMockDownloader = use; }

    std::shared_ptr<AbstractDownloaderYieldInstruction> CreateRefreshYieldInstruction(
        const std::string& resourceAssetBundleName, const std::string& sceneAssetBundleName) override;
    std::shared_ptr<AbstractDownloaderYieldInstruction> CreateDownloadYieldInstruction(
        const std::string& resourceAssetBundleName, const std::string& sceneAssetBundleName) override;

private:
    // In the mock download instruction, a value other than None ends the work in its first step,
    // before the timer counts.
    ContentDownloadError m_MockError = ContentDownloadError::None;
    float m_MockQueuedTime = 2;    // seconds
    // The mock download compares the elapsed time with its duration before it divides, so 0
    // finishes at once.
    float m_MockDownloadTime = 2;  // seconds
    bool m_UseMockDownloader = false;
};

/// Start-up: five seconds after launch, every listed content is refreshed.
class RefreshAllContent {
public:
    static constexpr float DELAY = 5.0f;  // seconds
    static void OnRefreshAllContent();

private:
    static Engine::Routine RefreshAsync(Engine::Ref<AbstractContentDownloader> downloader);
};

}  // namespace KavoApp::ContentDownloader
