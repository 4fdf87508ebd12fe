#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace KavoUtils {

class DepthGroup;

/// A member of a depth group.
class IDepthGroupElement {
public:
    virtual ~IDepthGroupElement() = default;
    virtual DepthGroup* GetDepthGroup() const = 0;
    virtual void SetDepthGroup(DepthGroup* group) = 0;
    virtual Engine::Node& Transform() = 0;
};

/// The plain member: remembers its group.
class DepthGroupElement final : public Engine::Component, public IDepthGroupElement {
public:
    static void Describe(Engine::Schema<DepthGroupElement>& schema);

    DepthGroup* GetDepthGroup() const override { return m_DepthGroup.Get(); }
    void SetDepthGroup(DepthGroup* group) override { m_DepthGroup = group; }
    Engine::Node& Transform() override { return GetNode(); }

private:
    Engine::Ref<DepthGroup> m_DepthGroup;
};

/// A flat stack of members a fixed spacing apart in front of the group's node, the last one in front.
class DepthGroup final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DepthGroup>& schema);

    /// Puts the member in front of the others, taking it from any group it was in (this one included).
    void AddElement(IDepthGroupElement& element);
    void RemoveElement(IDepthGroupElement& element);
    /// Closes every gap: member i sits i spacings in front of the group.
    void CompactElements();
    /// The live members, back to front.
    std::vector<IDepthGroupElement*> Elements();
    Engine::Node& Transform() const { return GetNode(); }

    Engine::Event<DepthGroup&, IDepthGroupElement&> OnAddElement;
    Engine::Event<DepthGroup&, IDepthGroupElement&> OnRemoveElement;
    Engine::Event<DepthGroup&, IDepthGroupElement&> OnSetElementDepth;

    bool IsElementContainer = false;  // members live under the group's node while they belong to it
    bool CompactOnRemove = false;
    float Spacing = 0;  // world units between members

private:
    float Back() const;
    float Front();
    void SetDepth(IDepthGroupElement& element, float z);
    void DropDeadElements();

    std::vector<Engine::Ref<IDepthGroupElement>> m_Elements;
};

}  // namespace KavoUtils
