#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
///
/// An instance's `overrides` map a node path inside it ("" for its root, "Baby/Wubbin/Body" through a template
/// that it instances in turn) to changes: node properties, fields of components the node has, `components`
/// and `children` to add, and `remove`, a list of component types and child names to take out. What an
/// override adds is written from the root of the file that instances, as everything else in that file is.
class SceneExpander {
public:
    SceneExpander(AssetLookup assets, TemplateLookup templates)
        : m_Assets(std::move(assets)), m_Templates(std::move(templates)) {}

    Engine::Data Expand(const Engine::Data& source, const std::string& file);
    /// A data asset's fields: asset paths replaced by GUIDs.
    Engine::Data ExpandData(const Engine::Data& fields, const std::string& file) { return ExpandValue(fields, file); }

private:
    Engine::Data ExpandTree(const Engine::Data& source, const std::string& file);
    Engine::Data ExpandNode(const Engine::Data& node, const std::string& file, const std::string& parentPath);
    Engine::Data Instance(const Engine::Data& node, const std::string& file, const std::string& parentPath);
    /// Applies one entry of `overrides` to the node at `target` inside an instance placed at `instancePath`.
    void Override(Engine::Data& root, const std::string& target, const Engine::Data& changes, const std::string& file,
                  const std::string& instancePath);
    void Remove(Engine::Data& node, const Engine::Data& removal, const std::string& file, const std::string& where);
    /// Appends `source`'s `components`; with `once`, a type that the node already has is a fault.
    void AddComponents(Engine::Data& node, const Engine::Data& source, const std::string& file,
                       const std::string& where, bool once);
    /// Appends `source`'s `children`, expanded as children of the node at `path`.
    void AddChildren(Engine::Data& node, const Engine::Data& source, const std::string& file, const std::string& where,
                     const std::string& path);
    Engine::Data ExpandComponent(const Engine::Data& component, const std::string& file);
    Engine::Data ExpandValue(const Engine::Data& value, const std::string& file);

    AssetLookup m_Assets;
    TemplateLookup m_Templates;
    std::vector<std::string> m_Instancing;  // the file and the templates being expanded, to refuse cycles
};

/// The `template` values of a scene or template's own instances, also those inside what overrides add, before
/// anything is expanded: the templates that it names itself.
std::vector<const Engine::Data*> TemplatesNamed(const Engine::Data& source);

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
