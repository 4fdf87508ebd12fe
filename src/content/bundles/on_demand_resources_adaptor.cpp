/*
 * Builds a source whose load routine reports failure without waiting for anything, so the caller
 * receives an adaptor that carries an error; an empty name throws instead.
 */
#include "content/bundles/on_demand_resources_adaptor.h"

#include <stdexcept>

#include "platform/core/log.h"

namespace KavoCore::AssetBundles {

std::shared_ptr<OnDemandResourcesAdaptor> OnDemandResourcesAdaptor::Create(const std::string& assetBundleName,
                                                                           bool downloadOnly,
                                                                           GetAssetTagFunc getAssetTagFunc) {
    if (assetBundleName.empty())
        throw std::invalid_argument("assetBundleName");
    auto adaptor = std::make_shared<OnDemandResourcesAdaptor>();
    adaptor->m_AssetBundleName = assetBundleName;
    adaptor->m_DownloadOnly = downloadOnly;
    adaptor->m_GetAssetTag = std::move(getAssetTagFunc);
    // The routine holds its own shared_ptr, which keeps the adaptor alive as long as the coroutine
    // frame exists.
    adaptor->Start(LoadAsync(adaptor));
    return adaptor;
}

Engine::Routine OnDemandResourcesAdaptor::LoadAsync(std::shared_ptr<OnDemandResourcesAdaptor> self) {
    self->Fail(std::string("OnDemandResources is not available on the current platform: ") + PLATFORM_NAME);
    // This statement is what makes the function a coroutine, so it can return a Routine without
    // building one.
    co_return;
}

void OnDemandResourcesAdaptor::Dispose() {
    Engine::Log::Info("OnDemandResourcesAdaptor.Dispose()");
    AssetBundleSource::Dispose();
}

}  // namespace KavoCore::AssetBundles
