#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace KavoUI {

/// Free elements kept for reuse, last in first out, with no limit.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    ObjectPool(Action actionOnGet = nullptr, Action actionOnPut = nullptr)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnPut(std::move(actionOnPut)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    /// Frees the elements it holds; one put back twice is freed once.
    ~ObjectPool() {
        std::sort(m_Stack.begin(), m_Stack.end());
        m_Stack.erase(std::unique(m_Stack.begin(), m_Stack.end()), m_Stack.end());
        for (T* element : m_Stack)
            delete element;
    }

    T* Get() {
        T* element = nullptr;
        if (!m_Stack.empty()) {
            element = m_Stack.back();
            m_Stack.pop_back();
        } else {
            element = new T();
        }
        if (m_ActionOnGet)
            m_ActionOnGet(*element);
        return element;
    }
    /// A repeated put of the element just put back is ignored.
    void Put(T* element) {
        if (m_ActionOnPut)
            m_ActionOnPut(*element);
        if (!m_Stack.empty() && m_Stack.back() == element)
            return;
        m_Stack.push_back(element);
    }
    size_t FreeCount() const { return m_Stack.size(); }

private:
    std::vector<T*> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnPut;
};

/// Empty lists of T on loan, so that rebuilding graphics allocates no lists after the first use.
template <class T>
class ListPool {
public:
    static std::vector<T>* Get() { return Pool().Get(); }
    /// Empties the list and keeps it for the next Get.
    static void Put(std::vector<T>* list) { Pool().Put(list); }
    static size_t FreeCount() { return Pool().FreeCount(); }

private:
    static ObjectPool<std::vector<T>>& Pool() {
        static ObjectPool<std::vector<T>> s_Pool(nullptr, [](std::vector<T>& list) { list.clear(); });
        return s_Pool;
    }
};

}  // namespace KavoUI
