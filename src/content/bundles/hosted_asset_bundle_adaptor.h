#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/bundles/asset_bundle_source.h"

namespace Engine {
class BundleDownload;
class Component;
}  // namespace Engine

namespace KavoCore::AssetBundles {

class AssetBundleMetadata;
class HostedAssetBundleHostProvider;

/// A bundle downloaded from the bundle host into the versioned download cache and opened from there. A version
/// already in the cache needs no network and no free disk space.
class HostedAssetBundleAdaptor final : public AssetBundleSource {
public:
    static std::shared_ptr<HostedAssetBundleAdaptor> Create(std::shared_ptr<const AssetBundleMetadata> metadata,
                                                            bool downloadOnly);

    /// The lookup shared by every hosted load; a new one once the last has expired.
    static std::shared_ptr<HostedAssetBundleHostProvider> GetHostProvider(Engine::Component& runner);
    /// Joins the non-empty parts with exactly one "/" at each joint.
    static std::string CombineUrl(const std::vector<std::string>& urlParts);

    bool CanSkipLowDiskSpaceCheck() const override { return m_IsCached; }
    bool IsCached() const { return m_IsCached; }

private:
    static Engine::Routine LoadAsync(std::shared_ptr<HostedAssetBundleAdaptor> self,
                                     std::shared_ptr<const AssetBundleMetadata> metadata);
    static std::shared_ptr<HostedAssetBundleHostProvider>& SharedHostProvider();
    void DropPendingWork() override;
    void FinishDownload(const AssetBundleMetadata& metadata, std::shared_ptr<Engine::AssetBundle> bundle);

    bool m_DownloadOnly = false;
    std::shared_ptr<Engine::BundleDownload> m_WebRequest;
    bool m_IsCached = true;  // until the cache has been asked
};

}  // namespace KavoCore::AssetBundles
