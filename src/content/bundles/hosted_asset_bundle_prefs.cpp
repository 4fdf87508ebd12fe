/*
 * Loads the bundle prefs resource once and shares it, while the two host addresses are read from
 * the engine settings at each call rather than from the resource.
 */
#include "content/bundles/hosted_asset_bundle_prefs.h"

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/scene/schema.h"
#include "platform/storage/settings.h"

namespace KavoCore::AssetBundles {

ENGINE_REGISTER(HostedAssetBundlePrefs_Generated, "KavoCore.AssetBundles.HostedAssetBundlePrefs_Generated");

void HostedAssetBundlePrefs_Generated::Describe(Engine::Schema<HostedAssetBundlePrefs_Generated>&) {}

const HostedAssetBundlePrefs_Generated& HostedAssetBundlePrefs_Generated::Instance() {
    static std::shared_ptr<HostedAssetBundlePrefs_Generated> instance;
    // A failed load leaves the pointer null and throws, so the next call tries again. Callers need
    // to expect the exception, as the hosted adaptor does.
    if (!instance)
        instance = Engine::Resources::Load<HostedAssetBundlePrefs_Generated>(RESOURCE_NAME);
    if (!instance)
        throw Engine::InvalidOperation("Could not load HostedAssetBundlePrefs_Generated.");
    return *instance;
}

std::string HostedAssetBundlePrefs_Generated::DefaultHost() const {
    return Engine::Settings::Host(DEFAULT_HOST_SETTING);
}

std::string HostedAssetBundlePrefs_Generated::HostProviderUrl() const {
    return Engine::Settings::Host(HOST_PROVIDER_SETTING);
}

}  // namespace KavoCore::AssetBundles
