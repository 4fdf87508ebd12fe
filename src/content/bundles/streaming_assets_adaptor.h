#pragma once

#include <memory>
#include <string>

#include "content/bundles/asset_bundle_source.h"

namespace Engine {
class BundleOpenRequest;
}

namespace KavoCore::AssetBundles {

struct StreamingAssetsAdaptorOptions {
    std::string StreamingAssetsPath;  // the folder of the bundle files packaged with the app

    std::string GetAssetBundlePath(const std::string& assetBundleName) const;
};

/// Opens a bundle file packaged with the app. Packaged files need no download and no disk space.
class StreamingAssetsAdaptor final : public AssetBundleSource {
public:
    /// Raises std::invalid_argument for an empty name or folder.
    static std::shared_ptr<StreamingAssetsAdaptor> Create(const std::string& assetBundleName,
                                                          const StreamingAssetsAdaptorOptions& options,
                                                          bool downloadOnly);

    bool CanSkipLowDiskSpaceCheck() const override { return true; }

private:
    static Engine::Routine LoadAsync(std::shared_ptr<StreamingAssetsAdaptor> self, std::string path);
    void DropPendingWork() override { m_Open.reset(); }

    bool m_DownloadOnly = false;
    std::shared_ptr<Engine::BundleOpenRequest> m_Open;
};

}  // namespace KavoCore::AssetBundles
