#pragma once

#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace KavoPlayset::Sockets {

/// The cached component while it lives; otherwise the first one on the node itself, cached. A search that finds
/// nothing is repeated at the next use.
template <class T>
T* CachedOnNode(Engine::Ref<T>& cache, const Engine::Node& node) {
    if (T* alive = cache.Get())
        return alive;
    cache = node.GetComponent<T>();
    return cache.Get();
}

/// The same, among the node and its ancestors.
template <class T>
T* CachedInParent(Engine::Ref<T>& cache, const Engine::Node& node) {
    if (T* alive = cache.Get())
        return alive;
    cache = node.GetComponentInParent<T>(true);
    return cache.Get();
}

/// The same, among the node and its descendants.
template <class T>
T* CachedInChildren(Engine::Ref<T>& cache, const Engine::Node& node) {
    if (T* alive = cache.Get())
        return alive;
    cache = node.GetComponentInChildren<T>();
    return cache.Get();
}

}  // namespace KavoPlayset::Sockets
