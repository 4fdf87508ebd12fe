#pragma once

#include <deque>

#include "platform/scene/component.h"
#include "platform/scene/node.h"

/// Component searches beyond the engine's own.
namespace KavoUtils::ComponentExtensions {

/// The first T on the component's node or below, depth first as the engine searches, or breadth first.
template <class T>
T* GetComponentInChildren(const Engine::Component& component, bool includeInactive, bool breadthFirst = false) {
    const Engine::Node& start = component.GetNode();
    if (!breadthFirst)
        return start.GetComponentInChildren<T>(includeInactive);
    if (!start.ActiveInHierarchy() && !includeInactive)
        return nullptr;
    if (T* own = start.GetComponent<T>())
        return own;
    std::deque<const Engine::Node*> queue;
    for (size_t i = 0; i < start.ChildCount(); ++i)
        queue.push_back(&start.Child(i));
    while (!queue.empty()) {
        const Engine::Node* node = queue.front();
        queue.pop_front();
        if (!includeInactive && !node->ActiveSelf())
            continue;  // and its whole subtree
        if (T* found = node->GetComponent<T>())
            return found;
        for (size_t i = 0; i < node->ChildCount(); ++i)
            queue.push_back(&node->Child(i));
    }
    return nullptr;
}

}  // namespace KavoUtils::ComponentExtensions
