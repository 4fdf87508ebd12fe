#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace Engine {

class Data;
class Node;
class Component;
struct TypeInfo;
template <class T>
class Schema;

/// A node tree kept as content, to be copied into scenes. Its own nodes never wake, enable or start; an
/// instance is a clone of its root, and wakes like any new node.
class Template final : public Asset {
public:
    static void Describe(Schema<Template>& schema);

    /// Builds the tree from template data ({"nodes": [root]}); none, with the reason, when it has no root.
    static std::shared_ptr<Template> FromData(const Data& data, std::string& error);

    ~Template() override;

    Node& Root() const { return *m_Root; }
    /// The root's first component of that type (or a type derived from it), or nullptr.
    Component* FindComponent(const TypeInfo& type) const;
    /// A new copy of the tree, under parent or as a root of the active scene.
    Node& Instantiate(Node* parent = nullptr) const;

private:
    std::unique_ptr<Node> m_Root;
};

}  // namespace Engine
