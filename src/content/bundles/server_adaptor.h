#pragma once

#include <memory>
#include <string>

#include "content/bundles/asset_bundle_source.h"

namespace Engine {
class WebRequest;
}

namespace KavoCore::AssetBundles {

struct ServerAdaptorOptions {
    std::string Token;  // the server's folder for this app
    std::string Url;    // the server's base address
};

/// A bundle downloaded straight from a plain server into memory and opened from there, with no download cache.
class ServerAdaptor final : public AssetBundleSource {
public:
    /// Raises std::invalid_argument for an empty name, token or address.
    static std::shared_ptr<ServerAdaptor> Create(const std::string& assetBundleName,
                                                 const ServerAdaptorOptions& options);
    /// The address of a bundle: the server, the token and the name joined by slashes, as a scene file.
    static std::string GetAssetBundleUrl(const std::string& assetBundleName, const ServerAdaptorOptions& options);

    /// A download always needs room on the disk.
    bool CanSkipLowDiskSpaceCheck() const override { return false; }

private:
    static Engine::Routine LoadAsync(std::shared_ptr<ServerAdaptor> self, std::string url);
    void DropPendingWork() override;

    std::shared_ptr<Engine::WebRequest> m_WebRequest;
};

}  // namespace KavoCore::AssetBundles
