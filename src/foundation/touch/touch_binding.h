#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace KavoTouch {

namespace Detail {
template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
template <class T>
void Erase(std::vector<T>& list, const T& item) {
    if (auto found = std::find(list.begin(), list.end(), item); found != list.end())
        list.erase(found);
}
}  // namespace Detail

/// What a registration knows of its observer: the observer itself and, for a scene component, a weak handle
/// that tells whether it still lives and whether its node is active.
template <class Observer>
class ObserverHandle {
public:
    explicit ObserverHandle(Observer* observer)
        : m_Observer(observer), m_Component(dynamic_cast<Engine::Component*>(observer)) {}

    Observer* Get() const { return m_Observer; }
    /// False once a component observer has been destroyed; plain observers outlive their registration.
    bool IsAlive() const { return !m_Component.WasSet() || m_Component.IsAlive(); }
    /// Alive and, for a component, on a node active in the hierarchy; its own enabled flag is not asked.
    bool IsActive() const {
        if (!m_Component.WasSet())
            return true;
        Engine::Component* component = m_Component.Get();
        return component && component->GetNode().ActiveInHierarchy();
    }

private:
    Observer* m_Observer;
    Engine::Ref<Engine::Component> m_Component;
};

/// Orders registrations: higher priority first, then the one made first.
template <class Binding>
bool CompareBindings(const std::shared_ptr<Binding>& a, const std::shared_ptr<Binding>& b) {
    if (a->Priority != b->Priority)
        return a->Priority > b->Priority;
    return a->Identifier < b->Identifier;
}

}  // namespace KavoTouch
