/*
 * Starts a source's routine on the bundle loader and records how it ended: progress 1 with a
 * bundle or null, or -1 with an error text.
 */
#include "content/bundles/asset_bundle_source.h"

#include "content/bundles/asset_bundle_loader.h"

namespace KavoCore::AssetBundles {

void AssetBundleSource::Start(Engine::Routine routine) {
    AssetBundleLoader* loader = AssetBundleLoader::Instance();
    if (!loader) {
        m_KeepWaiting = false;
        return;
    }
    m_Routine = loader->StartRoutine(std::move(routine));
}

void AssetBundleSource::Fail(std::string error) {
    m_AssetBundle.reset();
    m_Error = std::move(error);
    m_Progress = -1;
    m_KeepWaiting = false;
}

void AssetBundleSource::Succeed(std::shared_ptr<Engine::AssetBundle> bundle) {
    m_AssetBundle = std::move(bundle);
    m_Error.clear();
    m_Progress = 1;
    m_KeepWaiting = false;
}

void AssetBundleSource::Dispose() {
    if (m_Routine && AssetBundleLoader::Instance())
        Engine::Routines::Stop(m_Routine);
    m_Routine = {};
    // Runs after the routine is stopped, so the routine cannot set up new work behind it.
    DropPendingWork();
    m_AssetBundle.reset();
    m_AssetBundleName.clear();
    m_Error.clear();
    m_KeepWaiting = false;
}

}  // namespace KavoCore::AssetBundles
