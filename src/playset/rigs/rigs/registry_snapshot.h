#pragma once

#include <vector>

namespace KavoPlayset::Rigs {

/// Walks a copy of a registry taken when the walk begins, so that the code it calls may register or deregister
/// entries. The copy's buffer is reused from frame to frame; a walk started inside another gets its own.
template <class T>
class RegistrySnapshot {
public:
    template <class Range, class Visit>
    void Walk(const Range& members, Visit&& visit) {
        std::vector<T> nested;
        bool outer = !m_InUse;
        std::vector<T>& walk = outer ? m_Buffer : nested;
        walk.assign(members.begin(), members.end());
        m_InUse = true;
        struct Release {
            RegistrySnapshot* snapshot;
            bool outer;
            ~Release() {
                if (!outer)
                    return;
                snapshot->m_Buffer.clear();
                snapshot->m_InUse = false;
            }
        } release{this, outer};
        for (const T& item : walk)
            visit(item);
    }

private:
    std::vector<T> m_Buffer;
    bool m_InUse = false;
};

}  // namespace KavoPlayset::Rigs
