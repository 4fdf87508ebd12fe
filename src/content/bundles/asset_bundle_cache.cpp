/*
 * Answers whether a given version of a bundle is in the engine's cache; the other two overloads
 * end in the one that takes a name and a hash.
 */
#include "content/bundles/asset_bundle_cache.h"

#include "platform/assets/bundle_cache.h"

namespace KavoCore::AssetBundles {

bool AssetBundleCache::IsAssetBundleCached(const std::string& assetBundleName, const Hash128& hash) {
    return !hash.IsZero() && Engine::BundleCache::IsCached(assetBundleName, hash.ToString());
}

bool AssetBundleCache::IsAssetBundleCached(const std::string& assetBundleName) {
    // An unknown name gets the zero hash, so the answer is false.
    return IsAssetBundleCached(assetBundleName, AssetBundleMap::Instance().GetAssetBundleHash(assetBundleName));
}

bool AssetBundleCache::IsAssetBundleCached(const AssetBundleMetadata& metadata) {
    return IsAssetBundleCached(metadata.Name(), metadata.Hash());
}

}  // namespace KavoCore::AssetBundles
