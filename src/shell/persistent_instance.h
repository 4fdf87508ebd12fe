#pragma once

#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace KavoApp {

/// A new component on a new object of that name, kept across scene loads: how the shell's singletons are made.
template <class T>
T& CreatePersistent(const char* name) {
    Engine::Node& node = Engine::Node::Create(name);
    node.MakePersistent();
    return node.AddComponent<T>();
}

/// The stored singleton while it lives (and is not on its way out), else a new persistent one stored in its place.
template <class T>
T* PersistentInstance(Engine::Ref<T>& stored, const char* name) {
    if (!stored || stored->IsMarkedForDestroy())
        stored = &CreatePersistent<T>(name);
    return stored.Get();
}

}  // namespace KavoApp
