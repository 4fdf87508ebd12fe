#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "content/resources/resource_reference_loader.h"

namespace KavoCore::Resources {

/// Carries an error and nothing else.
class ErrorAdaptor final : public IResourceReferenceAdaptor {
public:
    explicit ErrorAdaptor(std::string error) : m_Error(std::move(error)) {}
    const std::shared_ptr<Engine::Object>& Asset() const override { return m_Asset; }
    const std::string& Error() const override { return m_Error; }
    bool KeepWaiting() override { return false; }

private:
    std::shared_ptr<Engine::Object> m_Asset;
    std::string m_Error;
};

/// The state of the adaptors that load, and the start of their routine on the loader.
class LoadingAdaptor : public IResourceReferenceAdaptor {
public:
    const std::shared_ptr<Engine::Object>& Asset() const override { return m_Asset; }
    const std::string& Error() const override { return m_Error; }
    bool KeepWaiting() override { return m_KeepWaiting; }

protected:
    /// While the app quits nothing starts and the adaptor is done, with no asset and no error.
    void Start(Engine::Routine routine);

    std::shared_ptr<Engine::Object> m_Asset;
    std::string m_Error;
    bool m_KeepWaiting = true;
};

/// Loads from the built-in resources by the reference's resource path.
class ResourcesAdaptor final : public LoadingAdaptor {
public:
    /// Raises std::invalid_argument without a reference or a resource path.
    static std::shared_ptr<ResourcesAdaptor> Create(const IResourceReference* resourceReference,
                                                    std::type_index resourceType, bool async);

private:
    static Engine::Routine LoadAsync(std::shared_ptr<ResourcesAdaptor> self, std::string resourcePath,
                                     std::type_index resourceType, bool async);
};

/// Loads from the asset bundle that holds the asset. A synchronous load needs the bundle already open and held;
/// an asynchronous one opens it for the length of the load.
class AssetBundleAdaptor final : public LoadingAdaptor {
public:
    /// Raises std::invalid_argument without a reference or a bundle name.
    static std::shared_ptr<AssetBundleAdaptor> Create(const IResourceReference* resourceReference,
                                                      std::type_index resourceType, bool async);

private:
    struct Target {
        std::string AssetBundleName;
        std::string AssetPath;
        std::type_index Type = typeid(void);
    };
    static Engine::Routine LoadAsync(std::shared_ptr<AssetBundleAdaptor> self, Target target);
    static Engine::Routine LoadNow(std::shared_ptr<AssetBundleAdaptor> self, Target target);
    void TakeAsset(const std::shared_ptr<Engine::Object>& loaded, const Target& target);
};

}  // namespace KavoCore::Resources
