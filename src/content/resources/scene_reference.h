#pragma once

#include <optional>
#include <string>

namespace Engine {
template <class T>
class Schema;
}

namespace KavoCore::Scenes {

/// Names a scene by GUID; where it lives is asked of the scene map on every call.
class SceneReference {
public:
    static void Describe(Engine::Schema<SceneReference>& schema);

    SceneReference() = default;
    explicit SceneReference(std::optional<std::string> guid) : m_Guid(std::move(guid)) {}

    const std::optional<std::string>& Guid() const { return m_Guid; }
    void SetGuid(std::optional<std::string> guid) { m_Guid = std::move(guid); }

    /// None for an absent GUID, without asking the map.
    std::optional<std::string> AssetBundleName() const;
    std::optional<std::string> AssetPath() const;
    std::optional<std::string> ScenePath() const;

    bool operator==(const SceneReference& other) const { return m_Guid == other.m_Guid; }
    bool operator<(const SceneReference& other) const { return m_Guid < other.m_Guid; }

private:
    std::optional<std::string> m_Guid;
};

}  // namespace KavoCore::Scenes
