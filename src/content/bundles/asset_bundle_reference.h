#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/bundles/asset_bundle_adaptor.h"

namespace KavoCore::AssetBundles {

/// The one shared, counted handle per bundle name: it creates the bundle's source, waits for it, keeps the
/// opened bundle and unloads it when the last count goes. Every reference handed out carries a count that is
/// given back a frame later, so a holder that keeps it past the frame retains once and releases once.
class AssetBundleReference final : public Engine::WaitCondition,
                                   public std::enable_shared_from_this<AssetBundleReference> {
public:
    using AdaptorFactory = std::function<std::shared_ptr<IAssetBundleAdaptor>(const std::string& assetBundleName)>;

    /// The live reference, or none. Raises std::invalid_argument for an empty name.
    static std::shared_ptr<AssetBundleReference> FindReference(const std::string& assetBundleName);
    /// Creates the reference, and starts its load, when the name has none.
    static std::shared_ptr<AssetBundleReference> FindOrCreateReference(const std::string& assetBundleName);

    /// Replaces the asset-bundle map as the maker of sources; empty by default.
    static const AdaptorFactory& CreateAdaptor() { return CreateAdaptorHook(); }
    static void SetCreateAdaptor(AdaptorFactory factory) { CreateAdaptorHook() = std::move(factory); }

    void Retain();
    /// The last count disposes the reference; a disposed one ignores it.
    void Release();

    const std::shared_ptr<IAssetBundleAdaptor>& Adaptor() const { return m_Adaptor; }
    const std::shared_ptr<Engine::AssetBundle>& GetAssetBundle() const { return m_AssetBundle; }
    const std::string& AssetBundleName() const { return m_AssetBundleName; }
    const std::string& Error() const { return m_Error; }
    bool IsDone() const { return !m_KeepWaiting; }
    bool KeepWaiting() override { return m_KeepWaiting; }
    float Progress() const { return m_Progress; }
    /// -1 once disposed.
    int ReferenceCount() const { return m_ReferenceCount; }

private:
    struct Token {};  // only FindOrCreateReference makes references

public:
    AssetBundleReference(Token, std::string assetBundleName);

private:
    static AdaptorFactory& CreateAdaptorHook();
    static std::map<std::string, std::shared_ptr<AssetBundleReference>, std::less<>>& References();
    static Engine::Routine LoadAsync(std::shared_ptr<AssetBundleReference> self);
    static Engine::Routine AutoreleaseAsync(std::shared_ptr<AssetBundleReference> self);
    void ScheduleAutorelease();
    void Finish(float progress);
    void Dispose();

    std::shared_ptr<IAssetBundleAdaptor> m_Adaptor;
    std::shared_ptr<Engine::AssetBundle> m_AssetBundle;
    std::string m_AssetBundleName;
    Engine::RoutineHandle m_LoadRoutine;
    std::string m_Error;
    bool m_KeepWaiting = true;
    float m_Progress = 0;
    int32_t m_ReferenceCount = 0;
};

/// Holds one count on a bundle's reference while one asset is loaded from it.
class AssetBundleLoaderRequest final : public Engine::WaitCondition {
public:
    explicit AssetBundleLoaderRequest(const std::string& assetBundleName);
    ~AssetBundleLoaderRequest() override { Dispose(); }
    AssetBundleLoaderRequest(const AssetBundleLoaderRequest&) = delete;
    AssetBundleLoaderRequest& operator=(const AssetBundleLoaderRequest&) = delete;

    std::shared_ptr<Engine::AssetBundle> GetAssetBundle() const;
    std::string Error() const;
    float Progress() const;
    bool KeepWaiting() override { return m_Reference && m_Reference->KeepWaiting(); }
    bool IsDone() { return !KeepWaiting(); }
    const std::shared_ptr<AssetBundleReference>& Reference() const { return m_Reference; }

    /// Gives the request's count back. Repeatable.
    void Dispose();

private:
    std::shared_ptr<AssetBundleReference> m_Reference;
};

}  // namespace KavoCore::AssetBundles
