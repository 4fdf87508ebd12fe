/*
 * Keeps touch priorities in step with the order of a depth group's elements. While enabled, it
 * listens for depth changes in the group on its own node and gives the changed element's touch
 * area a priority from its position in the group.
 */
#include "shell/widgets/depth_group_touch_area_prioritizer.h"

#include <algorithm>
#include <vector>

#include "foundation/depth/depth_group.h"
#include "foundation/touch/touch_area.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoApp {

ENGINE_REGISTER(DepthGroupTouchAreaPrioritizer, "KavoApp.DepthGroupTouchAreaPrioritizer");

void DepthGroupTouchAreaPrioritizer::Describe(Engine::Schema<DepthGroupTouchAreaPrioritizer>& schema) {
    schema.Field("BasePriority", &DepthGroupTouchAreaPrioritizer::BasePriority);
}

KavoUtils::DepthGroup* DepthGroupTouchAreaPrioritizer::DepthGroup() {
    if (!m_DepthGroup)
        m_DepthGroup = GetNode().GetComponent<KavoUtils::DepthGroup>();
    return m_DepthGroup.Get();
}

void DepthGroupTouchAreaPrioritizer::OnEnable() {
    // Nothing is subscribed without a group, and one added later is picked up only at the next
    // enable.
    if (KavoUtils::DepthGroup* group = DepthGroup())
        m_Subscription = group->OnSetElementDepth.Subscribe(this, &DepthGroupTouchAreaPrioritizer::OnSetElementDepth);
}

void DepthGroupTouchAreaPrioritizer::OnDisable() {
    if (KavoUtils::DepthGroup* group = DepthGroup())
        group->OnSetElementDepth.Unsubscribe(m_Subscription);
    m_Subscription = {};
}

void DepthGroupTouchAreaPrioritizer::OnSetElementDepth(KavoUtils::DepthGroup& group,
                                                       KavoUtils::IDepthGroupElement& element) {
    // An element is only an interface, so the cast finds its component and, through that, its
    // node. Elements that aren't components or have no touch area are skipped.
    auto* component = dynamic_cast<Engine::Component*>(&element);
    auto* area = component ? component->GetNode().GetComponent<KavoTouch::TouchArea>() : nullptr;
    if (!area)
        return;
    std::vector<KavoUtils::IDepthGroupElement*> elements = group.Elements();
    auto found = std::find(elements.begin(), elements.end(), &element);
    // Priority is the index plus BasePriority: the third element has index 2, so a base of 10
    // gives 12. Only the element that was reported is updated here; the others keep their priority
    // until their own depth is set.
    if (found != elements.end())
        area->SetPriority(static_cast<int>(found - elements.begin()) + BasePriority);
}

}  // namespace KavoApp
