/*
 * Looks up scenes by GUID or asset path and turns an asset path into a scene path. OnLoaded
 * indexes the record list, the static lookups reach it through Instance, and an unknown key gives
 * a blank record whose fields are absent.
 */
#include "content/resources/scene_map.h"

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/scene/schema.h"

namespace KavoCore::Scenes {

constexpr char SEPARATOR = '/';

ENGINE_REGISTER(SceneMapValue, "KavoCore.Scenes.SceneMapValue");
ENGINE_REGISTER(SceneMap, "KavoCore.Scenes.SceneMap");

void SceneMapValue::Describe(Engine::Schema<SceneMapValue>& schema) {
    schema.Field("AssetPath", &SceneMapValue::AssetPath);
    schema.Field("Guid", &SceneMapValue::Guid);
    schema.Field("AssetBundleName", &SceneMapValue::AssetBundleName);
}

void SceneMap::Describe(Engine::Schema<SceneMap>& schema) {
    schema.Field("m_Values", &SceneMap::m_Values);
}

std::shared_ptr<SceneMap> SceneMap::Instance() {
    auto map = Engine::Resources::Load<SceneMap>(RESOURCE_NAME);
    if (!map)
        throw Engine::InvalidOperation("Could not load scene map.");
    return map;
}

void SceneMap::OnLoaded() {
    // Must run again if m_Values ever changes, since the index refers to the texts in that list.
    m_Indexes.Build(m_Values);
}

bool SceneMap::Contains(const std::string& guid) {
    return Instance()->HasValueForGuid(guid);
}

std::optional<std::string> SceneMap::GetAssetBundleName(const std::string& guid) {
    return Instance()->ValueForGuid(guid).AssetBundleName;
}

std::optional<std::string> SceneMap::GetAssetPath(const std::string& guid) {
    return Instance()->ValueForGuid(guid).AssetPath;
}

// An unknown GUID gives an absent asset path, which passes through the conversion as an absent
// scene path.
std::optional<std::string> SceneMap::GetScenePath(const std::string& guid) {
    return AssetPathToScenePath(GetAssetPath(guid));
}

// For an unknown path the reference is built from an absent GUID; nothing is raised.
SceneReference SceneMap::GetSceneReference(const std::string& assetPath) {
    return SceneReference(Instance()->ValueForAssetPath(assetPath).Guid);
}

// Drops the extension and the first folder: "Assets/Scenes/Main.unity" becomes
// "Assets/Scenes/Main", then "Scenes/Main". Absent or empty input gives none, while a path without
// a folder, such as "Main.unity", gives an empty text.
std::optional<std::string> SceneMap::AssetPathToScenePath(const std::optional<std::string>& assetPath) {
    if (!Resources::HasText(assetPath))
        return std::nullopt;
    std::string path = *assetPath;
    size_t lastFolder = path.rfind(SEPARATOR);
    size_t dot = path.rfind('.');
    // Only a dot after the last slash starts an extension; in "Assets/v1.2/Main" the dot belongs
    // to a folder, and cutting there would lose the scene's name.
    if (dot != std::string::npos && (lastFolder == std::string::npos || dot > lastFolder))
        path.erase(dot);
    size_t firstFolder = path.find(SEPARATOR);
    return firstFolder == std::string::npos ? std::string() : path.substr(firstFolder + 1);
}

SceneMapValue SceneMap::ValueForAssetPath(const std::optional<std::string>& assetPath) const {
    return m_Indexes.Find(m_Values, assetPath);
}

SceneMapValue SceneMap::ValueForGuid(const std::optional<std::string>& guid) const {
    return m_Indexes.Find(m_Values, guid);
}

bool SceneMap::HasValueForAssetPath(const std::optional<std::string>& assetPath) const {
    return Resources::HasText(ValueForAssetPath(assetPath).Guid);
}

bool SceneMap::HasValueForGuid(const std::optional<std::string>& guid) const {
    return Resources::HasText(ValueForGuid(guid).Guid);
}

}  // namespace KavoCore::Scenes
