#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/data.h"

namespace Engine {
struct TypeInfo;
}

namespace Pack {

/// What the expander needs from the packer: the GUID of an asset named by path from a given file, or an error.
using AssetLookup = std::function<std::string(const std::string& fromFile, const std::string& path, int line)>;
/// The parsed YAML of a template named by path from a given file, with its display name.
using TemplateLookup = std::function<std::pair<const Engine::Data*, std::string>(const std::string& fromFile,
                                                                                 const std::string& path, int line)>;

/// Turns authored scene or template YAML into the node data that SceneLoader::Build reads: short component
/// forms are spelled out, templates instanced with their overrides, references moved to the instance's place,
/// and asset paths replaced by GUIDs. Throws PackError with file, line and key.
class SceneExpander {
public:
    SceneExpander(AssetLookup assets, TemplateLookup templates)
        : m_Assets(std::move(assets)), m_Templates(std::move(templates)) {}

    Engine::Data Expand(const Engine::Data& source, const std::string& file);
    /// A data asset's fields: asset paths replaced by GUIDs.
    Engine::Data ExpandData(const Engine::Data& fields, const std::string& file) { return ExpandValue(fields, file); }

private:
    Engine::Data ExpandNode(const Engine::Data& node, const std::string& file, const std::string& parentPath);
    Engine::Data Instance(const Engine::Data& node, const std::string& file, const std::string& parentPath);
    Engine::Data ExpandComponent(const Engine::Data& component, const std::string& file);
    Engine::Data ExpandValue(const Engine::Data& value, const std::string& file);

    AssetLookup m_Assets;
    TemplateLookup m_Templates;
    std::vector<std::string> m_Instancing;  // templates being expanded, to refuse cycles
};

/// The registered type name of the packed asset with a GUID; none when no asset has it.
using AssetTypeLookup = std::function<std::optional<std::string>(const std::string& guid)>;

/// Checks expanded node data against the registered types: component types, field names, then (by building the
/// nodes) enumerators, references by path and the types of assets. Throws PackError.
void ValidateScene(const Engine::Data& expanded, const std::string& file, const AssetTypeLookup& assetType);
/// Checks a data asset's fields against its type: field names, the assets they name, then (by reading them
/// into a new asset) every value. Throws PackError.
void ValidateDataAsset(const Engine::TypeInfo& type, const Engine::Data& fields, const std::string& file,
                       const AssetTypeLookup& assetType);

}  // namespace Pack
