/*
 * Answers where a scene lives by passing its GUID to the scene map; the scene path is derived from
 * the asset path, not looked up on its own.
 */
#include "content/resources/scene_reference.h"

#include "content/resources/scene_map.h"
#include "platform/scene/schema.h"

namespace KavoCore::Scenes {

ENGINE_REGISTER(SceneReference, "KavoCore.Scenes.SceneReference");

void SceneReference::Describe(Engine::Schema<SceneReference>& schema) {
    schema.Field("m_Guid", &SceneReference::m_Guid);
}

std::optional<std::string> SceneReference::AssetBundleName() const {
    return m_Guid ? SceneMap::GetAssetBundleName(*m_Guid) : std::nullopt;
}

std::optional<std::string> SceneReference::AssetPath() const {
    return m_Guid ? SceneMap::GetAssetPath(*m_Guid) : std::nullopt;
}

std::optional<std::string> SceneReference::ScenePath() const {
    // An absent asset path is handed on as none, so AssetPathToScenePath has to accept it.
    return SceneMap::AssetPathToScenePath(AssetPath());
}

}  // namespace KavoCore::Scenes
