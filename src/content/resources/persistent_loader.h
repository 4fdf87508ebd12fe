#pragma once

#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace KavoCore {

/// The shared shape of the loader objects on which loading routines run: created on first use as a scene object
/// named after the loader that survives scene loads, never searched for, and none once the app is quitting.
template <class T>
class PersistentLoader : public Engine::Component {
public:
    /// None while the app quits.
    static T* Instance() {
        if (IsQuitting())
            return nullptr;
        if (!s_Instance.Get()) {
            Engine::Node& node = Engine::Node::Create(T::NODE_NAME);
            node.MakePersistent();
            s_Instance = &node.AddComponent<T>();
        }
        return s_Instance.Get();
    }
    static bool IsQuitting() { return s_IsQuitting; }

protected:
    void OnQuit() override { s_IsQuitting = true; }

private:
    static inline Engine::Ref<T> s_Instance;
    static inline bool s_IsQuitting = false;
};

}  // namespace KavoCore
