// The adaptor factory: a bundle name becomes a source of the kind that the map gives for it.
#include "content/bundles/asset_bundle_map.h"
#include "content/bundles/hosted_asset_bundle_adaptor.h"
#include "content/bundles/low_disk_space_adaptor.h"
#include "content/bundles/on_demand_resources_adaptor.h"
#include "content/bundles/streaming_assets_adaptor.h"
#include "platform/core/log.h"
#include "platform/storage/paths.h"

namespace KavoCore::AssetBundles {

// Maps the bundle's kind to a matching adaptor. The result is null for a name the map lacks, since
// that reads as Unknown, and for a kind number outside the enum, which matches no case and falls
// through to the last return. Callers must therefore test it.
std::shared_ptr<IAssetBundleAdaptor> AssetBundleMap::CreateAdaptor(const std::string& assetBundleName,
                                                                   bool downloadOnly,
                                                                   GetAssetTagFunc getAssetTagFunc) const {
    AssetBundleAdaptorType type = GetAdaptorType(assetBundleName);
    Engine::Log::Info("[KavoCore.AssetBundles] Creating an adaptor type [{}] for asset bundle: {}", ToString(type),
                      assetBundleName);
    switch (type) {
        case AssetBundleAdaptorType::StreamingAssets:
            return StreamingAssetsAdaptor::Create(assetBundleName, {Engine::Paths::Resources()}, downloadOnly);
        case AssetBundleAdaptorType::OnDemandResources:
            // Both remote kinds are wrapped in the low-disk-space adaptor, while the packaged kind
            // above is returned bare. Only this kind uses the tag function, so it can be moved out
            // of the parameter.
            return std::make_shared<LowDiskSpaceAssetBundleAdaptor>(
                OnDemandResourcesAdaptor::Create(assetBundleName, downloadOnly, std::move(getAssetTagFunc)));
        case AssetBundleAdaptorType::HostedAssetBundle:
            // The metadata cannot be null here, because this kind can only have come from an entry
            // that the map holds under the same name.
            return std::make_shared<LowDiskSpaceAssetBundleAdaptor>(
                HostedAssetBundleAdaptor::Create(GetAssetBundleMetadata(assetBundleName), downloadOnly));
        case AssetBundleAdaptorType::PlayAssetDelivery:
            Engine::Log::Error(
                "[AssetBundleMap] Could not create PlayAssetDelivery adaptor, platform not supported or "
                "KAVO_ANDROID_USE_PLAY_ASSET_DELIVERY needs to be set");
            return nullptr;
        case AssetBundleAdaptorType::Unknown:
            break;
    }
    return nullptr;
}

}  // namespace KavoCore::AssetBundles
