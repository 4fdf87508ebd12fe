#pragma once

#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace KavoPlayset::Core {

/// The component set in the scene data while it lives; otherwise the first one on the node or above it, kept.
/// A search that finds nothing is repeated at the next use.
template <class T>
T* CachedInParent(Engine::Ref<T>& cache, const Engine::Node& node) {
    if (T* alive = cache.Get())
        return alive;
    cache = node.GetComponentInParent<T>(true);
    return cache.Get();
}

/// The same, among the node and its active descendants.
template <class T>
T* CachedInChildren(Engine::Ref<T>& cache, const Engine::Node& node) {
    if (T* alive = cache.Get())
        return alive;
    cache = node.GetComponentInChildren<T>();
    return cache.Get();
}

}  // namespace KavoPlayset::Core
