#pragma once

#include <optional>
#include <string>

#include "platform/assets/asset.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoCore::Resources {

/// Anything that names an asset by GUID, and where the asset lives.
class IResourceReference {
public:
    virtual ~IResourceReference() = default;
    virtual std::optional<std::string> Guid() const = 0;
    virtual std::optional<std::string> AssetBundleName() const = 0;
    virtual std::optional<std::string> AssetPath() const = 0;
    virtual std::optional<std::string> ResourcePath() const = 0;
};

/// A data asset that names another asset by GUID; where that asset lives is asked of the resource map on every
/// call, never cached here.
class ResourceReference : public Engine::Asset, public IResourceReference {
public:
    static void Describe(Engine::Schema<ResourceReference>& schema);

    ResourceReference() = default;
    explicit ResourceReference(std::optional<std::string> guid) : m_Guid(std::move(guid)) {}

    std::optional<std::string> Guid() const override { return m_Guid; }
    /// Stores the text only when it differs.
    void SetGuid(const std::optional<std::string>& guid);

    /// None for an absent GUID, without asking the map.
    std::optional<std::string> AssetBundleName() const override;
    std::optional<std::string> AssetPath() const override;
    std::optional<std::string> ResourcePath() const override;

private:
    std::optional<std::string> m_Guid;
};

}  // namespace KavoCore::Resources
