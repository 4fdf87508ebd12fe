#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace KavoMesh::Internal {

/// Comparisons and clean-ups of the arrays that animation assets hold. A "same array" is one held by the same
/// shared pointer; elements compare by their own equality (identity for assets).
struct ArrayUtil {
    template <class T>
    static bool Equal(const std::shared_ptr<std::vector<T>>& a, const std::shared_ptr<std::vector<T>>& b) {
        if (a == b)
            return true;
        if (!a || !b || a->size() != b->size())
            return false;
        return std::equal(a->begin(), a->end(), b->begin());
    }

    /// The distinct elements in the order of their first occurrence; the array itself when it has no repeats.
    template <class T>
    static std::shared_ptr<std::vector<T>> Unique(const std::shared_ptr<std::vector<T>>& array) {
        return Filter(array, false);
    }

    /// As Unique, dropping empty entries as well.
    template <class T>
    static std::shared_ptr<std::vector<T>> UniqueAndNotNull(const std::shared_ptr<std::vector<T>>& array) {
        return Filter(array, true);
    }

private:
    template <class T>
    static std::shared_ptr<std::vector<T>> Filter(const std::shared_ptr<std::vector<T>>& array, bool dropEmpty) {
        if (!array)
            return nullptr;
        std::vector<T> kept;
        for (const T& element : *array) {
            if constexpr (requires { static_cast<bool>(element); }) {
                if (dropEmpty && !static_cast<bool>(element))
                    continue;
            }
            if (std::find(kept.begin(), kept.end(), element) == kept.end())
                kept.push_back(element);
        }
        if (kept.size() == array->size())
            return array;
        return std::make_shared<std::vector<T>>(std::move(kept));
    }
};

/// Whether a layer mask holds a node's layer.
struct LayerMaskExtensions {
    /// Any set bit counts, layer 31 included.
    static bool Contains(uint32_t mask, int layer) {
        return (mask & (1u << (static_cast<unsigned>(layer) & 31u))) != 0;
    }
};

}  // namespace KavoMesh::Internal
