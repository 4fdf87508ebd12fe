/*
 * Translates between marker classes, module names and module folders by scanning the elements of
 * one built-in asset. The static lookups first obtain that asset through Instance, then search by
 * class name or, for GetSubmoduleType, by the start of a path. A class the map doesn't list gives
 * none, while a missing map raises an exception.
 */
#include "content/resources/submodule_map.h"

#include <filesystem>

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/scene/schema.h"
#include "platform/storage/paths.h"

namespace KavoCore::Submodules {

ENGINE_REGISTER(SubmoduleMapElement, "KavoCore.Submodules.SubmoduleMapElement");
ENGINE_REGISTER(SubmoduleMap, "KavoCore.Submodules.SubmoduleMap");

void SubmoduleMapElement::Describe(Engine::Schema<SubmoduleMapElement>& schema) {
    schema.Field("SubmoduleName", &SubmoduleMapElement::SubmoduleName);
    schema.Field("SubmodulePath", &SubmoduleMapElement::SubmodulePath);
    schema.Field("SubmoduleType", &SubmoduleMapElement::SubmoduleType);
}

void SubmoduleMap::Describe(Engine::Schema<SubmoduleMap>& schema) {
    schema.Field("m_Elements", &SubmoduleMap::m_Elements);
}

std::shared_ptr<SubmoduleMap> SubmoduleMap::Instance() {
    auto map = Engine::Resources::Load<SubmoduleMap>(RESOURCE_NAME);
    // The static lookups pass through here, so without the map even Contains throws instead of
    // returning false.
    if (!map)
        throw Engine::InvalidOperation("SubmoduleMap not found.");
    return map;
}

// Matches on the class's full name, compared exactly. The result points into m_Elements and is not
// a copy.
const SubmoduleMapElement* SubmoduleMap::Find(const Engine::TypeInfo& type) const {
    for (const SubmoduleMapElement& element : m_Elements)
        if (element.SubmoduleType == type.Name)
            return &element;
    return nullptr;
}

std::vector<const Engine::TypeInfo*> SubmoduleMap::SubmoduleTypes() {
    std::vector<const Engine::TypeInfo*> types;
    // An unresolved class name still adds its null entry, so result i belongs to element i.
    for (const SubmoduleMapElement& element : Instance()->m_Elements)
        types.push_back(Engine::TypeRegistry::Find(element.SubmoduleType));
    return types;
}

bool SubmoduleMap::Contains(const Engine::TypeInfo& type) {
    return Instance()->Find(type) != nullptr;
}

std::optional<std::string> SubmoduleMap::GetSubmoduleName(const Engine::TypeInfo& type) {
    const SubmoduleMapElement* element = Instance()->Find(type);
    return element ? std::optional(element->SubmoduleName) : std::nullopt;
}

std::optional<std::string> SubmoduleMap::GetSubmodulePath(const Engine::TypeInfo& type) {
    const SubmoduleMapElement* element = Instance()->Find(type);
    return element ? std::optional(element->SubmodulePath) : std::nullopt;
}

std::optional<std::string> SubmoduleMap::GetAbsoluteSubmodulePath(const Engine::TypeInfo& type) {
    std::optional<std::string> path = GetSubmodulePath(type);
    if (!path)
        return std::nullopt;
    // Normalising can leave a trailing separator, and then parent_path would strip only that.
    // "/app/Data/" is first cut to "/app/Data", whose parent "/app" is joined with "Modules/Audio"
    // to give "/app/Modules/Audio".
    std::filesystem::path dataFolder = std::filesystem::path(Engine::Paths::Resources()).lexically_normal();
    if (!dataFolder.has_filename())
        dataFolder = dataFolder.parent_path();
    return (dataFolder.parent_path() / *path).string();
}

// The first matching folder decides, even when its class name is empty: the answer is then null
// and later elements are not tried. A nested folder must therefore come before its parent in the
// list to be found.
const Engine::TypeInfo* SubmoduleMap::GetSubmoduleType(const std::string& path) {
    for (const SubmoduleMapElement& element : Instance()->m_Elements)
        if (path.starts_with(element.SubmodulePath))
            return element.SubmoduleType.empty() ? nullptr : Engine::TypeRegistry::Find(element.SubmoduleType);
    return nullptr;
}

}  // namespace KavoCore::Submodules
