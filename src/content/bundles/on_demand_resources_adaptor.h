#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/bundles/asset_bundle_source.h"

namespace KavoCore::AssetBundles {

/// The platform's on-demand resources. This platform has none, so every load fails at once, naming it.
class OnDemandResourcesAdaptor final : public AssetBundleSource {
public:
    static constexpr const char* PLATFORM_NAME = "Linux";

    using GetAssetTagFunc = std::function<std::string(const std::string&)>;

    /// Raises std::invalid_argument for an empty name.
    static std::shared_ptr<OnDemandResourcesAdaptor> Create(const std::string& assetBundleName, bool downloadOnly,
                                                            GetAssetTagFunc getAssetTagFunc);

    bool CanSkipLowDiskSpaceCheck() const override { return true; }
    void Dispose() override;

private:
    static Engine::Routine LoadAsync(std::shared_ptr<OnDemandResourcesAdaptor> self);

    // Held for platforms that have on-demand resources.
    bool m_DownloadOnly = false;
    GetAssetTagFunc m_GetAssetTag;
};

}  // namespace KavoCore::AssetBundles
