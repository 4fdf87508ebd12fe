/*
 * Resolves a stored GUID to its bundle, asset path or resource path through the static lookups of
 * ResourceMap, which raise when the map itself cannot be loaded.
 */
#include "content/resources/resource_reference.h"

#include "content/resources/resource_map.h"
#include "platform/scene/schema.h"

namespace KavoCore::Resources {

ENGINE_REGISTER(ResourceReference, "KavoCore.Resources.ResourceReference");

void ResourceReference::Describe(Engine::Schema<ResourceReference>& schema) {
    schema.Field("m_Guid", &ResourceReference::m_Guid);
}

void ResourceReference::SetGuid(const std::optional<std::string>& guid) {
    if (guid != m_Guid)
        m_Guid = guid;
}

std::optional<std::string> ResourceReference::AssetBundleName() const {
    // The test must come before the dereference; a GUID that is present but empty still goes to
    // the map.
    return m_Guid ? ResourceMap::GetAssetBundleName(*m_Guid) : std::nullopt;
}

std::optional<std::string> ResourceReference::AssetPath() const {
    return m_Guid ? ResourceMap::GetAssetPath(*m_Guid) : std::nullopt;
}

std::optional<std::string> ResourceReference::ResourcePath() const {
    return m_Guid ? ResourceMap::GetResourcePath(*m_Guid) : std::nullopt;
}

}  // namespace KavoCore::Resources
