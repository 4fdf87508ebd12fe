/*
 * Flattens a scene or template source into a plain node tree, then checks the tree before it is
 * packed. Expansion goes from Expand through ExpandTree and ExpandNode; a node that names a
 * template goes to Instance, which expands that template by the same route and lays the node's own
 * changes over the copy. The calls share m_Instancing, the chain of files being expanded, by which
 * a cycle is found. Source lines are carried along so that errors can point into the file. The
 * validators work on expanded data, where assets are already GUIDs and no templates are left.
 */
#include "tools/pack/scene_expander.h"

#include <algorithm>
#include <set>

#include "platform/assets/asset_library.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/type_info.h"
#include "tools/pack/pack_error.h"

namespace Pack {

namespace {

// ExpandNode rejects a key that is not listed here, so a misspelled one stops the pack instead of
// being ignored. A new key also needs code that carries it to the output.
const std::set<std::string> NODE_KEYS = {"name",  "active",     "layer",    "tag",      "position", "rotation",
                                         "scale", "components", "children", "template", "overrides"};
// These are copied without expanding their values. An instance or override replaces the template's
// value whole, so a position is not merged part by part.
const std::set<std::string> NODE_PROPERTIES = {"name", "active", "layer", "tag", "position", "rotation", "scale"};
// What an override may add to or take from the node it names, besides changing properties and fields.
constexpr const char* ADD_COMPONENTS = "components";
constexpr const char* ADD_CHILDREN = "children";
constexpr const char* REMOVE = "remove";

/// Rewrites references that start at `from` (a template's root) to start at `to` (the instance's place).
void MoveReferences(Engine::Data& value, const std::string& from, const std::string& to) {
    if (value.IsObject()) {
        if (const Engine::Data* ref = value.Find("ref"); ref && ref->IsString()) {
            const std::string& path = ref->AsString();
            // The added slash keeps out names that only begin alike. With `from` "Lamp" and `to`
            // "Room/Lamp2", "Lamp/Bulb" becomes "Room/Lamp2/Bulb", while "Lampshade/Bulb" stays as
            // it is.
            if (path == from || path.rfind(from + "/", 0) == 0) {
                // The assignment puts a new value in place of the old, so the line is saved first
                // and set again for later error messages.
                int line = value["ref"].Line();
                value["ref"] = to + path.substr(from.size());
                value["ref"].SetLine(line);
            }
            return;
        }
        for (const auto& member : value.GetMembers())
            MoveReferences(value[member.Key], from, to);
    } else if (value.IsArray()) {
        for (size_t i = 0; i < value.Size(); ++i)
            MoveReferences(const_cast<Engine::Data&>(value[i]), from, to);
    }
}

// Follows child names down from `node`, one per call: "Arm/Hand" finds "Arm" among the children,
// then "Hand" inside it. An empty path or "." is the node itself, and a missing name gives null.
// The pointer leads into the tree, so changes made through it happen in place; do not hold it
// across a change to a list above it.
Engine::Data* FindChild(Engine::Data& node, const std::string& path) {
    if (path.empty() || path == ".")
        return &node;
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    if (!node.Has("children"))
        return nullptr;
    Engine::Data& children = node["children"];
    for (size_t i = 0; i < children.Size(); ++i) {
        Engine::Data& child = const_cast<Engine::Data&>(children[i]);
        if (child.Get("name").AsString() == head)
            return slash == std::string::npos ? &child : FindChild(child, path.substr(slash + 1));
    }
    return nullptr;
}

/// The index of the first element of a list of components or children whose `key` is `value`; -1 when none is.
int IndexOf(const Engine::Data& list, const char* key, const std::string& value) {
    for (size_t i = 0; i < list.Size(); ++i)
        if (list[i].Get(key).AsString() == value)
            return static_cast<int>(i);
    return -1;
}

/// A list without its element at `index`, the lines kept.
Engine::Data Without(const Engine::Data& list, int index) {
    Engine::Data out = Engine::Data::MakeArray();
    out.SetLine(list.Line());
    for (size_t i = 0; i < list.Size(); ++i)
        if (static_cast<int>(i) != index)
            out.Append(list[i]);
    return out;
}

// Works on the top level only: {color: 3} over {size: 1, color: 2} gives {size: 1, color: 3}. A
// field whose value is itself a map is replaced whole.
void MergeFields(Engine::Data& fields, const Engine::Data& extra) {
    for (const auto& member : extra.GetMembers())
        fields[member.Key] = member.Value;
}

/// A key's value that must be a list, when it is there at all.
const Engine::Data* ListAt(const Engine::Data& map, const char* key, const std::string& file, const std::string& where,
                           const char* what) {
    const Engine::Data* list = map.Find(key);
    if (list && !list->IsArray())
        throw PackError(file, list->Line(), where.empty() ? key : where + "." + key,
                        std::string("expected a list of ") + what);
    return list;
}

// For the files A and B with A as `last`, this gives "A -> B -> A", which shows where the cycle
// closes.
std::string Joined(const std::vector<std::string>& files, const std::string& last) {
    std::string chain;
    for (const std::string& file : files)
        chain += file + " -> ";
    return chain + last;
}

}  // namespace

// Starting the chain with the file itself catches a template that instances itself. Setting it
// afresh also drops entries left by an earlier expansion that threw between the push and the pop
// in Instance.
Engine::Data SceneExpander::Expand(const Engine::Data& source, const std::string& file) {
    m_Instancing = {file};
    return ExpandTree(source, file);
}

Engine::Data SceneExpander::ExpandTree(const Engine::Data& source, const std::string& file) {
    if (!source.IsObject())
        throw PackError(file, source.Line(), "", "not a node tree: a scene or template is a map with a list of nodes");
    for (const auto& member : source.GetMembers())
        if (member.Key != "nodes" && member.Key != "guid")
            throw PackError(file, member.Value.Line(), member.Key,
                            "unknown key (a scene or template has guid and nodes)");
    const Engine::Data& nodes = source.Get("nodes");
    // A missing list may have no line of its own, so the line of the whole tree stands in.
    if (!nodes.IsArray() || nodes.Size() == 0)
        throw PackError(file, nodes.Line() > 0 ? nodes.Line() : source.Line(), "nodes", "expected a list of nodes");
    Engine::Data out = Engine::Data::MakeObject();
    Engine::Data& roots = out["nodes"] = Engine::Data::MakeArray();
    std::set<std::string> names;
    // Names are compared after expansion, because an instance may take its name from its template.
    // References name nodes by path, so two roots of one name could not be told apart.
    for (const Engine::Data& node : nodes.Elements()) {
        Engine::Data expanded = ExpandNode(node, file, "");
        if (!names.insert(expanded.Get("name").AsString()).second)
            throw PackError(file, node.Line(), "name",
                            "two roots share the name '" + expanded.Get("name").AsString() + "'");
        roots.Append(std::move(expanded));
    }
    return out;
}

Engine::Data SceneExpander::ExpandNode(const Engine::Data& node, const std::string& file,
                                       const std::string& parentPath) {
    if (!node.IsObject())
        throw PackError(file, node.Line(), "", "a node is a map");
    for (const auto& member : node.GetMembers())
        if (!NODE_KEYS.count(member.Key))
            throw PackError(file, member.Value.Line(), member.Key, "unknown node key");
    // Comes before the name check below, since an instance may leave out its name and keep that of
    // the template's root.
    if (node.Has("template"))
        return Instance(node, file, parentPath);
    if (node.Has("overrides"))
        throw PackError(file, node.Get("overrides").Line(), "overrides",
                        "only an instance of a template has overrides");
    if (!node.Get("name").IsString() || node.Get("name").AsString().empty())
        throw PackError(file, node.Line(), "name", "every node needs a name");
    Engine::Data out = Engine::Data::MakeObject();
    out.SetLine(node.Line());
    for (const auto& member : node.GetMembers())
        if (NODE_PROPERTIES.count(member.Key))
            out[member.Key] = member.Value;
    std::string path =
        parentPath.empty() ? node.Get("name").AsString() : parentPath + "/" + node.Get("name").AsString();
    // With `false` a plain node may list one component type twice. An override that names the type
    // then changes the first of them, where IndexOf stops.
    AddComponents(out, node, file, "", false);
    AddChildren(out, node, file, "", path);
    return out;
}

// Takes a copy of the template's one root and lays this node over it in a fixed order. Properties
// come first, because the name decides the path; then the template's references move to that path;
// then the overrides apply; the node's own components and children come last. So an override of
// "." can remove a component from the root and the node can still add its own of the same type.
Engine::Data SceneExpander::Instance(const Engine::Data& node, const std::string& file, const std::string& parentPath) {
    const Engine::Data& templatePath = node.Get("template");
    if (!templatePath.IsString() || templatePath.AsString().empty())
        throw PackError(file, templatePath.Line(), "template", "expected the path of a template");
    // The cycle check compares the file name returned here, not the path as written, so the lookup
    // must give one file the same name each time.
    auto [templateData, templateFile] = m_Templates(file, templatePath.AsString(), templatePath.Line());
    if (std::find(m_Instancing.begin(), m_Instancing.end(), templateFile) != m_Instancing.end())
        throw PackError(file, templatePath.Line(), "template",
                        "a cycle of templates: " + Joined(m_Instancing, templateFile));
    // The file is on the chain only while its own tree is expanded. Two instances of one template
    // side by side are therefore no cycle; a template met again inside itself is.
    m_Instancing.push_back(templateFile);
    Engine::Data expanded = ExpandTree(*templateData, templateFile);
    m_Instancing.pop_back();
    if (expanded.Get("nodes").Size() != 1)
        throw PackError(templateFile, templateData->Line(), "nodes", "a template has exactly one root");
    Engine::Data root = expanded.Get("nodes")[0];
    // Read before the node's own name can overwrite it, because the template's references still
    // begin with this one.
    std::string templateRoot = root.Get("name").AsString();
    for (const auto& member : node.GetMembers())
        if (NODE_PROPERTIES.count(member.Key))
            root[member.Key] = member.Value;
    // Checked again because the name may now come from this file, where it can be empty or not a
    // string.
    if (!root.Get("name").IsString() || root.Get("name").AsString().empty())
        throw PackError(file, node.Line(), "name", "every node needs a name");
    std::string path =
        parentPath.empty() ? root.Get("name").AsString() : parentPath + "/" + root.Get("name").AsString();
    // The template's own references follow it to its place; what this file writes is already in its terms.
    MoveReferences(root, templateRoot, path);
    if (const Engine::Data* overrides = node.Find("overrides")) {
        if (!overrides->IsObject())
            throw PackError(file, overrides->Line(), "overrides", "expected a map from node paths to changes");
        for (const auto& override : overrides->GetMembers())
            Override(root, override.Key, override.Value, file, path);
    }
    AddComponents(root, node, file, "", true);
    AddChildren(root, node, file, "", path);
    return root;
}

// Applies one entry of an instance's overrides. `target` is counted from the template's root and
// leaves the root's name out: "Arm/Hand" on an instance at "Room/Robot" means
// "Room/Robot/Arm/Hand". Entries are applied one after another to the same tree, so a later entry
// sees what an earlier one removed or added.
void SceneExpander::Override(Engine::Data& root, const std::string& target, const Engine::Data& changes,
                             const std::string& file, const std::string& instancePath) {
    std::string where = target.empty() ? "overrides" : "overrides." + target;
    Engine::Data* node = FindChild(root, target);
    if (!node)
        throw PackError(file, changes.Line(), where, "the template has no such node");
    if (!changes.IsObject())
        throw PackError(file, changes.Line(), where,
                        "expected a map of node keys, components to change, components, children or remove");
    std::string path = target.empty() || target == "." ? instancePath : instancePath + "/" + target;
    // Removals first, so that an override can take out what the template has and add its own in its place.
    if (const Engine::Data* removals = ListAt(changes, REMOVE, file, where, "component types or child names"))
        for (const Engine::Data& removal : removals->Elements())
            Remove(*node, removal, file, where + "." + REMOVE);
    for (const auto& change : changes.GetMembers()) {
        // These lists are handled before and after the loop. Without the skip they would be taken
        // for component types and rejected.
        if (change.Key == ADD_COMPONENTS || change.Key == ADD_CHILDREN || change.Key == REMOVE)
            continue;
        if (NODE_PROPERTIES.count(change.Key)) {
            (*node)[change.Key] = change.Value;
            continue;
        }
        // Any other key names a component type whose fields change.
        int index = IndexOf(node->Get("components"), "type", change.Key);
        // Components that this same override adds are appended after the loop, so they cannot be
        // changed from here; their fields belong in their own entry.
        if (index < 0)
            throw PackError(file, change.Value.Line(), where + "." + change.Key,
                            "no such component or node key on that node of the template");
        Engine::Data& fields = const_cast<Engine::Data&>((*node)["components"][index])["fields"];
        if (fields.IsNull())
            fields = Engine::Data::MakeObject();
        // The new values are expanded for the instance's file, so the asset lookup is asked on
        // behalf of that file and not of the template.
        MergeFields(fields, ExpandValue(change.Value, file));
    }
    AddComponents(*node, changes, file, where, true);
    AddChildren(*node, changes, file, where, path);
}

// Looks the name up both as a component type and as a child's name, and refuses to choose when
// both exist. One entry takes out the first match only, so removing two components of one type
// needs the name twice. A list that loses its last element stays as an empty list.
void SceneExpander::Remove(Engine::Data& node, const Engine::Data& removal, const std::string& file,
                           const std::string& where) {
    const std::string& name = removal.AsString();
    if (!removal.IsString() || name.empty())
        throw PackError(file, removal.Line(), where, "expected a component type or a child's name");
    int component = IndexOf(node.Get("components"), "type", name);
    int child = IndexOf(node.Get("children"), "name", name);
    if (component >= 0 && child >= 0)
        throw PackError(file, removal.Line(), where + "." + name,
                        "the node has both a component and a child of that name");
    if (component >= 0)
        node["components"] = Without(node.Get("components"), component);
    else if (child >= 0)
        node["children"] = Without(node.Get("children"), child);
    else
        throw PackError(file, removal.Line(), where + "." + name, "the node has no such component or child to remove");
}

// With `once`, a type the node already has is refused, whether it came from the template or from
// earlier in the same list, since each component is appended before the next is checked.
void SceneExpander::AddComponents(Engine::Data& node, const Engine::Data& source, const std::string& file,
                                  const std::string& where, bool once) {
    const Engine::Data* added = ListAt(source, ADD_COMPONENTS, file, where, "components");
    if (!added)
        return;
    std::string key = where.empty() ? ADD_COMPONENTS : where + "." + ADD_COMPONENTS;
    Engine::Data& components = node[ADD_COMPONENTS];
    if (components.IsNull())
        components = Engine::Data::MakeArray();
    for (const Engine::Data& component : added->Elements()) {
        Engine::Data expanded = ExpandComponent(component, file);
        const std::string& type = expanded.Get("type").AsString();
        if (once && IndexOf(components, "type", type) >= 0)
            throw PackError(file, component.Line(), key + "." + type, "the node already has a " + type);
        components.Append(std::move(expanded));
    }
}

void SceneExpander::AddChildren(Engine::Data& node, const Engine::Data& source, const std::string& file,
                                const std::string& where, const std::string& path) {
    const Engine::Data* added = ListAt(source, ADD_CHILDREN, file, where, "nodes");
    if (!added)
        return;
    Engine::Data& children = node[ADD_CHILDREN];
    if (children.IsNull())
        children = Engine::Data::MakeArray();
    for (const Engine::Data& child : added->Elements()) {
        // An added child, and what it adds in turn, is written from this file's root: it sits at `path`.
        Engine::Data expanded = ExpandNode(child, file, path);
        const std::string& name = expanded.Get("name").AsString();
        // Compares with the children already there, the template's among them. Paths pick a child
        // by name and FindChild stops at the first, so a second of that name could not be reached.
        if (IndexOf(children, "name", name) >= 0)
            throw PackError(file, child.Line(), "name", "two children of " + path + " share the name '" + name + "'");
        children.Append(std::move(expanded));
    }
}

// Brings both ways of writing a component to the long one: {Game.Lamp: {power: 3}} becomes type
// "Game.Lamp" with fields {power: 3}. Having a "type" key is what selects the long form. Where no
// fields are given, the output has no "fields" key either.
Engine::Data SceneExpander::ExpandComponent(const Engine::Data& component, const std::string& file) {
    Engine::Data out = Engine::Data::MakeObject();
    out.SetLine(component.Line());
    if (component.Has("type")) {
        for (const auto& member : component.GetMembers())
            if (member.Key != "type" && member.Key != "enabled" && member.Key != "fields")
                throw PackError(file, member.Value.Line(), member.Key, "unknown component key (type, enabled, fields)");
        out["type"] = component.Get("type");
        if (component.Has("enabled"))
            out["enabled"] = component.Get("enabled");
        if (component.Has("fields"))
            out["fields"] = ExpandValue(component.Get("fields"), file);
        return out;
    }
    // The short form: one key, the type, whose value holds the fields.
    if (!component.IsObject() || component.Size() != 1)
        throw PackError(file, component.Line(), "", "a component is {Type.Name: {fields}} or {type, enabled, fields}");
    const auto& only = component.GetMembers().front();
    out["type"] = only.Key;
    out["type"].SetLine(component.Line());
    if (!only.Value.IsNull())
        out["fields"] = ExpandValue(only.Value, file);
    return out;
}

// Copies a value and turns each {asset: path} in it, at whatever depth, into the {guid: ...} form
// that CheckAssets and the resolvers read. Maps and lists are built anew, so their lines are set
// by hand.
Engine::Data SceneExpander::ExpandValue(const Engine::Data& value, const std::string& file) {
    if (value.IsObject()) {
        if (const Engine::Data* asset = value.Find("asset")) {
            Engine::Data ref = Engine::Data::MakeObject();
            ref["guid"] = m_Assets(file, asset->AsString(), asset->Line());
            ref.SetLine(value.Line());
            return ref;
        }
        Engine::Data out = Engine::Data::MakeObject();
        out.SetLine(value.Line());
        for (const auto& member : value.GetMembers())
            out[member.Key] = ExpandValue(member.Value, file);
        return out;
    }
    if (value.IsArray()) {
        Engine::Data out = Engine::Data::MakeArray();
        out.SetLine(value.Line());
        for (const Engine::Data& element : value.Elements())
            out.Append(ExpandValue(element, file));
        return out;
    }
    return value;
}

namespace {

// Also looks into children added by overrides, since those can be instances too. It goes depth
// first, and a template used twice is listed twice.
void CollectTemplates(const Engine::Data& nodes, std::vector<const Engine::Data*>& found) {
    for (const Engine::Data& node : nodes.Elements()) {
        if (const Engine::Data* path = node.Find("template"); path && path->IsString())
            found.push_back(path);
        CollectTemplates(node.Get("children"), found);
        for (const auto& override : node.Get("overrides").GetMembers())
            CollectTemplates(override.Value.Get("children"), found);
    }
}

}  // namespace

// The pointers lead into `source`, which must outlive them unchanged. Templates named inside the
// templates found here are not followed.
std::vector<const Engine::Data*> TemplatesNamed(const Engine::Data& source) {
    std::vector<const Engine::Data*> found;
    CollectTemplates(source.Get("nodes"), found);
    return found;
}

// Validation

namespace {

void CheckAssets(const Engine::Data& value, const std::string& file, const std::string& key,
                 const AssetTypeLookup& assetType) {
    if (value.IsObject()) {
        // A map with a GUID and nothing else is an asset reference. One with further keys is
        // walked like any other map.
        if (const Engine::Data* guid = value.Find("guid"); guid && value.Size() == 1) {
            if (!assetType(guid->AsString()))
                throw PackError(file, value.Line(), key, "no packed asset has the GUID " + guid->AsString());
            return;
        }
        for (const auto& member : value.GetMembers())
            CheckAssets(member.Value, file, key + "." + member.Key, assetType);
    } else if (value.IsArray()) {
        for (const Engine::Data& element : value.Elements())
            CheckAssets(element, file, key, assetType);
    }
}

// Needs expanded data, where each component has its type under "type". Errors name the place as
// node path, type and field, such as "Room/Lamp:Game.Light.color".
void CheckTypes(const Engine::Data& node, const std::string& file, const std::string& path,
                const AssetTypeLookup& assetType) {
    for (const Engine::Data& component : node.Get("components").Elements()) {
        const std::string& typeName = component.Get("type").AsString();
        const Engine::TypeInfo* type = Engine::TypeRegistry::Find(typeName);
        std::string where = path + ":" + typeName;
        if (!type || !type->IsComponent || !type->Create)
            throw PackError(file, component.Line(), where,
                            type ? "not a component type that can be added" : "unknown component type");
        for (const auto& field : component.Get("fields").GetMembers()) {
            if (!type->FindField(field.Key))
                throw PackError(file, field.Value.Line(), where + "." + field.Key, "no such field on " + typeName);
            CheckAssets(field.Value, file, where + "." + field.Key, assetType);
        }
    }
    for (const Engine::Data& child : node.Get("children").Elements())
        CheckTypes(child, file, path + "/" + child.Get("name").AsString(), assetType);
}

/// Keeps the loader's own report of problems off the log while the packer builds nodes to check them: the
/// packer reports them itself, with the source file.
class QuietLoader final : public Engine::LogHandler {
public:
    // Install constructs this object before the swap, so the handler kept here is the one being
    // replaced and not the new one itself.
    QuietLoader() : m_Previous(Engine::Log::Handler()) {}
    /// Installs a quiet handler for as long as the returned guard lives.
    static std::shared_ptr<void> Install() {
        auto previous = Engine::Log::SetHandler(std::make_shared<QuietLoader>());
        // A shared_ptr runs its deleter even when it holds null, so this one works as a scope
        // guard. The caller must keep it in a variable; if it were dropped, the old handler would
        // be back at once.
        return std::shared_ptr<void>(nullptr, [previous](void*) { Engine::Log::SetHandler(previous); });
    }
    void Handle(const Engine::LogMessage& message) override {
        if (message.Text().rfind("[SceneLoader]", 0) != 0 && m_Previous)
            m_Previous->Handle(message);
    }

private:
    std::shared_ptr<Engine::LogHandler> m_Previous;
};

}  // namespace

void ValidateScene(const Engine::Data& expanded, const std::string& file, const AssetTypeLookup& assetType) {
    for (const Engine::Data& root : expanded.Get("nodes").Elements())
        CheckTypes(root, file, root.Get("name").AsString(), assetType);
    // Building the nodes reads every field through its schema: enumerators, colours, vectors and references
    // by path. Every asset field asks the resolver, which can tell a wrong kind of asset; the assets themselves
    // are not loaded, so the loader's "no asset" is a fault only for those.
    std::map<std::string, std::string> wrongKind;
    // The resolver is set for the whole process and holds references to `wrongKind` and
    // `assetType`, so it must not stay installed once this function returns.
    Engine::SceneLoader::SetAssetResolver([&](const Engine::Data& reference, std::type_index type) {
        const std::string& guid = reference.Get("guid").AsString();
        const Engine::TypeInfo* wanted = Engine::TypeRegistry::Find(type);
        auto actualName = assetType(guid);
        const Engine::TypeInfo* actual = actualName ? Engine::TypeRegistry::Find(*actualName) : nullptr;
        if (wanted && actual && !actual->Is(*wanted))
            wrongKind[guid] = "the asset is a " + *actualName + ", not a " + wanted->Name;
        return std::shared_ptr<Engine::Object>();
    });
    Engine::SceneLoader loader;
    {
        // The block ends the quiet spell right after the build. `roots` is declared later than
        // `quiet` and so is destroyed first, while the loader's messages are still held back.
        auto quiet = QuietLoader::Install();
        auto roots = loader.Build(expanded, nullptr, true);
    }
    // Back to the asset library's resolver, which the engine installs for every process.
    Engine::SceneLoader::SetAssetResolver(&Engine::AssetLibrary::Resolve);
    // A problem without ": no asset " is a fault as it stands. One with it counts only when a GUID
    // from `wrongKind` follows: "Lamp.icon: no asset 12ab" then becomes "Lamp.icon: the asset is a
    // Sound, not a Sprite". The rest come from the resolver returning nothing and are passed over.
    for (const std::string& problem : loader.Problems()) {
        size_t noAsset = problem.find(": no asset ");
        if (noAsset == std::string::npos)
            throw PackError(file, 0, "", problem);
        for (const auto& [guid, why] : wrongKind)
            if (problem.find(guid, noAsset) != std::string::npos)
                throw PackError(file, 0, "", problem.substr(0, noAsset) + ": " + why);
    }
}

void ValidateDataAsset(const Engine::TypeInfo& type, const Engine::Data& fields, const std::string& file,
                       const AssetTypeLookup& assetType) {
    for (const auto& field : fields.GetMembers()) {
        if (!type.FindField(field.Key))
            throw PackError(file, field.Value.Line(), field.Key, "no such field on " + type.Name);
        CheckAssets(field.Value, file, field.Key, assetType);
    }
    // Reading the fields into a new asset checks every value through the schema; the assets named are not
    // loaded, so a field that names one reads none, which is no fault here.
    std::string problems;
    // Takes the place of the scene loader's context while the fields are read. It gathers problems
    // instead of throwing, so one error can report several fields, joined by "; ".
    class Check final : public Engine::LoadContext {
    public:
        Check(std::string& problems, const AssetTypeLookup& types) : m_Problems(problems), m_Types(types) {}
        Engine::Object* FindObject(const Engine::Data& reference, const Engine::TypeInfo*) override {
            Fail("", "a data asset cannot refer to the scene object " + reference.ToJson());
            return nullptr;
        }
        std::shared_ptr<Engine::Object> FindAsset(const Engine::Data& reference, std::type_index type) override {
            const Engine::TypeInfo* wanted = Engine::TypeRegistry::Find(type);
            auto actualName = m_Types(reference.Get("guid").AsString());
            const Engine::TypeInfo* actual = actualName ? Engine::TypeRegistry::Find(*actualName) : nullptr;
            // This text does not begin with "no asset ", so Fail keeps it, while a report that
            // merely says the asset was not found is dropped there.
            if (wanted && actual && !actual->Is(*wanted))
                Fail("", "the asset is a " + *actualName + ", not a " + wanted->Name);
            return nullptr;
        }
        void Fail(std::string_view field, std::string_view why) override {
            if (why.find("no asset ") == 0)
                return;
            m_Problems += (m_Problems.empty() ? "" : "; ") + std::string(field) + ": " + std::string(why);
        }

    private:
        std::string& m_Problems;
        const AssetTypeLookup& m_Types;
    } context(problems, assetType);
    std::unique_ptr<Engine::Object> asset(type.Create());
    // The result of FindField is used without a test because the loop at the top has already
    // thrown for a key the type does not have.
    for (const auto& member : fields.GetMembers())
        type.FindField(member.Key)->Read(asset.get(), member.Value, context);
    if (!problems.empty())
        throw PackError(file, fields.Line(), "fields", problems);
}

}  // namespace Pack
