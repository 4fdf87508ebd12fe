#pragma once

#include <memory>
#include <string>

#include "content/resources/persistent_loader.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoCore::AssetBundles {

class AssetBundleLoaderRequest;

/// The persistent object on which every bundle routine runs, whatever scene is loaded.
class AssetBundleLoader final : public PersistentLoader<AssetBundleLoader> {
public:
    static constexpr const char* NODE_NAME = "AssetBundleLoader";

    static void Describe(Engine::Schema<AssetBundleLoader>& schema);

    /// A request that holds the bundle's shared reference until it is disposed.
    static std::shared_ptr<AssetBundleLoaderRequest> LoadAsync(const std::string& assetBundleName);
};

}  // namespace KavoCore::AssetBundles
