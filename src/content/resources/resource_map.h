#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/resources/record_index.h"
#include "platform/assets/asset.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoCore::Resources {

class ResourceReference;

/// Where one asset lives: the bundle that holds it and its name among the built-in resources, either absent.
struct ResourceMapValue {
    static void Describe(Engine::Schema<ResourceMapValue>& schema);

    std::optional<std::string> AssetPath;
    std::optional<std::string> Guid;
    std::optional<std::string> AssetBundleName;
    std::optional<std::string> ResourcePath;
};

/// The registry of every asset that code names by GUID, read from the built-in resource "ResourceMap".
class ResourceMap final : public Engine::Asset {
public:
    static constexpr const char* RESOURCE_NAME = "ResourceMap";

    static void Describe(Engine::Schema<ResourceMap>& schema);

    /// Raises Engine::InvalidOperation when the built-in resources lack the map.
    static std::shared_ptr<ResourceMap> Instance();

    static bool Contains(const std::string& assetGuid);
    static std::optional<std::string> GetAssetBundleName(const std::string& assetGuid);
    static std::optional<std::string> GetAssetPath(const std::string& assetGuid);
    static std::optional<std::string> GetResourcePath(const std::string& assetGuid);
    /// A new reference holding the GUID recorded for the path; absent when the map lacks the path.
    static std::shared_ptr<ResourceReference> GetResourceReference(const std::string& assetPath);

    static bool IsResourcePath(const std::string& path);
    static bool IsCustomResourcePath(const std::string& path);
    static bool IsBuiltInResourcePath(const std::string& path);

    const std::vector<ResourceMapValue>& Values() const { return m_Values; }
    /// Either kind of key finds the record; an absent key raises std::invalid_argument.
    ResourceMapValue ValueForAssetPath(const std::optional<std::string>& assetPath) const;
    ResourceMapValue ValueForGuid(const std::optional<std::string>& guid) const;
    bool HasValueForAssetPath(const std::optional<std::string>& assetPath) const;
    bool HasValueForGuid(const std::optional<std::string>& guid) const;

    void OnLoaded() override;

private:
    RecordIndex m_Indexes;
    std::vector<ResourceMapValue> m_Values;
};

}  // namespace KavoCore::Resources
