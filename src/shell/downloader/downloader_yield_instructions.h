#pragma once

#include <memory>
#include <string>

#include "platform/routines/routine.h"
#include "platform/scene/ref.h"
#include "shell/downloader/download_progress_report.h"
#include "shell/downloader/download_types.h"

namespace Engine {
class Component;
}

namespace KavoApp::ContentDownloader {

class DownloadAssetBundleReference;

/// One per-content operation of the downloader, run as a routine on its host and waited on; its owner
/// disposes it when the wait ends or is abandoned.
class AbstractDownloaderYieldInstruction : public Engine::WaitCondition,
                                           public std::enable_shared_from_this<AbstractDownloaderYieldInstruction> {
public:
    bool KeepWaiting() override { return !m_IsDone; }
    ContentDownloadState DownloadState() const { return m_DownloadState; }
    ContentDownloadError DownloadError() const { return m_DownloadError; }
    const std::string& DownloadErrorMessage() const { return m_DownloadErrorMessage; }
    const std::string& DownloadErrorAdaptorType() const { return m_DownloadErrorAdaptorType; }
    bool IsDone() const { return m_IsDone; }
    bool IsDisposed() const { return m_IsDisposed; }
    const ProgressReport& GetProgressReport() const { return m_ProgressReport; }

    virtual void Dispose();
    virtual void Complete();
    void ReleaseAssetBundles();

    std::shared_ptr<DownloadAssetBundleReference> ResourceAssetBundle;
    std::shared_ptr<DownloadAssetBundleReference> SceneAssetBundle;

protected:
    AbstractDownloaderYieldInstruction() = default;
    /// Starts the routine on the host; without a host the instruction is done at once, with an error logged.
    void Start(Engine::Component* host, Engine::Routine routine, const char* className);

    ContentDownloadState m_DownloadState = ContentDownloadState::Unknown;
    ContentDownloadError m_DownloadError = ContentDownloadError::None;
    std::string m_DownloadErrorMessage;
    std::string m_DownloadErrorAdaptorType;
    bool m_IsDone = false;
    bool m_IsDisposed = false;
    Engine::Ref<Engine::Component> m_Host;
    Engine::RoutineHandle m_Routine;
    ProgressReport m_ProgressReport;
};

/// Fetches a content's resource bundle, then its scene bundle, into the bundle cache.
class DownloadYieldInstruction final : public AbstractDownloaderYieldInstruction {
public:
    static std::shared_ptr<DownloadYieldInstruction> Create(Engine::Component* host,
                                                            std::string resourceAssetBundleName,
                                                            std::string sceneAssetBundleName);
    static ContentDownloadError GetContentDownloadErrorFromString(const std::string& errorString);

private:
    DownloadYieldInstruction() = default;
    static Engine::Routine Download(std::shared_ptr<DownloadYieldInstruction> self, std::string resource,
                                    std::string scene);
    void Fail(const DownloadAssetBundleReference& handle);
};

/// Decides from the bundle map and the bundle cache whether a content is on the device already.
class RefreshYieldInstruction final : public AbstractDownloaderYieldInstruction {
public:
    static std::shared_ptr<RefreshYieldInstruction> Create(Engine::Component* host, std::string resourceAssetBundleName,
                                                           std::string sceneAssetBundleName);

private:
    RefreshYieldInstruction() = default;
    static Engine::Routine RefreshDownload(std::shared_ptr<RefreshYieldInstruction> self, std::string resource,
                                           std::string scene);
};

/// A download that takes a set time, or fails at once with a preset error.
class MockDownloadYieldInstruction final : public AbstractDownloaderYieldInstruction {
public:
    static std::shared_ptr<MockDownloadYieldInstruction> Create(Engine::Component* host, float mockDownloadTime,
                                                                ContentDownloadError mockError);

private:
    MockDownloadYieldInstruction() = default;
    static Engine::Routine Download(std::shared_ptr<MockDownloadYieldInstruction> self);
    float m_MockDownloadTime = 0;
    ContentDownloadError m_MockError = ContentDownloadError::None;
};

/// A refresh that waits a set time and finds the content missing.
class MockRefreshYieldInstruction final : public AbstractDownloaderYieldInstruction {
public:
    static std::shared_ptr<MockRefreshYieldInstruction> Create(Engine::Component* host, float mockRefreshTime);

private:
    MockRefreshYieldInstruction() = default;
    static Engine::Routine RefreshDownload(std::shared_ptr<MockRefreshYieldInstruction> self, float seconds);
};

}  // namespace KavoApp::ContentDownloader
