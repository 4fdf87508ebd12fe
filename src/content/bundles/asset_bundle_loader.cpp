/*
 * Registers the loader component, which has no fields to describe, and creates a new request
 * object for every LoadAsync call, even when the bundle name is the same.
 */
#include "content/bundles/asset_bundle_loader.h"

#include "content/bundles/asset_bundle_reference.h"
#include "platform/scene/schema.h"

namespace KavoCore::AssetBundles {

ENGINE_REGISTER(AssetBundleLoader, "KavoCore.AssetBundles.AssetBundleLoader");

void AssetBundleLoader::Describe(Engine::Schema<AssetBundleLoader>&) {}

std::shared_ptr<AssetBundleLoaderRequest> AssetBundleLoader::LoadAsync(const std::string& assetBundleName) {
    return std::make_shared<AssetBundleLoaderRequest>(assetBundleName);
}

}  // namespace KavoCore::AssetBundles
