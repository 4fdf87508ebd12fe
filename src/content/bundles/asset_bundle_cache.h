#pragma once

#include <string>

#include "content/bundles/asset_bundle_map.h"

namespace KavoCore::AssetBundles {

/// Whether a bundle's version is already in the download cache. A bundle without a hash never is.
class AssetBundleCache {
public:
    static bool IsAssetBundleCached(const std::string& assetBundleName, const Hash128& hash);
    /// With the map's hash for the name.
    static bool IsAssetBundleCached(const std::string& assetBundleName);
    static bool IsAssetBundleCached(const AssetBundleMetadata& metadata);
};

}  // namespace KavoCore::AssetBundles
