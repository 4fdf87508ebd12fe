/*
 * Shares one counted fetch handle per bundle name through a static map and frees the bundle when
 * the count runs out. Creation, the running fetch and each lookup add a count, and each has a
 * matching release. FetchAsync and the delayed releases run as routines on the AssetBundleLoader
 * component. The last release calls Dispose, which takes the handle out of the map, stops a
 * running fetch and lets go of bundle and adaptor.
 */
#include "shell/downloader/download_asset_bundle_reference.h"

#include <stdexcept>

#include "content/bundles/asset_bundle_adaptor.h"
#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/asset_bundle_map.h"
#include "content/bundles/reference_count.h"
#include "platform/assets/asset_bundle.h"
#include "platform/core/log.h"

namespace KavoApp::ContentDownloader {

using KavoCore::AssetBundles::AssetBundleLoader;

DownloadAssetBundleReference::AdaptorFactory DownloadAssetBundleReference::CreateAdaptor;

// Built on first use, so it does not depend on the order in which static objects are set up.
std::map<std::string, std::shared_ptr<DownloadAssetBundleReference>>& DownloadAssetBundleReference::References() {
    static std::map<std::string, std::shared_ptr<DownloadAssetBundleReference>> references;
    return references;
}

void DownloadAssetBundleReference::CheckName(const std::string& assetBundleName) {
    if (assetBundleName.empty())
        throw std::invalid_argument("Value cannot be null. Parameter name: assetBundleName");
}

std::shared_ptr<DownloadAssetBundleReference> DownloadAssetBundleReference::FindOrCreateReference(
    const std::string& assetBundleName) {
    CheckName(assetBundleName);
    // For a new handle still fetching, the count is 3 here: creation, fetch and lookup. If the
    // caller retains it, that makes 4; the two delayed releases leave 2, and the end of the fetch
    // leaves 1, the caller's own.
    if (!References().count(assetBundleName))
        References()[assetBundleName] = Create(assetBundleName);
    return FindReference(assetBundleName);
}

std::shared_ptr<DownloadAssetBundleReference> DownloadAssetBundleReference::FindReference(
    const std::string& assetBundleName) {
    CheckName(assetBundleName);
    auto found = References().find(assetBundleName);
    if (found == References().end())
        return nullptr;
    std::shared_ptr<DownloadAssetBundleReference> reference = found->second;
    reference->Retain();
    reference->Autorelease();
    return reference;
}

std::shared_ptr<DownloadAssetBundleReference> DownloadAssetBundleReference::Create(const std::string& assetBundleName) {
    // The constructor is private, out of reach of std::make_shared, hence the plain new.
    std::shared_ptr<DownloadAssetBundleReference> reference(new DownloadAssetBundleReference());
    AssetBundleLoader* loader = AssetBundleLoader::Instance();
    if (!loader)
        return reference;  // the app is quitting: an inert handle, done at once
    reference->m_AssetBundleName = assetBundleName;
    // Set before the fetch starts, because a fetch that ends inside StartRoutine clears it again.
    reference->m_Waiting = true;
    reference->m_ReferenceCount = 1;
    reference->Autorelease();
    Engine::RoutineHandle fetch = loader->StartRoutine(FetchAsync(reference));
    // A fetch that is already over has cleared m_Fetch itself; storing its handle now would make
    // Dispose try to stop a finished routine.
    if (fetch.IsRunning())
        reference->m_Fetch = fetch;
    return reference;
}

std::shared_ptr<KavoCore::AssetBundles::IAssetBundleAdaptor> DownloadAssetBundleReference::CreateCustomOrDefaultAdaptor(
    const std::string& assetBundleName) {
    if (CreateAdaptor)
        return CreateAdaptor(assetBundleName);
    return KavoCore::AssetBundles::AssetBundleMap::Instance().CreateAdaptor(assetBundleName, false, nullptr);
}

Engine::Routine DownloadAssetBundleReference::FetchAsync(std::shared_ptr<DownloadAssetBundleReference> self) {
    self->Retain();  // the fetch's own hold
    self->m_Adaptor = CreateCustomOrDefaultAdaptor(self->m_AssetBundleName);
    if (!self->m_Adaptor) {
        self->m_Error = "Could not create adaptor for asset bundle: " + self->m_AssetBundleName;
        self->m_Progress = -1;
    } else {
        // The adaptor is tested again after each frame, since Dispose can take it away while this
        // routine is suspended.
        while (self->m_Adaptor && !self->m_Adaptor->IsDone()) {
            self->m_Progress = self->m_Adaptor->Progress();
            co_await Engine::NextFrame();
        }
        if (self->m_Adaptor && self->m_Adaptor->Error().empty()) {
            self->m_AssetBundle = self->m_Adaptor->GetAssetBundle();
            self->m_Progress = 1;
        } else if (self->m_Adaptor) {
            // The text is copied before the adaptor is disposed. After a success the adaptor is
            // kept instead, until Dispose.
            self->m_Error = self->m_Adaptor->Error();
            std::exchange(self->m_Adaptor, nullptr)->Dispose();
            self->m_Progress = -1;
        }
    }
    self->m_Waiting = false;
    // Cleared before the release below, which may be the last one: Dispose would otherwise stop
    // the very routine that is calling it.
    self->m_Fetch = {};
    self->Release();
}

void DownloadAssetBundleReference::Autorelease() {
    if (AssetBundleLoader* loader = AssetBundleLoader::Instance())
        loader->StartRoutine(AutoreleaseAsync(shared_from_this()));
}

Engine::Routine DownloadAssetBundleReference::AutoreleaseAsync(std::shared_ptr<DownloadAssetBundleReference> self) {
    co_await Engine::NextFrame();
    self->Release();
}

void DownloadAssetBundleReference::Release() {
    if (KavoCore::AssetBundles::ReleaseCount(m_ReferenceCount))
        Dispose();
}

void DownloadAssetBundleReference::Dispose() {
    Engine::Log::Warning("DownloadAssetBundleReference.Dispose(): {0}", m_AssetBundleName);
    // Erasing the map entry may drop the last outside owner, so this copy keeps the object alive
    // to the end of the method.
    std::shared_ptr<DownloadAssetBundleReference> keep = shared_from_this();
    // The identity test keeps a handle from removing a different one stored under the same name.
    if (auto found = References().find(m_AssetBundleName); found != References().end() && found->second == keep) {
        References().erase(found);
        m_AssetBundleName.clear();
    }
    if (m_Fetch) {
        if (AssetBundleLoader* loader = AssetBundleLoader::Instance())
            loader->StopRoutine(m_Fetch);
        m_Fetch = {};
    }
    if (m_AssetBundle)
        std::exchange(m_AssetBundle, nullptr)->Unload(false);
    if (m_Adaptor)
        std::exchange(m_Adaptor, nullptr)->Dispose();
    m_Error.clear();
    // Lets waiters go on; they find an empty error and no bundle.
    m_Waiting = false;
}

}  // namespace KavoApp::ContentDownloader
