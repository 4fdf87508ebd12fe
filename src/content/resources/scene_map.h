#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/resources/record_index.h"
#include "content/resources/scene_reference.h"
#include "platform/assets/asset.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoCore::Scenes {

/// Where one scene lives: its scene bundle, absent when the scene is built into the app.
struct SceneMapValue {
    static void Describe(Engine::Schema<SceneMapValue>& schema);

    std::optional<std::string> AssetPath;
    std::optional<std::string> Guid;
    std::optional<std::string> AssetBundleName;
};

/// The registry of every scene, read from the built-in resource "SceneMap".
class SceneMap final : public Engine::Asset {
public:
    static constexpr const char* RESOURCE_NAME = "SceneMap";

    static void Describe(Engine::Schema<SceneMap>& schema);

    /// Raises Engine::InvalidOperation when the built-in resources lack the map.
    static std::shared_ptr<SceneMap> Instance();

    static bool Contains(const std::string& guid);
    static std::optional<std::string> GetAssetBundleName(const std::string& guid);
    static std::optional<std::string> GetAssetPath(const std::string& guid);
    static std::optional<std::string> GetScenePath(const std::string& guid);
    static SceneReference GetSceneReference(const std::string& assetPath);
    /// "Top/Sub/Name.scene" -> "Sub/Name": the name by which the world loads the scene.
    static std::optional<std::string> AssetPathToScenePath(const std::optional<std::string>& assetPath);

    const std::vector<SceneMapValue>& Values() const { return m_Values; }
    SceneMapValue ValueForAssetPath(const std::optional<std::string>& assetPath) const;
    SceneMapValue ValueForGuid(const std::optional<std::string>& guid) const;
    bool HasValueForAssetPath(const std::optional<std::string>& assetPath) const;
    bool HasValueForGuid(const std::optional<std::string>& guid) const;

    void OnLoaded() override;

private:
    Resources::RecordIndex m_Indexes;
    std::vector<SceneMapValue> m_Values;
};

}  // namespace KavoCore::Scenes
