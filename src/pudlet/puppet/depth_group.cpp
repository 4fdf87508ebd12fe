/*
 * Stacks elements along z, starting at the group's own depth and stepping by Spacing toward
 * smaller z. The list runs from back to front, and depths are read from the nodes themselves, not
 * stored. Elements are held by reference and may die on their own, so methods that walk the list
 * or read its end drop dead entries first.
 */
#include "pudlet/puppet/depth_group.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace Pudlet::Utils {

ENGINE_REGISTER(DepthGroup, "Pudlet.Utils.DepthGroup");

void DepthGroup::Describe(Engine::Schema<DepthGroup>& schema) {
    schema.Field("IsElementContainer", &DepthGroup::IsElementContainer);
    schema.Field("CompactOnRemove", &DepthGroup::CompactOnRemove);
    schema.Field("Spacing", &DepthGroup::Spacing);
}

void DepthGroup::DropDead() {
    std::erase_if(m_Elements, [](const Engine::Ref<IDepthGroupElement>& element) { return !element; });
}

float DepthGroup::Back() const {
    return GetNode().Position().z;
}

float DepthGroup::Front() {
    DropDead();
    // The next free depth: with the group at z 10, Spacing 0.5 and elements at 10 and 9.5, this is
    // 9.
    return m_Elements.empty() ? Back() : GetElementDepth(*m_Elements.back()) - Spacing;
}

IDepthGroupElement* DepthGroup::LastElement() {
    DropDead();
    return m_Elements.empty() ? nullptr : m_Elements.back().Get();
}

std::vector<IDepthGroupElement*> DepthGroup::Elements() {
    DropDead();
    std::vector<IDepthGroupElement*> elements;
    for (const auto& element : m_Elements)
        elements.push_back(element.Get());
    return elements;
}

float DepthGroup::GetElementDepth(IDepthGroupElement& element) const {
    return element.Transform().Position().z;
}

void DepthGroup::SetElementDepth(IDepthGroupElement& element, float depth) {
    Engine::Node& node = element.Transform();
    Engine::Vector3 position = node.Position();
    node.SetPosition({position.x, position.y, depth});
}

void DepthGroup::AddElement(IDepthGroupElement& element) {
    // Leaving the old group comes before Front() is read, so an element added again to the same
    // group does not count itself and moves to the front.
    if (DepthGroup* previous = element.GetDepthGroup())
        previous->RemoveElement(element);
    SetElementDepth(element, Front());
    if (IsElementContainer)
        element.Transform().SetParent(&GetNode(), true);
    m_Elements.emplace_back(&element);
    element.SetDepthGroup(this);
}

void DepthGroup::RemoveElement(IDepthGroupElement& element) {
    Engine::Ref<IDepthGroupElement> ref(&element);
    auto found = std::find(m_Elements.begin(), m_Elements.end(), ref);
    if (found == m_Elements.end())
        return;
    // An element that has since been moved under another node keeps that parent.
    if (IsElementContainer && element.Transform().Parent() == &GetNode())
        element.Transform().SetParent(GetNode().Parent(), true);
    m_Elements.erase(found);
    element.SetDepthGroup(nullptr);
    // Without compacting, the gap stays and the others keep their depths.
    if (CompactOnRemove)
        CompactElements();
}

void DepthGroup::CompactElements() {
    DropDead();
    // Restarts from the group's depth in list order: 10 and 8.5 with Spacing 0.5 become 10 and
    // 9.5.
    float depth = Back();
    for (const auto& element : m_Elements) {
        SetElementDepth(*element, depth);
        depth -= Spacing;
    }
}

}  // namespace Pudlet::Utils
