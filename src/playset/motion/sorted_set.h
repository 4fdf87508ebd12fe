#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace KavoPlayset::Utils::Collections {

/// Orders two items: negative, zero or positive.
template <class T>
class IComparer {
public:
    virtual ~IComparer() = default;
    virtual int Compare(const T& x, const T& y) const = 0;
};

/// A registry kept in the order of a comparison fixed at creation, holding each item at most once. An item whose
/// sort key changes must be removed and added again; adding a member again changes nothing.
template <class T, class Hash = std::hash<T>>
class SortedSet final : public IComparer<T> {
public:
    using ComparisonFunction = std::function<int(const T& x, const T& y)>;

    explicit SortedSet(ComparisonFunction comparison) : m_Comparison(std::move(comparison)) {}

    void Add(const T& item) {
        if (!Members().insert(item).second)
            return;
        std::vector<T>& contents = Contents();
        contents.insert(contents.begin() + static_cast<std::ptrdiff_t>(GetInsertionIndex(item)), item);
    }

    void Remove(const T& item) {
        if (!m_Members || m_Members->erase(item) == 0)
            return;
        std::vector<T>& contents = Contents();
        auto found = std::find(contents.begin(), contents.end(), item);
        if (found != contents.end())
            contents.erase(found);
    }

    bool Contains(const T& item) const { return m_Members && m_Members->count(item) > 0; }

    /// The items in sorted order.
    std::vector<T>& Contents() {
        if (!m_Contents)
            m_Contents = std::make_unique<std::vector<T>>();
        return *m_Contents;
    }
    const std::vector<T>& Contents() const { return const_cast<SortedSet*>(this)->Contents(); }

    /// Where a binary search of the contents places the item. The search compares the list's element with the
    /// item and stops at the first equal element it meets, so among equals the result follows the search path.
    size_t GetInsertionIndex(const T& item) const {
        const std::vector<T>& contents = Contents();
        std::ptrdiff_t lo = 0;
        std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(contents.size()) - 1;
        while (lo <= hi) {
            std::ptrdiff_t i = lo + (hi - lo) / 2;
            int c = Compare(contents[static_cast<size_t>(i)], item);
            if (c == 0)
                return static_cast<size_t>(i);
            if (c < 0)
                lo = i + 1;
            else
                hi = i - 1;
        }
        return static_cast<size_t>(lo);
    }

    int Compare(const T& x, const T& y) const override { return m_Comparison(x, y); }
    const ComparisonFunction& Comparison() const { return m_Comparison; }

private:
    std::unordered_set<T, Hash>& Members() {
        if (!m_Members)
            m_Members = std::make_unique<std::unordered_set<T, Hash>>();
        return *m_Members;
    }

    ComparisonFunction m_Comparison;
    std::unique_ptr<std::vector<T>> m_Contents;              // made on first use
    std::unique_ptr<std::unordered_set<T, Hash>> m_Members;  // made on first use
};

}  // namespace KavoPlayset::Utils::Collections
