/*
 * Opens a bundle from a local folder, polling the open request once a frame until it ends in
 * Succeed or Fail. Create validates the name and folder and joins them into the path before the
 * routine starts.
 */
#include "content/bundles/streaming_assets_adaptor.h"

#include <filesystem>
#include <stdexcept>

#include "platform/assets/asset_bundle.h"
#include "platform/core/log.h"

namespace KavoCore::AssetBundles {

std::string StreamingAssetsAdaptorOptions::GetAssetBundlePath(const std::string& assetBundleName) const {
    // The path type adds the separator: folder "data" and name "level1" give "data/level1".
    return (std::filesystem::path(StreamingAssetsPath) / assetBundleName).string();
}

std::shared_ptr<StreamingAssetsAdaptor> StreamingAssetsAdaptor::Create(const std::string& assetBundleName,
                                                                       const StreamingAssetsAdaptorOptions& options,
                                                                       bool downloadOnly) {
    if (assetBundleName.empty())
        throw std::invalid_argument("assetBundleName");
    if (options.StreamingAssetsPath.empty())
        throw std::invalid_argument("options.StreamingAssetsPath");
    auto adaptor = std::make_shared<StreamingAssetsAdaptor>();
    // The flag must be set before Start, since the routine reads it first.
    adaptor->m_DownloadOnly = downloadOnly;
    adaptor->m_AssetBundleName = assetBundleName;
    adaptor->Start(LoadAsync(adaptor, options.GetAssetBundlePath(assetBundleName)));
    return adaptor;
}

Engine::Routine StreamingAssetsAdaptor::LoadAsync(std::shared_ptr<StreamingAssetsAdaptor> self, std::string path) {
    if (self->m_DownloadOnly) {
        Engine::Log::Info("[StreamingAssetsAdaptor] Bundle loading skipped : {}", self->m_AssetBundleName);
        // Download-only counts as success with a null bundle, so a null bundle alone does not mean
        // failure.
        self->Succeed(nullptr);
        co_return;
    }
    Engine::Log::Info("[StreamingAssetsAdaptor] Load asset bundle : {}", self->m_AssetBundleName);
    std::shared_ptr<Engine::BundleOpenRequest> open = Engine::AssetBundle::LoadFromFileAsync(path);
    // DropPendingWork can clear this member during the wait; the local pointer keeps the request
    // usable until the routine ends.
    self->m_Open = open;
    while (!open->IsDone()) {
        self->m_Progress = open->Progress();
        co_await Engine::NextFrame();
    }
    self->m_Open.reset();
    if (open->GetBundle())
        self->Succeed(open->GetBundle());
    else
        self->Fail("Could not load asset bundle from file: " + path);
}

}  // namespace KavoCore::AssetBundles
