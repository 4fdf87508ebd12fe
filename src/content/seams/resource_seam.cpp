#include "content/seams/resource_seam.h"

namespace KavoSeams {

namespace {

constexpr const char* NO_LOADER = "The resource loader is not available";

ResourceSeam MakeDefault() {
    ResourceSeam seam;
    // Without a scene map a scene's path is its own GUID.
    seam.FindScene = [](const std::string& path) { return SceneReference{path, path}; };
    seam.LoadTemplate = [](const std::string&) { return ResourceSeam::TemplateLoad{nullptr, NO_LOADER}; };
    seam.LoadTemplateByPath = [](const std::string&) { return ResourceSeam::TemplateLoad{nullptr, NO_LOADER}; };
    seam.LoadText = [](const std::string&) { return ResourceSeam::TextLoad{std::nullopt, NO_LOADER}; };
    seam.AssetBundleName = [](const std::string&) { return std::optional<std::string>(); };
    seam.AssetPath = [](const std::string&) { return std::optional<std::string>(); };
    seam.ResourcePath = [](const std::string&) { return std::optional<std::string>(); };
    seam.UnloadUnusedAssets = [] {};
    return seam;
}

}  // namespace

ResourceSeam& ResourceSeam::Get() {
    static ResourceSeam seam = MakeDefault();
    return seam;
}

void ResourceSeam::Reset() {
    Get() = MakeDefault();
}

}  // namespace KavoSeams
