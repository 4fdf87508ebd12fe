#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Node;
}

namespace KavoSeams {

/// A scene named by its GUID and its path. Two references without a GUID are equal.
struct SceneReference {
    std::string Guid;
    std::string ScenePath;

    bool operator==(const SceneReference& other) const { return Guid == other.Guid; }
};

/// An asset named by GUID.
struct ResourceReference {
    std::string Guid;
};

/// What the content layer needs of the resource registries and the resource loader, until they land: the scene
/// map's path lookup, synchronous loads of object templates and text assets by GUID, and the resource map's
/// paths. Each is a replaceable function; the defaults go to the engine's asset library and built-in resources,
/// and the resource map's paths read none.
struct ResourceSeam {
    struct TemplateLoad {
        std::shared_ptr<const Engine::Node> Template;  // kept alive by the loader
        std::string Error;
    };
    struct TextLoad {
        std::optional<std::string> Text;  // none when the GUID names no text asset
        std::string Error;
    };

    std::function<SceneReference(const std::string& scenePath)> FindScene;
    std::function<TemplateLoad(const std::string& guid)> LoadTemplate;
    std::function<TemplateLoad(const std::string& resourcePath)> LoadTemplateByPath;
    std::function<TextLoad(const std::string& guid)> LoadText;
    std::function<std::optional<std::string>(const std::string& guid)> AssetBundleName;
    std::function<std::optional<std::string>(const std::string& guid)> AssetPath;
    std::function<std::optional<std::string>(const std::string& guid)> ResourcePath;
    /// Frees assets that nothing uses any more.
    std::function<void()> UnloadUnusedAssets;

    static ResourceSeam& Get();
    /// Back to the defaults; for tests.
    static void Reset();
};

}  // namespace KavoSeams

namespace KavoSeams {

/// A looping animation that can be started, until the mesh animator lands: the spinner plays the first one it
/// finds on its node or below.
class IPlayableAnimation {
public:
    virtual ~IPlayableAnimation() = default;
    virtual void Play() = 0;
};

}  // namespace KavoSeams
