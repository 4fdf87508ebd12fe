#pragma once

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoUtils {

class IComponentPoolElement;

/// What elements know of the pool they come from.
class IComponentPool {
public:
    virtual ~IComponentPool() = default;
    virtual void Cleanup(IComponentPoolElement* element) = 0;
    virtual IComponentPoolElement* DepoolElement() = 0;
    virtual void Repool(IComponentPoolElement* element) = 0;
};

/// What pools tell the elements they hand out and take back.
class IComponentPoolElement {
public:
    virtual ~IComponentPoolElement() = default;
    virtual void OnDepool(IComponentPool* pool) = 0;
    virtual void OnRepool(IComponentPool* pool) = 0;
};

/// Elements living as children of the pool's node, one of which always stays behind as the template for more.
/// Handed-out elements go to the pool's parent.
template <class T>
class AbstractComponentPool : public Engine::Component, public IComponentPool {
public:
    /// Derived pools call this from their own Describe.
    template <class Derived>
    static void DescribeFields(Engine::Schema<Derived>& schema) {
        schema.Field("m_Maximum", &AbstractComponentPool::m_Maximum);
    }

    /// Elements this pool has made or holds, not counting the template; counted from the children at first
    /// read.
    int Count() {
        if (m_Count < 0)
            m_Count = std::max(static_cast<int>(GetNode().ChildCount()) - 1, 0);
        return m_Count;
    }
    void SetCount(int count) { m_Count = count; }
    /// 0 or less for no limit. A pool with Maximum M clones until it has M + 1 elements.
    int Maximum() const { return m_Maximum; }
    void SetMaximum(int maximum) { m_Maximum = maximum; }
    Engine::Node& Transform() const { return GetNode(); }

    virtual T* Depool() {
        Count();  // counted before anything leaves
        Engine::Node& node = GetNode();
        T* element = node.ChildCount() < 2 ? CloneFirstChild() : node.Child(0).template GetComponent<T>();
        if (!element)
            return nullptr;
        element->GetNode().SetParent(node.Parent(), true);
        element->OnDepool(this);
        return element;
    }
    virtual void Repool(T* element) {
        if (!element)
            return;
        element->GetNode().SetParent(&GetNode(), true);
        element->OnRepool(this);
    }
    virtual void Cleanup(T*) { m_Count = std::max(Count() - 1, 0); }

    void Cleanup(IComponentPoolElement* element) final { Cleanup(dynamic_cast<T*>(element)); }
    IComponentPoolElement* DepoolElement() final { return Depool(); }
    void Repool(IComponentPoolElement* element) final { Repool(dynamic_cast<T*>(element)); }

private:
    T* CloneFirstChild() {
        Engine::Node& node = GetNode();
        if (node.ChildCount() == 0)
            return nullptr;
        if (m_Maximum > 0 && m_Maximum < Count())
            return nullptr;
        Engine::Node& original = node.Child(0);
        Engine::Node& clone = Engine::Node::Clone(original, &node, true);
        clone.SetName(original.Name());
        clone.SetPosition(original.Position());
        T* element = clone.GetComponent<T>();
        if (element)
            ++m_Count;
        return element;
    }

    int m_Count = -1;
    int m_Maximum = 0;
};

/// An element of a component pool: remembers the pool while it is out, and tells it when it dies out there.
template <class TPool>
class AbstractComponentPoolElement : public Engine::Component, public IComponentPoolElement {
public:
    TPool* Pool() const { return m_Pool.Get(); }
    void SetPool(TPool* pool) { m_Pool = pool; }
    Engine::Node& Transform() const { return GetNode(); }

    virtual void OnDepool(TPool* pool) { m_Pool = pool; }
    virtual void OnRepool(TPool*) { m_Pool = nullptr; }

    void OnDepool(IComponentPool* pool) final { OnDepool(dynamic_cast<TPool*>(pool)); }
    void OnRepool(IComponentPool* pool) final { OnRepool(dynamic_cast<TPool*>(pool)); }

protected:
    void OnDestroy() override {
        if (TPool* pool = m_Pool.Get())
            pool->Cleanup(this);
    }

private:
    Engine::Ref<TPool> m_Pool;
};

}  // namespace KavoUtils
