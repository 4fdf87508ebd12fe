/*
 * Answers, for a node, how faded it is and whether it takes input, from the groups on it and its
 * ancestors. Nothing is cached: each query walks up through one shared template, so changes to
 * groups or parents show on the next call. With no enabled group the answers are 1, true and true.
 */
#include "platform/ui/canvas_group.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(CanvasGroup, "Engine.CanvasGroup");

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("Alpha", &CanvasGroup::m_Alpha);
    schema.Field("Interactable", &CanvasGroup::m_Interactable);
    schema.Field("BlocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
    schema.Field("IgnoreParentGroups", &CanvasGroup::m_IgnoreParentGroups);
}

namespace {

// Walks the enabled groups from the node up, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const Node& node, const Visit& visit) {
    for (const Node* n = &node; n; n = n->Parent()) {
        const CanvasGroup* group = n->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled())
            continue;
        // The visit comes first, so a group that ignores its parents still counts itself.
        if (!visit(*group) || group->IgnoreParentGroups())
            return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Node& node) {
    float alpha = 1;
    // A group at 0.5 under another at 0.5 gives 0.25.
    ForEachGroup(node, [&alpha](const CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const Node& node) {
    bool interactable = true;
    // The first false ends the walk, so no group higher up can turn input back on.
    ForEachGroup(node, [&interactable](const CanvasGroup& group) {
        interactable = group.Interactable();
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    bool blocks = true;
    ForEachGroup(node, [&blocks](const CanvasGroup& group) {
        blocks = group.BlocksRaycasts();
        return blocks;
    });
    return blocks;
}

}  // namespace Engine
