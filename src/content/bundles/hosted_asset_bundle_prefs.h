#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoCore::AssetBundles {

/// The hosted-bundle settings asset of the built-in resources. The addresses themselves are deployment settings:
/// they come from the settings file, never from the app, and an empty one means that no request is made.
class HostedAssetBundlePrefs_Generated final : public Engine::Asset {
public:
    static constexpr const char* RESOURCE_NAME = "HostedAssetBundlePrefs_Generated";
    static constexpr const char* DEFAULT_HOST_SETTING = "bundles";            // the bundle host
    static constexpr const char* HOST_PROVIDER_SETTING = "bundleHostLookup";  // the service that names the host

    static void Describe(Engine::Schema<HostedAssetBundlePrefs_Generated>& schema);

    /// Loaded on first use and kept; while it cannot be loaded each call tries again and raises
    /// Engine::InvalidOperation.
    static const HostedAssetBundlePrefs_Generated& Instance();

    std::string DefaultHost() const;
    std::string HostProviderUrl() const;
};

}  // namespace KavoCore::AssetBundles
