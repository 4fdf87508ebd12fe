#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/bundles/asset_bundle_adaptor.h"

namespace KavoCore::AssetBundles {

/// Wraps a remote source and turns its load into the low-disk-space error once a disk test says so, unless the
/// source needs no space. It owns the source. Without a disk test it changes nothing.
class LowDiskSpaceAssetBundleAdaptor final : public IAssetBundleAdaptor {
public:
    static constexpr const char* LowDiskSpaceError =
        "KavoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor.LowDiskSpaceError";

    /// Whether the device is low on disk space; the app installs none.
    static std::function<bool()> IsDiskSpaceLow;

    explicit LowDiskSpaceAssetBundleAdaptor(std::shared_ptr<IAssetBundleAdaptor> adaptor);

    /// The start-up hook, after the first scene has loaded.
    static void OnRuntimeSetCallback();

    void Cancel();
    bool IsCancelled() const { return m_IsCancelled; }

    const std::shared_ptr<Engine::AssetBundle>& GetAssetBundle() const override;
    const std::string& AssetBundleName() const override;
    const std::string& Error() override;
    /// Runs the disk test, so asking whether it is done may cancel it.
    bool KeepWaiting() override;
    float Progress() const override;
    bool CanSkipLowDiskSpaceCheck() const override;
    void Dispose() override;

    const std::shared_ptr<IAssetBundleAdaptor>& Inner() const { return m_Adaptor; }

private:
    std::shared_ptr<IAssetBundleAdaptor> m_Adaptor;
    bool m_IsCancelled = false;
};

}  // namespace KavoCore::AssetBundles
