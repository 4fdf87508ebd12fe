#pragma once

#include <memory>
#include <string>

#include "content/bundles/asset_bundle_adaptor.h"

namespace KavoCore::AssetBundles {

/// The state every bundle source shares, and the start and stop of its one routine on the bundle loader.
class AssetBundleSource : public IAssetBundleAdaptor, public std::enable_shared_from_this<AssetBundleSource> {
public:
    const std::shared_ptr<Engine::AssetBundle>& GetAssetBundle() const override { return m_AssetBundle; }
    const std::string& AssetBundleName() const override { return m_AssetBundleName; }
    const std::string& Error() override { return m_Error; }
    bool KeepWaiting() override { return m_KeepWaiting; }
    float Progress() const override { return m_Progress; }
    void Dispose() override;

protected:
    /// Runs the routine's first step now; while the app quits nothing starts and the source is done at once.
    void Start(Engine::Routine routine);
    void Fail(std::string error);
    void Succeed(std::shared_ptr<Engine::AssetBundle> bundle);
    /// Drops what the source is still waiting on.
    virtual void DropPendingWork() {}

    std::shared_ptr<Engine::AssetBundle> m_AssetBundle;
    std::string m_AssetBundleName;
    Engine::RoutineHandle m_Routine;
    std::string m_Error;
    bool m_KeepWaiting = true;
    float m_Progress = 0;
};

}  // namespace KavoCore::AssetBundles
