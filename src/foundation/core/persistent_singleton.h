#pragma once

#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace KavoUtils {

/// The first live T in the loaded scenes, waking ones included, or nullptr.
template <class T>
T* FindInLoadedScenes() {
    T* found = nullptr;
    Engine::World::Get().ForEachComponent([&found](Engine::Component& component) {
        if (!found && !component.IsMarkedForDestroy())
            found = dynamic_cast<T*>(&component);
    });
    return found;
}

/// The persistent singleton's lookup: the one stored, else one found in the loaded scenes (adopted as it is),
/// else a new object of the given name that survives scene loads. The new one's wake finds itself.
template <class T>
T* FindOrCreatePersistent(Engine::Ref<T>& stored, const char* name) {
    if (stored)
        return stored.Get();
    if (T* found = FindInLoadedScenes<T>()) {
        stored = found;
        return found;
    }
    Engine::Node& node = Engine::Node::Create(name);
    T& created = node.AddComponent<T>();
    stored = &created;
    node.MakePersistent();
    return &created;
}

}  // namespace KavoUtils
