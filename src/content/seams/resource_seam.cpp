/*
 * Supplies the default functions behind the resource seam and the one shared instance that callers
 * use and may alter. Templates and texts named by GUID are resolved through the asset library,
 * templates named by path through the built-in resources. A load that finds nothing, or an asset
 * of another kind, comes back as an empty result with an error text, not as an exception.
 */
#include "content/seams/resource_seam.h"

#include "platform/assets/asset_library.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/core/data.h"

namespace KavoSeams {

namespace {

constexpr const char* NOT_FOUND = "The resource could not be found";

std::shared_ptr<Engine::Object> ByGuid(const std::string& guid, std::type_index type) {
    // An absent GUID names nothing; it never reaches the library's index.
    if (guid.empty())
        return nullptr;
    // The library resolves a reference object, not a bare string, so the GUID is wrapped under the
    // "guid" key.
    Engine::Data reference = Engine::Data::MakeObject();
    reference["guid"] = Engine::Data(guid);
    return Engine::AssetLibrary::Resolve(reference, type);
}

// The cast gives null both for a missing object and for one that isn't a template, so both end in
// NOT_FOUND. The returned pointer aims at the root node but shares ownership of the asset.
ResourceSeam::TemplateLoad TemplateOf(const std::shared_ptr<Engine::Object>& object) {
    auto asset = std::dynamic_pointer_cast<Engine::Template>(object);
    if (!asset)
        return {nullptr, NOT_FOUND};
    // The tree lives as long as its template asset.
    return {std::shared_ptr<const Engine::Node>(asset, &asset->Root()), {}};
}

ResourceSeam MakeDefault() {
    ResourceSeam seam;
    // Without a scene map a scene's path is its own GUID.
    seam.FindScene = [](const std::string& path) { return SceneReference{path, path}; };
    seam.LoadTemplate = [](const std::string& guid) { return TemplateOf(ByGuid(guid, typeid(Engine::Template))); };
    seam.LoadTemplateByPath = [](const std::string& path) {
        return TemplateOf(Engine::Resources::Load(path, typeid(Engine::Template)));
    };
    seam.LoadText = [](const std::string& guid) {
        auto text = std::dynamic_pointer_cast<Engine::TextAsset>(ByGuid(guid, typeid(Engine::TextAsset)));
        // Only a missing asset counts as an error; an asset with empty text still returns a
        // present, empty string.
        return text ? ResourceSeam::TextLoad{text->Text(), {}} : ResourceSeam::TextLoad{std::nullopt, NOT_FOUND};
    };
    seam.AssetBundleName = [](const std::string&) { return std::optional<std::string>(); };
    seam.AssetPath = [](const std::string&) { return std::optional<std::string>(); };
    seam.ResourcePath = [](const std::string&) { return std::optional<std::string>(); };
    seam.UnloadUnusedAssets = [] { Engine::Resources::UnloadUnusedAssets(); };
    return seam;
}

}  // namespace

// Built on first use, so other static initialisers can call it without depending on initialisation
// order.
ResourceSeam& ResourceSeam::Get() {
    static ResourceSeam seam = MakeDefault();
    return seam;
}

void ResourceSeam::Reset() {
    // Assigns into the existing instance, so references obtained from Get stay valid and see the
    // defaults again.
    Get() = MakeDefault();
}

}  // namespace KavoSeams
