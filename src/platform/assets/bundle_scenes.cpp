/*
 * Looks up a bundle's scene by its path or a shorter form of it, and loads its data.
 */
#include "platform/assets/bundle_scenes.h"

#include "platform/assets/asset_library.h"
#include "platform/core/log.h"

namespace Engine {

namespace {

// For "content/levels/intro.scene" the forms tried are the whole path, "levels/intro.scene" and
// "intro.scene".
bool SceneNameMatches(std::string_view path, std::string_view asked) {
    if (AssetPathMatches(path, asked))
        return true;
    // The scene map's name for a scene: its asset path without the top folder and the extension.
    if (size_t top = path.find('/'); top != std::string_view::npos && AssetPathMatches(path.substr(top + 1), asked))
        return true;
    size_t slash = path.rfind('/');
    return slash != std::string_view::npos && AssetPathMatches(path.substr(slash + 1), asked);
}

}  // namespace

bool BundleScenes::FindScene(std::string_view path, std::string& assetPath, std::shared_ptr<const Data>& data) {
    for (const BundleScene& scene : m_Reader.Scenes()) {
        if (!SceneNameMatches(scene.Path, path))
            continue;
        std::string error;
        std::optional<Data> read = m_Reader.ReadScene(scene.Path, &error);
        // The first matching scene decides: when it cannot be read, the search ends without trying
        // later ones, and both outputs stay untouched.
        if (!read) {
            Log::Write(LogType::Error, nullptr, "{0}", {"[BundleScenes] " + error});
            return false;
        }
        assetPath = scene.Path;
        data = std::make_shared<const Data>(std::move(*read));
        return true;
    }
    return false;
}

}  // namespace Engine
