/*
 * Fetches a bundle by name and hash through the download cache and opens the resulting file. The
 * load routine checks the metadata, waits for the shared host lookup, falls back to the default
 * host if that gave none, then downloads and opens. Each way out ends the waiting, with a bundle,
 * with null for a download-only load, or with an error that starts with the common prefix.
 */
#include "content/bundles/hosted_asset_bundle_adaptor.h"

#include "content/bundles/asset_bundle_cache.h"
#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/asset_bundle_map.h"
#include "content/bundles/hosted_asset_bundle_host_provider.h"
#include "content/bundles/hosted_asset_bundle_prefs.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/core/log.h"

namespace KavoCore::AssetBundles {

namespace {

constexpr const char* ERROR_PREFIX = "[HAB] ";

// Kept out of line: building these texts inside the load routine trips a false bounds warning of g++ 12.
[[gnu::noinline]] std::string HabError(const std::string& text) {
    return ERROR_PREFIX + text;
}

}  // namespace

std::shared_ptr<HostedAssetBundleAdaptor> HostedAssetBundleAdaptor::Create(
    std::shared_ptr<const AssetBundleMetadata> metadata, bool downloadOnly) {
    auto adaptor = std::make_shared<HostedAssetBundleAdaptor>();
    // Set before Start, which runs the routine's first step at once; the routine reads this flag
    // to decide whether to open the file.
    adaptor->m_DownloadOnly = downloadOnly;
    adaptor->Start(LoadAsync(adaptor, std::move(metadata)));
    return adaptor;
}

std::shared_ptr<HostedAssetBundleHostProvider>& HostedAssetBundleAdaptor::SharedHostProvider() {
    static std::shared_ptr<HostedAssetBundleHostProvider> provider;
    return provider;
}

std::shared_ptr<HostedAssetBundleHostProvider> HostedAssetBundleAdaptor::GetHostProvider(Engine::Component& runner) {
    std::shared_ptr<HostedAssetBundleHostProvider>& provider = SharedHostProvider();
    // A lookup that is still running never counts as expired, so loads that begin meanwhile join
    // it. A failed one is also shared until it expires, which keeps a batch of loads from each
    // repeating a failing request.
    if (provider && provider->HasExpiredData()) {
        provider->Cancel();
        provider.reset();
    }
    if (!provider) {
        // An empty service address gives no URL; the provider then ends in its error state without
        // a request, and the load turns to the default host.
        std::optional<std::string> url = HostedAssetBundleHostProvider::GetRequestUrl(
            HostedAssetBundlePrefs_Generated::Instance().HostProviderUrl());
        provider = HostedAssetBundleHostProvider::Create(runner, std::move(url));
    }
    return provider;
}

// {"host/", "", "/a/", "b"} gives "host/a/b": the empty part is skipped, and slashes on both sides
// of a joint are cut before one is added. Slashes at the start of the first part and at the end of
// the last are left alone.
std::string HostedAssetBundleAdaptor::CombineUrl(const std::vector<std::string>& urlParts) {
    std::string url;
    bool first = true;
    for (const std::string& part : urlParts) {
        if (part.empty())
            continue;
        if (first) {
            url = part;
            first = false;
            continue;
        }
        while (!url.empty() && url.back() == '/')
            url.pop_back();
        size_t start = part.find_first_not_of('/');
        url += "/" + (start == std::string::npos ? std::string() : part.substr(start));
    }
    return url;
}

Engine::Routine HostedAssetBundleAdaptor::LoadAsync(std::shared_ptr<HostedAssetBundleAdaptor> self,
                                                    std::shared_ptr<const AssetBundleMetadata> metadata) {
    self->m_AssetBundle.reset();
    self->m_Error.clear();
    self->m_KeepWaiting = true;
    self->m_AssetBundleName = metadata ? metadata->Name() : std::string();
    self->m_IsCached = true;
    if (self->m_AssetBundleName.empty()) {
        self->m_Error = HabError("Missing asset bundle name");
        self->m_KeepWaiting = false;
        co_return;
    }
    // The download and the eviction both address a version by name and hash, so a zero hash cannot
    // be used to ask for one.
    if (metadata->Hash().IsZero()) {
        self->m_Error = HabError("Missing asset bundle hash");
        self->m_KeepWaiting = false;
        co_return;
    }
    self->m_IsCached = AssetBundleCache::IsAssetBundleCached(*metadata);

    std::shared_ptr<HostedAssetBundleHostProvider> provider;
    std::string defaultHost;
    try {
        // Start passes this routine to a loader it has just found, and nothing is awaited before
        // this line, so the instance is not null here.
        provider = GetHostProvider(*AssetBundleLoader::Instance());
        defaultHost = HostedAssetBundlePrefs_Generated::Instance().DefaultHost();
    } catch (const std::exception& failure) {
        // Reading the prefs can throw. Turning the exception into an error ends the waiting;
        // otherwise whoever polls this source would wait on.
        self->Fail(HabError(failure.what()));
        co_return;
    }
    co_await provider;

    // A lookup can complete and still name an empty host, so both the state and the name are
    // tested before the default is passed over.
    bool answered = provider->State() == HostProviderState::Complete && !provider->HostName().empty();
    std::string host = answered ? provider->HostName() : defaultHost;
    // The cache is asked again because m_IsCached was read before the wait for the host. With a
    // cached version the empty host is simply left out of the URL.
    if (host.empty() && !AssetBundleCache::IsAssetBundleCached(*metadata)) {
        // No host is set for this build: nothing is requested, but a cached version still opens.
        self->Fail(HabError("No bundle host is set"));
        co_return;
    }
    std::string url = CombineUrl({host, metadata->Path(), metadata->Name()});
    Engine::Log::Info("[HostedAssetBundleAdaptor] BundleWebRequest for url {}", url);

    // A cached version that no longer opens (a damaged disk, a bundle from an older app) is evicted and fetched
    // again, once; a fresh download that does not open is evicted too, so that no later launch keeps opening it.
    for (int attempt = 0;; ++attempt) {
        std::shared_ptr<Engine::BundleDownload> download =
            Engine::BundleCache::Download(url, metadata->Name(), metadata->Hash().ToString(), metadata->Crc());
        // The member lets Dispose let go of the download; the local pointer serves the loop below.
        self->m_WebRequest = download;
        while (!download->IsDone()) {
            self->m_Progress = download->Progress();
            co_await Engine::NextFrame();
        }
        self->m_WebRequest.reset();
        if (!download->Error().empty()) {
            self->Fail(HabError(download->Error()));
            co_return;
        }
        if (self->m_DownloadOnly) {
            Engine::Log::Info("[HostedAssetBundleAdaptor] Bundle loading skipped : {}", metadata->Name());
            // A download-only load succeeds with a null bundle, so callers must not take null
            // alone for a failure.
            self->FinishDownload(*metadata, nullptr);
            co_return;
        }
        std::shared_ptr<Engine::BundleOpenRequest> open = Engine::AssetBundle::LoadFromFileAsync(download->FilePath());
        co_await open;
        if (open->GetBundle()) {
            self->FinishDownload(*metadata, open->GetBundle());
            co_return;
        }
        Engine::BundleCache::Evict(metadata->Name(), metadata->Hash().ToString());
        // A second try needs a cached file, a first attempt and a host. A cached file that fails
        // at attempt 0 is fetched again; if attempt 1 fails as well, the load ends here. A fresh
        // download that fails ends at once.
        if (!download->WasCached() || attempt > 0 || host.empty()) {
            Engine::Log::Info("[HostedAssetBundleAdaptor] Asset Bundle cannot be loaded.");
            self->Fail(HabError("Asset Bundle cannot be loaded"));
            co_return;
        }
        Engine::Log::Warning("[HostedAssetBundleAdaptor] The cached {} does not open; it is evicted and fetched again.",
                             metadata->Name());
        // From here the source no longer claims to skip the low disk space check, since the next
        // attempt has to write a new file.
        self->m_IsCached = false;
    }
}

void HostedAssetBundleAdaptor::FinishDownload(const AssetBundleMetadata& metadata,
                                              std::shared_ptr<Engine::AssetBundle> bundle) {
    // Other versions go only once this one has been downloaded and, unless the load is
    // download-only, opened. A failed cleanup is logged and does not fail the load.
    if (!Engine::BundleCache::RemoveAllBut(metadata.Name(), metadata.Hash().ToString()))
        Engine::Log::Warning("[HostedAssetBundleAdaptor] Failed to clear cash for asset bundle name = {}, hash = {}",
                             metadata.Name(), metadata.Hash().ToString());
    Succeed(std::move(bundle));
}

void HostedAssetBundleAdaptor::DropPendingWork() {
    m_WebRequest.reset();
}

}  // namespace KavoCore::AssetBundles
