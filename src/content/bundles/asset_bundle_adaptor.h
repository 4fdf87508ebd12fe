#pragma once

#include <memory>
#include <string>

#include "platform/routines/routine.h"

namespace Engine {
class AssetBundle;
}

namespace KavoCore::AssetBundles {

/// Where a bundle comes from: none, packaged with the app, on demand, hosted, or the unsupported store delivery.
enum class AssetBundleAdaptorType {
    Unknown = 0,
    StreamingAssets = 1,
    OnDemandResources = 2,
    HostedAssetBundle = 3,
    PlayAssetDelivery = 4
};

const char* ToString(AssetBundleAdaptorType type);
/// Packaged with the app.
bool IsLocal(AssetBundleAdaptorType type);
/// Fetched from elsewhere.
bool IsRemote(AssetBundleAdaptorType type);

/// Error texts that callers compare exactly.
namespace AssetBundleAdaptorError {
inline constexpr const char* NoInternet = "KavoCore.AssetBundles.AssetBundleAdaptorError.NoInternet";
}

/// One source of one bundle: it loads once, a routine waits on it, and its owner disposes it. Progress runs from
/// 0 to 1, and is -1 once the load failed.
class IAssetBundleAdaptor : public Engine::WaitCondition {
public:
    virtual const std::shared_ptr<Engine::AssetBundle>& GetAssetBundle() const = 0;
    virtual const std::string& AssetBundleName() const = 0;
    /// Empty unless the load failed.
    virtual const std::string& Error() = 0;
    virtual bool IsDone() { return !KeepWaiting(); }
    virtual float Progress() const = 0;
    /// True when the source needs no free disk space.
    virtual bool CanSkipLowDiskSpaceCheck() const = 0;
    /// Stops the load and lets go of everything but the bundle itself, which its reference unloads. Repeatable.
    virtual void Dispose() = 0;
};

}  // namespace KavoCore::AssetBundles
