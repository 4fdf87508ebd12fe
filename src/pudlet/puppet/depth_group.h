#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::Utils {

class DepthGroup;

/// A member of the lean depth group.
class IDepthGroupElement {
public:
    virtual ~IDepthGroupElement() = default;
    virtual DepthGroup* GetDepthGroup() const = 0;
    virtual void SetDepthGroup(DepthGroup* group) = 0;
    virtual Engine::Node& Transform() = 0;
};

/// A flat stack of members at evenly spaced depths in front of the group's node, the last added in front. The
/// lean form of the foundation's depth group: no events.
class DepthGroup final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DepthGroup>& schema);

    bool IsElementContainer = false;  // members live under the group's node while they belong to it
    bool CompactOnRemove = false;
    float Spacing = 0;  // units between neighbours; later members stand nearer the camera

    float Back() const;
    float Front();
    IDepthGroupElement* LastElement();
    std::vector<IDepthGroupElement*> Elements();
    float GetElementDepth(IDepthGroupElement& element) const;
    void SetElementDepth(IDepthGroupElement& element, float depth);
    void AddElement(IDepthGroupElement& element);
    void RemoveElement(IDepthGroupElement& element);
    void CompactElements();
    Engine::Node& Transform() const { return GetNode(); }

private:
    void DropDead();

    std::vector<Engine::Ref<IDepthGroupElement>> m_Elements;
};

}  // namespace Pudlet::Utils
