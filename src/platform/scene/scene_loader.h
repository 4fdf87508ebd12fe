#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class Data;
class Node;
class Object;
class Scene;
class Component;

/// Builds node trees from scene or template data. Every component gets its authoring defaults, then its stored
/// fields, then its loaded hook; nothing wakes here.
///
/// A node is {"name", "active", "layer", "tag", "position", "rotation" (Euler degrees), "scale", "components",
/// "children"}; a component is {"type": full name, "enabled", "fields": {...}}. A reference to a node or component
/// is {"ref": "Root/Child", "type": optional component type}; an asset is {"guid": ...} or {"resource": ...}.
class SceneLoader {
public:
    using AssetResolver = std::function<std::shared_ptr<Object>(const Data& reference, std::type_index type)>;
    /// Installed by the asset layer; until then every asset reference fails.
    static void SetAssetResolver(AssetResolver resolver);
    /// Resolves an asset reference through the installed resolver; none without one.
    static std::shared_ptr<Object> ResolveAsset(const Data& reference, std::type_index type);

    /// Builds the roots of a scene (scene may be nullptr for a template) and reports problems to the log.
    std::vector<std::unique_ptr<Node>> Build(const Data& data, Scene* scene, bool asTemplate = false);
    /// Problems met during the last build, as "where: what" lines.
    const std::vector<std::string>& Problems() const { return m_Problems; }

    /// Copies a subtree, stored fields only, remapping references that point inside it. Nothing wakes.
    static std::unique_ptr<Node> CloneTree(const Node& original, Scene* scene);

private:
    struct Pending;
    class CloneMap;
    static std::unique_ptr<Node> CopyNode(const Node& original, Node* parent, Scene* scene, CloneMap& map,
                                          std::vector<std::pair<const Component*, Component*>>& components);
    std::unique_ptr<Node> BuildNode(const Data& data, Node* parent, Scene* scene, bool asTemplate,
                                    std::vector<Pending>& pending);
    std::vector<std::string> m_Problems;
    std::vector<Node*> m_Roots;
    std::string m_Source;
};

}  // namespace Engine
