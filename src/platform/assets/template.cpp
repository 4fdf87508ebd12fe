/*
 * Turns packed JSON into a node tree that can be cloned into scenes. Describe registers a reader
 * that parses the bytes and passes them to FromData, which builds the nodes and keeps the first
 * root. Instantiate and FindComponent then work on that root, so they need a template that
 * FromData has filled.
 */
#include "platform/assets/template.h"

#include "platform/assets/asset_readers.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(Template, "Engine.Template");

void Template::Describe(Schema<Template>&) {
    AssetReaders::Register("Engine.Template", [](const Bytes& bytes, std::string& error) -> std::shared_ptr<Asset> {
        std::string parseError;
        auto data =
            Data::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &parseError);
        if (!data) {
            error = "template data is not JSON: " + parseError;
            return nullptr;
        }
        return FromData(*data, error);
    });
}

// Defined here because destroying the unique_ptr needs the complete Node type, which the header
// only declares.
Template::~Template() = default;

std::shared_ptr<Template> Template::FromData(const Data& data, std::string& error) {
    SceneLoader loader;
    std::vector<std::unique_ptr<Node>> roots = loader.Build(data, nullptr, true);
    if (roots.empty()) {
        error = "a template needs a root node";
        return nullptr;
    }
    auto result = std::make_shared<Template>();
    // Only the first root is kept; any others are destroyed with the vector on return.
    result->m_Root = std::move(roots.front());
    result->SetName(result->m_Root->Name());
    return result;
}

Component* Template::FindComponent(const TypeInfo& type) const {
    for (size_t i = 0; i < m_Root->ComponentCount(); ++i) {
        Component& component = m_Root->GetComponentAt(i);
        // A type without a Matches function matches no component.
        if (type.Matches && type.Matches(&component))
            return &component;
    }
    return nullptr;
}

Node& Template::Instantiate(Node* parent) const {
    return Node::Clone(*m_Root, parent);
}

}  // namespace Engine
