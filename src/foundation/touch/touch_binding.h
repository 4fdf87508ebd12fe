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

/// A handler's registrations, kept in dispatch order. While a dispatch runs, additions and removals wait in two
/// pending lists, each taking a registration out of the other, until `ApplyPending`.
template <class Binding>
class BindingList {
public:
    using Ptr = std::shared_ptr<Binding>;

    const std::vector<Ptr>& Items() const { return m_Bindings; }

    /// The observer's registration, current or pending; none when it has none.
    template <class Observer>
    Ptr Find(const Observer* observer) const {
        for (const auto* list : {&m_Bindings, &m_BindingsToAdd, &m_BindingsToRemove})
            for (const Ptr& binding : *list)
                if (binding->Observer.Get() == observer)
                    return binding;
        return nullptr;
    }

    void Add(const Ptr& binding, bool locked) {
        if (locked) {
            Detail::Erase(m_BindingsToRemove, binding);
            if (!Detail::Contains(m_BindingsToAdd, binding))
                m_BindingsToAdd.push_back(binding);
            return;
        }
        if (!Detail::Contains(m_Bindings, binding))
            m_Bindings.push_back(binding);
        m_Dirty = true;
    }

    void Remove(const Ptr& binding, bool locked) {
        if (locked) {
            Detail::Erase(m_BindingsToAdd, binding);
            if (!Detail::Contains(m_BindingsToRemove, binding))
                m_BindingsToRemove.push_back(binding);
            return;
        }
        Detail::Erase(m_Bindings, binding);
        m_Dirty = true;
    }

    bool IsPendingRemoval(const Ptr& binding) const {
        return !m_BindingsToRemove.empty() && Detail::Contains(m_BindingsToRemove, binding);
    }

    /// Once the dispatch is over: the pending additions, then the pending removals.
    void ApplyPending() {
        for (size_t i = 0; i < m_BindingsToAdd.size(); ++i)
            Add(m_BindingsToAdd[i], false);
        m_BindingsToAdd.clear();
        for (size_t i = 0; i < m_BindingsToRemove.size(); ++i)
            Remove(m_BindingsToRemove[i], false);
        m_BindingsToRemove.clear();
    }

    void Clear() {
        m_Bindings.clear();
        m_BindingsToAdd.clear();
        m_BindingsToRemove.clear();
        m_Dirty = false;
    }

    /// For a registration whose priority changed in place.
    void MarkUnsorted() { m_Dirty = true; }

    /// Sorts by `CompareBindings` when anything changed since the last sort.
    void Sort() {
        if (!m_Dirty)
            return;
        std::sort(m_Bindings.begin(), m_Bindings.end(), CompareBindings<Binding>);
        m_Dirty = false;
    }

private:
    std::vector<Ptr> m_Bindings;
    std::vector<Ptr> m_BindingsToAdd;
    std::vector<Ptr> m_BindingsToRemove;
    bool m_Dirty = false;
};

}  // namespace KavoTouch
