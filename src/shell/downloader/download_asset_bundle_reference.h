#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/routines/routine.h"

namespace Engine {
class AssetBundle;
}

namespace KavoCore::AssetBundles {
class IAssetBundleAdaptor;
}

namespace KavoApp::ContentDownloader {

/// The downloader's shared, counted handle on one bundle: it fetches the bundle through an adaptor (download
/// only, once the downloader has installed its factory) and disposes itself when nobody holds it. A handle
/// handed out carries a count that is given back one frame later, so a keeper retains it.
class DownloadAssetBundleReference final : public Engine::WaitCondition,
                                           public std::enable_shared_from_this<DownloadAssetBundleReference> {
public:
    using AdaptorFactory =
        std::function<std::shared_ptr<KavoCore::AssetBundles::IAssetBundleAdaptor>(const std::string& name)>;

    static std::map<std::string, std::shared_ptr<DownloadAssetBundleReference>>& References();
    /// None until the downloader starts.
    static AdaptorFactory CreateAdaptor;
    /// Raises std::invalid_argument for an empty name.
    static std::shared_ptr<DownloadAssetBundleReference> FindOrCreateReference(const std::string& assetBundleName);
    static std::shared_ptr<DownloadAssetBundleReference> FindReference(const std::string& assetBundleName);
    static std::shared_ptr<KavoCore::AssetBundles::IAssetBundleAdaptor> CreateCustomOrDefaultAdaptor(
        const std::string& assetBundleName);

    bool KeepWaiting() override { return m_Waiting; }
    bool isDone() const { return !m_Waiting; }
    const std::string& error() const { return m_Error; }
    float progress() const { return m_Progress; }
    const std::string& assetBundleName() const { return m_AssetBundleName; }
    const std::shared_ptr<Engine::AssetBundle>& assetBundle() const { return m_AssetBundle; }
    int ReferenceCount() const { return m_ReferenceCount; }

    void Retain() { ++m_ReferenceCount; }
    void Release();
    void Autorelease();
    void Dispose();

    ~DownloadAssetBundleReference() override = default;

private:
    DownloadAssetBundleReference() = default;
    static std::shared_ptr<DownloadAssetBundleReference> Create(const std::string& assetBundleName);
    static Engine::Routine FetchAsync(std::shared_ptr<DownloadAssetBundleReference> self);
    static Engine::Routine AutoreleaseAsync(std::shared_ptr<DownloadAssetBundleReference> self);
    static void CheckName(const std::string& assetBundleName);

    std::shared_ptr<KavoCore::AssetBundles::IAssetBundleAdaptor> m_Adaptor;
    std::shared_ptr<Engine::AssetBundle> m_AssetBundle;
    std::string m_AssetBundleName;
    Engine::RoutineHandle m_Fetch;
    std::string m_Error;
    bool m_Waiting = false;
    float m_Progress = 0;  // the adaptor's while fetching, 1 after success, -1 after failure
    int m_ReferenceCount = 0;
};

}  // namespace KavoApp::ContentDownloader
