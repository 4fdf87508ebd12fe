/*
 * Answers where an asset lives and whether a path lies in one of two resource folders. The static
 * lookups fetch the map through Instance, which then finds the record by its position in an index
 * that OnLoaded builds over the map's own list. A key the map lacks gives a blank record, so the
 * getters return an absent text for it instead of raising. The folder tests look at the path text
 * alone and need no map.
 */
#include "content/resources/resource_map.h"

#include "content/resources/resource_reference.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/scene/schema.h"

namespace KavoCore::Resources {

namespace {

constexpr const char* CUSTOM_RESOURCES_FOLDER = "_Resources_";
constexpr const char* BUILT_IN_RESOURCES_FOLDER = "Resources";

// Case-sensitive, and the folder needs a slash on both sides: "Assets/Resources/a.png" matches
// "Resources", but "Resources/a.png" and "Assets/_Resources_/a.png" do not.
bool HasFolder(const std::string& path, const std::string& folder) {
    return !path.empty() && path.find("/" + folder + "/") != std::string::npos;
}

}  // namespace

ENGINE_REGISTER(ResourceMapValue, "KavoCore.Resources.ResourceMapValue");
ENGINE_REGISTER(ResourceMap, "KavoCore.Resources.ResourceMap");

void ResourceMapValue::Describe(Engine::Schema<ResourceMapValue>& schema) {
    schema.Field("AssetPath", &ResourceMapValue::AssetPath);
    schema.Field("Guid", &ResourceMapValue::Guid);
    schema.Field("AssetBundleName", &ResourceMapValue::AssetBundleName);
    schema.Field("ResourcePath", &ResourceMapValue::ResourcePath);
}

void ResourceMap::Describe(Engine::Schema<ResourceMap>& schema) {
    schema.Field("m_Values", &ResourceMap::m_Values);
}

std::shared_ptr<ResourceMap> ResourceMap::Instance() {
    auto map = Engine::Resources::Load<ResourceMap>(RESOURCE_NAME);
    // Raising here lets the static lookups use the result without a null check.
    if (!map)
        throw Engine::InvalidOperation("Could not load resource map.");
    return map;
}

void ResourceMap::OnLoaded() {
    // The index keeps views into the texts of m_Values, so a later change to that list could leave
    // its keys dangling until Build runs again.
    m_Indexes.Build(m_Values);
}

bool ResourceMap::Contains(const std::string& assetGuid) {
    return Instance()->HasValueForGuid(assetGuid);
}

std::optional<std::string> ResourceMap::GetAssetBundleName(const std::string& assetGuid) {
    return Instance()->ValueForGuid(assetGuid).AssetBundleName;
}

std::optional<std::string> ResourceMap::GetAssetPath(const std::string& assetGuid) {
    return Instance()->ValueForGuid(assetGuid).AssetPath;
}

std::optional<std::string> ResourceMap::GetResourcePath(const std::string& assetGuid) {
    return Instance()->ValueForGuid(assetGuid).ResourcePath;
}

std::shared_ptr<ResourceReference> ResourceMap::GetResourceReference(const std::string& assetPath) {
    return std::make_shared<ResourceReference>(Instance()->ValueForAssetPath(assetPath).Guid);
}

bool ResourceMap::IsResourcePath(const std::string& path) {
    return IsCustomResourcePath(path) || IsBuiltInResourcePath(path);
}

bool ResourceMap::IsCustomResourcePath(const std::string& path) {
    return HasFolder(path, CUSTOM_RESOURCES_FOLDER);
}

bool ResourceMap::IsBuiltInResourcePath(const std::string& path) {
    return HasFolder(path, BUILT_IN_RESOURCES_FOLDER);
}

ResourceMapValue ResourceMap::ValueForAssetPath(const std::optional<std::string>& assetPath) const {
    return m_Indexes.Find(m_Values, assetPath);
}

ResourceMapValue ResourceMap::ValueForGuid(const std::optional<std::string>& guid) const {
    return m_Indexes.Find(m_Values, guid);
}

bool ResourceMap::HasValueForAssetPath(const std::optional<std::string>& assetPath) const {
    return HasText(ValueForAssetPath(assetPath).Guid);
}

// A miss comes back as a blank record, so a GUID with text in it is the sign of a hit.
bool ResourceMap::HasValueForGuid(const std::optional<std::string>& guid) const {
    return HasText(ValueForGuid(guid).Guid);
}

}  // namespace KavoCore::Resources
