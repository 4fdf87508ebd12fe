#pragma once

#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace Engine {

// A reference that the scene data may leave empty is looked up on first use and kept: the kept component while it
// lives, otherwise the first one found, kept. A search that finds nothing is repeated at the next use.

/// Among the components of the node itself.
template <class T>
T* CachedOnNode(Ref<T>& cache, const Node& node) {
    if (T* alive = cache.Get())
        return alive;
    cache = node.GetComponent<T>();
    return cache.Get();
}

/// Among the components of the node itself, searched for once only: a reference the scene data left empty and
/// the node did not have then stays empty.
template <class T>
T* SoughtOnceOnNode(Ref<T>& cache, bool& sought, const Node& node) {
    if (!cache && !sought) {
        cache = node.GetComponent<T>();
        sought = true;
    }
    return cache.Get();
}

/// On the node or above it.
template <class T>
T* CachedInParent(Ref<T>& cache, const Node& node) {
    if (T* alive = cache.Get())
        return alive;
    cache = node.GetComponentInParent<T>(true);
    return cache.Get();
}

/// On the node or its active descendants, or all of its descendants when includeInactive is set.
template <class T>
T* CachedInChildren(Ref<T>& cache, const Node& node, bool includeInactive = false) {
    if (T* alive = cache.Get())
        return alive;
    cache = node.GetComponentInChildren<T>(includeInactive);
    return cache.Get();
}

}  // namespace Engine
