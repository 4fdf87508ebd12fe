/*
 * Turns scene or template data into trees of nodes, and copies existing trees. Building runs in
 * passes: BuildNode creates the whole hierarchy and queues its components, then the queue is
 * walked once to reset them and read their fields, and again for their loaded hooks. Cloning has
 * the same shape: CopyNode makes the copies and records which original became which, then fields
 * are copied with references remapped through that record. Raw pointers kept between passes stay
 * valid because the unique_ptr trees hold the objects at fixed heap addresses.
 */
#include "platform/scene/scene_loader.h"

#include <unordered_map>

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"

namespace Engine {
namespace {

SceneLoader::AssetResolver& Resolver() {
    static SceneLoader::AssetResolver resolver;
    return resolver;
}

// Elements overwrite the fallback in place, so a short list keeps its tail: [2] over a scale of
// (1, 1, 1) gives (2, 1, 1). Elements past the third are ignored.
Vector3 ReadVector3(const Data& value, Vector3 fallback) {
    if (!value.IsArray())
        return fallback;
    for (size_t i = 0; i < 3 && i < value.Size(); ++i)
        fallback[static_cast<int>(i)] = value[i].AsFloat();
    return fallback;
}

}  // namespace

// A created component waiting for its fields. Target is owned by its node, and Fields points into
// the data being built, or is null when the component stores none, so the data must stay in place
// until Build returns.
struct SceneLoader::Pending {
    Component* Target;
    const TypeInfo* Type;
    const Data* Fields;
    std::string Where;
};

void SceneLoader::SetAssetResolver(AssetResolver resolver) {
    Resolver() = std::move(resolver);
}

std::shared_ptr<Object> SceneLoader::ResolveAsset(const Data& reference, std::type_index type) {
    auto& resolver = Resolver();
    return resolver ? resolver(reference, type) : nullptr;
}

namespace {

class BuildContext final : public LoadContext {
public:
    BuildContext(const std::vector<Node*>& roots, std::vector<std::string>& problems)
        : m_Roots(roots), m_Problems(problems) {}

    // Set by Build before each component's fields are read, so that Fail can say where the problem
    // is.
    std::string Where;

    Object* FindObject(const Data& reference, const TypeInfo* expected) override {
        const std::string& path = reference.IsString() ? reference.AsString() : reference.Get("ref").AsString();
        Node* node = nullptr;
        std::string_view rest = path;
        // For "Root/Arm/Hand" the root named "Root" is asked for "Arm/Hand"; a bare "Root" gives
        // the root itself. The first root of that name decides, even when the rest of the path is
        // not found under it.
        size_t slash = rest.find('/');
        std::string_view rootName = rest.substr(0, slash);
        for (Node* root : m_Roots)
            if (root->Name() == rootName) {
                node = slash == std::string_view::npos ? root : root->Find(rest.substr(slash + 1));
                break;
            }
        if (!node)
            return nullptr;
        const Data* typeName = reference.Find("type");
        const TypeInfo* wanted = typeName ? TypeRegistry::Find(typeName->AsString()) : expected;
        if (!wanted || wanted->Name == "Engine.Node") {
            if (!typeName && expected && expected->IsComponent) {
                // A node path where a component is wanted: the node's first component of that type.
                for (size_t i = 0; i < node->ComponentCount(); ++i)
                    if (expected->Matches && expected->Matches(&node->GetComponentAt(i)))
                        return &node->GetComponentAt(i);
                return nullptr;
            }
            return node;
        }
        // Matches accepts derived classes too, so asking for a base type gives the first component
        // that is one.
        for (size_t i = 0; i < node->ComponentCount(); ++i)
            if (wanted->Matches && wanted->Matches(&node->GetComponentAt(i)))
                return &node->GetComponentAt(i);
        return nullptr;
    }

    std::shared_ptr<Object> FindAsset(const Data& reference, std::type_index type) override {
        return SceneLoader::ResolveAsset(reference, type);
    }

    void Fail(std::string_view field, std::string_view why) override {
        m_Problems.push_back(Where + "." + std::string(field) + ": " + std::string(why));
    }

private:
    const std::vector<Node*>& m_Roots;
    std::vector<std::string>& m_Problems;
};

}  // namespace

std::vector<std::unique_ptr<Node>> SceneLoader::Build(const Data& data, Scene* scene, bool asTemplate) {
    m_Problems.clear();
    m_Roots.clear();
    m_Source = scene ? scene->Path() : data.Get("name").AsString();
    std::vector<Pending> pending;
    std::vector<std::unique_ptr<Node>> roots;
    for (const Data& nodeData : data.Get("nodes").Elements()) {
        roots.push_back(BuildNode(nodeData, nullptr, scene, asTemplate, pending));
        m_Roots.push_back(roots.back().get());
    }
    // Fields go in once every node exists, so that references by path resolve.
    BuildContext context(m_Roots, m_Problems);
    // Reset comes before the stored fields, which its defaults would otherwise overwrite; a
    // component without stored fields keeps those defaults.
    for (Pending& item : pending) {
        item.Target->Reset();
        context.Where = item.Where;
        if (item.Fields) {
            for (const auto& member : item.Fields->GetMembers()) {
                const FieldInfo* field = item.Type->FindField(member.Key);
                if (!field) {
                    context.Fail(member.Key, "no such field on " + item.Type->Name);
                    continue;
                }
                // The cast to Object* matters: Schema::Cast turns the void* back as an Object*,
                // and a Component* need not hold the same address.
                field->Read(static_cast<Object*>(item.Target), member.Value, context);
            }
        }
    }
    // A loop of its own, so that a hook finds the fields of every component in the tree already
    // read. A hook that throws is logged and the rest still run.
    for (Pending& item : pending) {
        try {
            item.Target->OnLoaded();
        } catch (...) {
            Log::CurrentException(item.Target);
        }
    }
    // The text is passed as an argument rather than as the format, since it may hold braces, as
    // the JSON of an unresolved reference does.
    for (const std::string& problem : m_Problems)
        Log::Write(LogType::Error, nullptr, "{0}", {"[SceneLoader] " + m_Source + ": " + problem});
    return roots;
}

std::unique_ptr<Node> SceneLoader::BuildNode(const Data& data, Node* parent, Scene* scene, bool asTemplate,
                                             std::vector<Pending>& pending) {
    std::unique_ptr<Node> node(new Node());
    World::Get().NodeCreated();
    node->SetName(data.Get("name").AsString());
    // The parent is linked before the children are built, since their problem lines start from
    // parent->Path().
    node->m_Parent = parent;
    node->m_Scene = scene;
    node->m_IsTemplate = asTemplate;
    node->m_ActiveSelf = data.Get("active").AsBool(true);
    node->m_Layer = data.Get("layer").AsInt(0);
    if (const Data* tag = data.Find("tag"))
        node->SetTag(tag->AsString());
    node->m_LocalPosition = ReadVector3(data.Get("position"), Vector3(0.0f));
    node->m_LocalRotation = Math::Euler(ReadVector3(data.Get("rotation"), Vector3(0.0f)));
    node->m_LocalScale = ReadVector3(data.Get("scale"), Vector3(1.0f));
    std::string where = parent ? parent->Path() + "/" + node->Name() : node->Name();
    for (const Data& componentData : data.Get("components").Elements()) {
        const std::string& typeName = componentData.Get("type").AsString();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        std::string componentWhere = where + ":" + typeName;
        if (componentData.Line() > 0)
            componentWhere += " (line " + std::to_string(componentData.Line()) + ")";
        // The component is reported and left out; the node, its other components and its children
        // are still built.
        if (!type || !type->IsComponent || !type->Create) {
            m_Problems.push_back(componentWhere + ": unknown component type");
            continue;
        }
        std::unique_ptr<Component> component(static_cast<Component*>(type->Create()));
        component->m_Node = node.get();
        component->m_Enabled = componentData.Get("enabled").AsBool(true);
        pending.push_back({component.get(), type, componentData.Find("fields"), componentWhere});
        node->m_Components.push_back(std::move(component));
    }
    for (const Data& childData : data.Get("children").Elements())
        node->m_Children.push_back(BuildNode(childData, node.get(), scene, asTemplate, pending));
    return node;
}

// Cloning

class SceneLoader::CloneMap final : public CloneContext {
public:
    std::unordered_map<const Object*, Object*> Copies;
    // An object outside the copied tree is not in the map and comes back unchanged, so the clone
    // refers to the same one as the original.
    Object* Remap(Object* original) const override {
        auto found = Copies.find(original);
        return found == Copies.end() ? original : found->second;
    }
};

std::unique_ptr<Node> SceneLoader::CopyNode(const Node& original, Node* parent, Scene* scene, CloneMap& map,
                                            std::vector<std::pair<const Component*, Component*>>& components) {
    std::unique_ptr<Node> copy(new Node());
    World::Get().NodeCreated();
    copy->SetName(original.Name());
    copy->m_Parent = parent;
    copy->m_Scene = scene;
    copy->m_ActiveSelf = original.m_ActiveSelf;
    copy->m_Layer = original.m_Layer;
    copy->SetTag(original.Tag());
    copy->m_LocalPosition = original.m_LocalPosition;
    copy->m_LocalRotation = original.m_LocalRotation;
    copy->m_LocalScale = original.m_LocalScale;
    map.Copies[&original] = copy.get();
    for (const auto& component : original.m_Components) {
        if (component->m_MarkedForDestroy)
            continue;
        const TypeInfo* type = TypeRegistry::Of(*component);
        if (!type || !type->Create) {
            Log::Error("[Clone] {} has a component of an unregistered type; it is left out.", original.Path());
            continue;
        }
        std::unique_ptr<Component> clone(static_cast<Component*>(type->Create()));
        clone->m_Node = copy.get();
        clone->m_Enabled = component->m_Enabled;
        map.Copies[component.get()] = clone.get();
        components.emplace_back(component.get(), clone.get());
        copy->m_Components.push_back(std::move(clone));
    }
    for (const auto& child : original.m_Children)
        if (!child->m_MarkedForDestroy)
            copy->m_Children.push_back(CopyNode(*child, copy.get(), scene, map, components));
    return copy;
}

std::unique_ptr<Node> SceneLoader::CloneTree(const Node& original, Scene* scene) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> components;
    std::unique_ptr<Node> root = CopyNode(original, nullptr, scene, map, components);
    // Runs after the whole tree is copied, since a field may refer to a node or component copied
    // later. The type is found again here because CopyNode lists only components that had one.
    // Neither Reset nor OnLoaded is called, so a member that the schema does not list keeps its
    // value from construction.
    for (auto [from, to] : components) {
        const TypeInfo* type = TypeRegistry::Of(*from);
        const void* source = static_cast<const Object*>(from);
        void* target = static_cast<Object*>(to);
        type->ForEachField([&](const FieldInfo& field) { field.Copy(source, target, map); });
    }
    return root;
}

}  // namespace Engine
