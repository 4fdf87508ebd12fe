/*
 * Stacks members along z in front of a group's node, with z growing smaller towards the front.
 * m_Elements holds the order, back to front, and a member is also told which group it is in;
 * adding and removing keep the two in step. A member leaves its old group before it joins a new
 * one. Depths are written through SetDepth, which tells listeners after the node has moved.
 */
#include "foundation/depth/depth_group.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace KavoUtils {

ENGINE_REGISTER(DepthGroupElement, "KavoUtils.DepthGroupElement");
ENGINE_REGISTER(DepthGroup, "KavoUtils.DepthGroup");

void DepthGroupElement::Describe(Engine::Schema<DepthGroupElement>& schema) {
    schema.Field("DepthGroup", &DepthGroupElement::m_DepthGroup);
}

void DepthGroup::Describe(Engine::Schema<DepthGroup>& schema) {
    schema.Field("IsElementContainer", &DepthGroup::IsElementContainer);
    schema.Field("CompactOnRemove", &DepthGroup::CompactOnRemove);
    schema.Field("Spacing", &DepthGroup::Spacing);
}

void DepthGroup::DropDeadElements() {
    std::erase_if(m_Elements, [](const Engine::Ref<IDepthGroupElement>& element) { return !element; });
}

std::vector<IDepthGroupElement*> DepthGroup::Elements() {
    DropDeadElements();
    std::vector<IDepthGroupElement*> elements;
    for (const auto& element : m_Elements)
        elements.push_back(element.Get());
    return elements;
}

float DepthGroup::Back() const {
    return GetNode().Position().z;
}

float DepthGroup::Front() {
    DropDeadElements();
    if (m_Elements.empty())
        return Back();
    return m_Elements.back()->Transform().Position().z - Spacing;
}

void DepthGroup::SetDepth(IDepthGroupElement& element, float z) {
    Engine::Node& node = element.Transform();
    Engine::Vector3 position = node.Position();
    node.SetPosition({position.x, position.y, z});
    OnSetElementDepth(*this, element);
}

void DepthGroup::AddElement(IDepthGroupElement& element) {
    if (DepthGroup* previous = element.GetDepthGroup())
        previous->RemoveElement(element);
    // Read before the member joins the list, since Front() measures from the last entry. With the
    // group at z 10 and Spacing 2, three members land at 10, 8 and 6.
    float depth = Front();
    m_Elements.emplace_back(&element);
    element.SetDepthGroup(this);
    SetDepth(element, depth);
    if (IsElementContainer)
        element.Transform().SetParent(&GetNode(), true);
    OnAddElement(*this, element);
}

void DepthGroup::RemoveElement(IDepthGroupElement& element) {
    auto found = std::find_if(m_Elements.begin(), m_Elements.end(),
                              [&element](const auto& member) { return member.Get() == &element; });
    if (found == m_Elements.end())
        return;
    Engine::Node& node = element.Transform();
    // A node that has since been put under some other parent stays there.
    if (IsElementContainer && node.Parent() == &GetNode())
        node.SetParent(GetNode().Parent(), true);
    m_Elements.erase(found);
    element.SetDepthGroup(nullptr);
    // Without this the gap stays: taking the middle one from 10, 8, 6 leaves 10 and 6, and the
    // next member goes to 4.
    if (CompactOnRemove)
        CompactElements();
    OnRemoveElement(*this, element);
}

void DepthGroup::CompactElements() {
    DropDeadElements();
    for (size_t i = 0; i < m_Elements.size(); ++i)
        SetDepth(*m_Elements[i], Back() - static_cast<float>(i) * Spacing);
}

}  // namespace KavoUtils
