/*
 * Shares each named bundle among its holders through a static map and a count per entry. Creating
 * an entry starts a routine that polls the bundle's source, stores the bundle or the error, and
 * ends in Finish. Creation, the running load, each lookup and each request hold a count of their
 * own. The last one given back leads to Dispose, which takes the entry out of the map, so a later
 * request for the name loads anew.
 */
#include "content/bundles/asset_bundle_reference.h"

#include <stdexcept>

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/asset_bundle_map.h"
#include "content/bundles/reference_count.h"
#include "platform/assets/asset_bundle.h"
#include "platform/core/log.h"

namespace KavoCore::AssetBundles {

namespace {

void RequireName(const std::string& assetBundleName) {
    if (assetBundleName.empty())
        throw std::invalid_argument("assetBundleName");
}

}  // namespace

AssetBundleReference::AssetBundleReference(Token, std::string assetBundleName)
    : m_AssetBundleName(std::move(assetBundleName)) {}

AssetBundleReference::AdaptorFactory& AssetBundleReference::CreateAdaptorHook() {
    static AdaptorFactory factory;
    return factory;
}

std::map<std::string, std::shared_ptr<AssetBundleReference>, std::less<>>& AssetBundleReference::References() {
    static std::map<std::string, std::shared_ptr<AssetBundleReference>, std::less<>> references;
    return references;
}

std::shared_ptr<AssetBundleReference> AssetBundleReference::FindReference(const std::string& assetBundleName) {
    RequireName(assetBundleName);
    auto found = References().find(assetBundleName);
    if (found == References().end())
        return nullptr;
    std::shared_ptr<AssetBundleReference> reference = found->second;
    // The count taken here is paired with the autorelease on the next line, so a caller that
    // ignores the result leaks nothing while the loader lives.
    reference->Retain();
    reference->ScheduleAutorelease();
    return reference;
}

std::shared_ptr<AssetBundleReference> AssetBundleReference::FindOrCreateReference(const std::string& assetBundleName) {
    RequireName(assetBundleName);
    if (!References().contains(assetBundleName)) {
        auto reference = std::make_shared<AssetBundleReference>(Token{}, assetBundleName);
        // The entry is in the map before the load starts, so a lookup of the same name made during
        // the load's first step finds it instead of starting a second load.
        References()[assetBundleName] = reference;
        if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) {
            // A load can fail in its first step, inside StartRoutine, and give its count back
            // there. This count keeps that from being the last one, so the lookup below still
            // finds the entry and the caller can read the error.
            reference->m_ReferenceCount = 1;
            reference->ScheduleAutorelease();
            reference->m_LoadRoutine = loader->StartRoutine(LoadAsync(reference));
        } else {
            reference->m_KeepWaiting = false;  // the app is quitting: nothing loads
        }
    }
    return FindReference(assetBundleName);
}

void AssetBundleReference::ScheduleAutorelease() {
    if (AssetBundleLoader* loader = AssetBundleLoader::Instance())
        loader->StartRoutine(AutoreleaseAsync(shared_from_this()));
}

Engine::Routine AssetBundleReference::AutoreleaseAsync(std::shared_ptr<AssetBundleReference> self) {
    co_await Engine::NextFrame();
    self->Release();
}

Engine::Routine AssetBundleReference::LoadAsync(std::shared_ptr<AssetBundleReference> self) {
    self->Retain();  // the load's own count, given back when it ends
    const AdaptorFactory& hook = CreateAdaptor();
    self->m_Adaptor = hook ? hook(self->m_AssetBundleName)
                           : AssetBundleMap::Instance().CreateAdaptor(self->m_AssetBundleName, false, nullptr);
    if (!self->m_Adaptor) {
        self->m_Error = "Could not create adaptor for asset bundle: " + self->m_AssetBundleName;
        self->Finish(-1);
        co_return;
    }
    // The local pointer keeps the source alive across the waits, whatever happens to m_Adaptor
    // meanwhile.
    std::shared_ptr<IAssetBundleAdaptor> adaptor = self->m_Adaptor;
    while (!adaptor->IsDone()) {
        self->m_Progress = adaptor->Progress();
        co_await Engine::NextFrame();
    }
    // Only the error text decides the outcome; the bundle pointer is not checked. On success the
    // source stays in m_Adaptor until Dispose.
    if (adaptor->Error().empty()) {
        self->m_AssetBundle = adaptor->GetAssetBundle();
        self->Finish(1);
    } else {
        // The error is copied first because disposing a source clears its text.
        self->m_Error = adaptor->Error();
        adaptor->Dispose();
        self->m_Adaptor.reset();
        self->Finish(-1);
    }
}

void AssetBundleReference::Finish(float progress) {
    m_Progress = progress;
    m_KeepWaiting = false;
    // Cleared before Release, because that may lead to Dispose, which would otherwise stop the
    // very routine that is running this code.
    m_LoadRoutine = {};
    Release();
}

void AssetBundleReference::Retain() {
    // A negative count marks a disposed reference, which a late Retain must not revive.
    if (m_ReferenceCount >= 0)
        ++m_ReferenceCount;
}

void AssetBundleReference::Release() {
    if (KavoCore::AssetBundles::ReleaseCount(m_ReferenceCount))
        Dispose();
}

void AssetBundleReference::Dispose() {
    // The map may own the last pointer to this object; without this copy the erase below could
    // destroy it halfway through the method.
    std::shared_ptr<AssetBundleReference> keepAlive = shared_from_this();
    Engine::Log::Warning("AssetBundleReference.Dispose(): {}", m_AssetBundleName);
    auto found = References().find(m_AssetBundleName);
    // The entry is erased only if it is this object, so a newer reference under the same name
    // stays in place.
    if (found != References().end() && found->second.get() == this) {
        References().erase(found);
        m_AssetBundleName.clear();
    }
    if (m_LoadRoutine && AssetBundleLoader::Instance())
        Engine::Routines::Stop(m_LoadRoutine);
    m_LoadRoutine = {};
    if (m_AssetBundle) {
        // Unloading is done here because AssetBundleSource's own Dispose merely drops its pointer
        // to the bundle.
        m_AssetBundle->Unload(false);
        m_AssetBundle.reset();
    }
    if (m_Adaptor) {
        m_Adaptor->Dispose();
        m_Adaptor.reset();
    }
    m_Error.clear();
    m_KeepWaiting = false;
}

AssetBundleLoaderRequest::AssetBundleLoaderRequest(const std::string& assetBundleName)
    : m_Reference(AssetBundleReference::FindOrCreateReference(assetBundleName)) {
    // The lookup's count goes back a frame later, so the request takes its own. For a new bundle
    // still loading, that makes four: creation, load, lookup and request. The next frame takes two
    // away, the end of the load one more, and Dispose gives back the last.
    if (m_Reference)
        m_Reference->Retain();
}

std::shared_ptr<Engine::AssetBundle> AssetBundleLoaderRequest::GetAssetBundle() const {
    return m_Reference ? m_Reference->GetAssetBundle() : nullptr;
}

std::string AssetBundleLoaderRequest::Error() const {
    return m_Reference ? m_Reference->Error() : std::string();
}

float AssetBundleLoaderRequest::Progress() const {
    return m_Reference ? m_Reference->Progress() : 0.0f;
}

void AssetBundleLoaderRequest::Dispose() {
    if (m_Reference)
        m_Reference->Release();
    // With the pointer gone a second call does nothing, and the request reads as done, with no
    // bundle, no error and progress 0.
    m_Reference.reset();
}

}  // namespace KavoCore::AssetBundles
