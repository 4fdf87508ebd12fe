/*
 * Lays out a tree of layers in depth, each one a slot in front of its parent and past the slots of
 * its earlier siblings. Layers join their parent's list when enabled and leave it when disabled,
 * or are moved by Insert and Remove. m_ChildList holds the order and m_ChildTable the index of
 * each child in it, so the two must change together. A child's coming or going runs through
 * ChangeThicknessAt, which shifts later siblings and then climbs towards the root.
 */
#include "foundation/depth/layer.h"

#include <algorithm>

#include "platform/math/math.h"
#include "platform/scene/node.h"

namespace KavoUtils::Depth {

ENGINE_REGISTER(Layer, "KavoUtils.Depth.Layer");

constexpr float SLOTS_PER_UNIT = 1.0f / Layer::Spacing;

void Layer::Describe(Engine::Schema<Layer>&) {}

// Derived values

float Layer::LocalDepth() const {
    return glm::dot(GetNode().LocalPosition(), Direction);
}

// Zero means not counted yet; the floor of one Spacing is the layer's own slot. With two leaf
// children it comes to 3 * 0.125 = 0.375.
float Layer::Thickness() {
    m_Thickness = std::max(Spacing, m_Thickness);
    return m_Thickness;
}

Layer* Layer::Parent() {
    if (!m_ParentFound) {
        Engine::Node* parent = GetNode().Parent();
        // Looks at the direct parent node only, so a node without a Layer in between makes this
        // one a root. A null result is remembered as well.
        m_Parent = parent ? parent->GetComponent<Layer>() : nullptr;
        m_ParentFound = true;
    }
    return m_Parent.Get();
}

Layer& Layer::Root() {
    Layer* layer = this;
    while (Layer* parent = layer->Parent())
        layer = parent;
    return *layer;
}

int Layer::Rank() {
    Engine::Vector3 offset = GetNode().Position() - Root().GetNode().Position();
    // Rounding absorbs float drift: an offset of 0.375 times 8 slots per unit is rank 3.
    return Engine::Math::RoundToInt(glm::dot(offset, Direction) * SLOTS_PER_UNIT);
}

int Layer::Compare(const Layer& a, const Layer& b) const {
    int left = a.GetNode().SiblingIndex(), right = b.GetNode().SiblingIndex();
    return left < right ? -1 : (left > right ? 1 : 0);
}

bool Layer::Contains(const Layer& layer) const {
    return m_ChildTable.contains(&layer);
}

int Layer::IndexOf(const Layer& layer) const {
    if (auto found = m_ChildTable.find(&layer); found != m_ChildTable.end())
        return found->second;
    // Binary search for the first child not before the layer, which needs m_ChildList in sibling
    // order. Children at sibling places 0, 2 and 5 give index 2 for a node at 3.
    int low = 0, high = ChildCount();
    while (low < high) {
        int middle = (low + high) / 2;
        const Layer* child = m_ChildList[static_cast<size_t>(middle)].Get();
        if (child && Compare(*child, layer) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

std::vector<Layer*> Layer::GetChildren() const {
    std::vector<Layer*> children;
    for (const auto& child : m_ChildList)
        if (child)
            children.push_back(child.Get());
    return children;
}

// Moving

void Layer::ChangeLocalDepth(float delta) {
    Engine::Node& node = GetNode();
    node.SetLocalPosition(node.LocalPosition() + delta * Direction);
    NotifyDepthDidChange();
}

void Layer::NotifyDepthDidChange() {
    OnDepthDidChange(*this);
    for (size_t i = 0; i < m_ChildList.size(); ++i)
        if (Layer* child = m_ChildList[i].Get())
            child->NotifyDepthDidChange();
}

void Layer::InsertChild(int index, Layer& layer) {
    // The new child takes over the depth of the one now at its index, or goes just past the last
    // slot; ChangeThicknessAt then pushes the later ones forward.
    float target = index < ChildCount() ? m_ChildList[static_cast<size_t>(index)]->LocalDepth() : Thickness();
    layer.ChangeLocalDepth(target - layer.LocalDepth());
    m_ChildList.insert(m_ChildList.begin() + index, Engine::Ref<Layer>(&layer));
    m_ChildTable[&layer] = index;
    ChangeThicknessAt(index, layer.Thickness(), 1);
}

void Layer::RemoveChild(Layer& layer) {
    auto found = m_ChildTable.find(&layer);
    if (found == m_ChildTable.end())
        return;
    int index = found->second;
    // Runs before the erase, while list and table still agree. Taking B out of the leaves A, B, C
    // moves C from index 2 to 1 and from depth 0.375 to 0.25.
    ChangeThicknessAt(index, -layer.Thickness(), -1);
    m_ChildList.erase(m_ChildList.begin() + index);
    m_ChildTable.erase(&layer);
}

void Layer::ChangeThicknessAt(int index, float deltaThickness, int deltaIndex) {
    for (size_t i = static_cast<size_t>(index) + 1; i < m_ChildList.size(); ++i) {
        Layer* child = m_ChildList[i].Get();
        if (!child)
            continue;
        m_ChildTable[child] += deltaIndex;
        child->ChangeLocalDepth(deltaThickness);
    }
    m_Thickness = Thickness() + deltaThickness;
    // A parent that does not hold this layer yet will count its whole thickness when it takes it
    // in, so nothing is passed up before then.
    if (Layer* parent = Parent(); parent && parent->Contains(*this))
        parent->ChangeThicknessAt(parent->IndexOf(*this), deltaThickness, 0);
}

// Tree edits

void Layer::Insert(int index, Layer& layer) {
    // The index counts the children left after this step, which matters when the layer is already
    // a child here.
    if (Layer* previous = layer.Parent())
        previous->Remove(layer);
    if (index < 0)
        index = ~index;
    index = std::min(index, ChildCount());
    Engine::Node& node = GetNode();
    Engine::Node& moved = layer.GetNode();
    int sibling = static_cast<int>(node.ChildCount());
    if (index > 0 && m_ChildList[static_cast<size_t>(index - 1)])
        sibling = m_ChildList[static_cast<size_t>(index - 1)]->GetNode().SiblingIndex() + 1;
    else if (index < ChildCount() && m_ChildList[static_cast<size_t>(index)])
        sibling = m_ChildList[static_cast<size_t>(index)]->GetNode().SiblingIndex();
    moved.SetParent(&node, true);
    // Appended as the last child: a place after it counts one less once it has left its old one.
    moved.SetSiblingIndex(std::min(sibling, static_cast<int>(node.ChildCount()) - 1));
    // InsertChild does not look for an existing entry, so one still held here has to go first.
    RemoveChild(layer);
    // The layer knows its new parent before it moves to its slot, so that those told of the move (a touch area
    // ranked by depth) read the rank it has in this tree, not the one of a root of its own.
    layer.m_Parent = this;
    layer.m_ParentFound = true;
    InsertChild(index, layer);
}

void Layer::Add(Layer& layer) {
    Insert(ChildCount(), layer);
}

void Layer::Remove(Layer& layer) {
    if (layer.Parent() != this)
        return;
    layer.m_Parent = nullptr;
    layer.m_ParentFound = true;
    layer.GetNode().SetParent(nullptr, true);
    RemoveChild(layer);
}

// Registration

void Layer::RegisterWithParent(Layer* parent, Layer& child) {
    if (!parent)
        return;
    Engine::Node& node = child.GetNode();
    Engine::Vector3 scale = node.LocalScale();
    // Depths are kept in local units but Rank() measures world offsets; a z scale other than 1
    // would make them disagree.
    node.SetLocalScale({scale.x, scale.y, 1.0f});
    if (!parent->Contains(child))
        parent->InsertChild(parent->IndexOf(child), child);
}

void Layer::DeregisterFromParent(Layer* parent, Layer& child) {
    if (parent)
        parent->RemoveChild(child);
}

void Layer::OnEnable() {
    if (s_IsLayerRegistrationDisabled)
        return;
    RegisterWithParent(Parent(), *this);
}

void Layer::OnDisable() {
    if (s_IsLayerRegistrationDisabled)
        return;
    DeregisterFromParent(Parent(), *this);
}

void Layer::ClearCachedFields(Layer& layer) {
    layer.m_ChildList.clear();
    layer.m_ChildTable.clear();
    layer.m_Parent = nullptr;
    layer.m_ParentFound = false;
    layer.m_Thickness = 0;
}

void Layer::RefreshNode(Engine::Node& node) {
    if (!node.ActiveInHierarchy())
        return;
    if (Layer* layer = node.GetComponent<Layer>()) {
        // Cleared before its children are visited, so the layer registers as a single slot and
        // grows as they register in turn.
        ClearCachedFields(*layer);
        RegisterWithParent(layer->Parent(), *layer);
    } else {
        Engine::Vector3 position = node.LocalPosition();
        node.SetLocalPosition({position.x, position.y, 0.0f});
    }
    for (size_t i = 0; i < node.ChildCount(); ++i)
        RefreshNode(node.Child(i));
}

void Layer::RefreshTree(Layer& root) {
    RefreshNode(root.GetNode());
}

void Layer::RefreshTree(const std::vector<Engine::Node*>& nodes) {
    for (Engine::Node* node : nodes)
        if (node)
            RefreshNode(*node);
}

}  // namespace KavoUtils::Depth
