#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "playset/motion/proximity_point.h"
#include "playset/motion/sorted_set.h"

namespace KavoPlayset::Proximity {

/// An index of points sorted by x that answers which points lie between two x positions. Points that are added or
/// move are only marked; they are sorted in at the next query, once each, by binary insertion.
template <class T>
class ProximityPointMap : public Engine::Component {
    static_assert(std::is_base_of_v<IProximityPoint, T>);

public:
    using PointRef = Engine::Ref<T>;

    /// Marks a new point; nothing for one the map holds.
    void AddPoint(T* point) {
        if (!point || Contains(point))
            return;
        DirtyPoints().push_back(PointRef(point));
    }
    /// A sorted point that moved goes back to the marked ones; a point the map does not hold is not added.
    void UpdatePoint(T* point) {
        PointRef ref(point);
        if (!point || !Points().Contains(ref))
            return;
        Points().Remove(ref);
        DirtyPoints().push_back(ref);
    }
    void RemovePoint(T* point) {
        PointRef ref(point);
        Points().Remove(ref);
        std::erase(DirtyPoints(), ref);
    }
    bool Contains(T* point) {
        PointRef ref(point);
        return Points().Contains(ref) ||
               std::find(DirtyPoints().begin(), DirtyPoints().end(), ref) != DirtyPoints().end();
    }

    /// The points whose map x lies between those of min and max, in ascending x. A point level with min may be
    /// included and one level with max left out, as the search path decides. Fails when min lies right of max.
    std::vector<T*> GetPoints(T& min, T& max) {
        SettleDirtyPoints();
        size_t first = Points().GetInsertionIndex(PointRef(&min));
        size_t last = Points().GetInsertionIndex(PointRef(&max));
        if (last < first)
            throw std::invalid_argument("The range's minimum lies to the right of its maximum.");
        std::vector<T*> found;
        found.reserve(last - first);
        const std::vector<PointRef>& sorted = Points().Contents();
        for (size_t i = first; i < last; ++i)
            found.push_back(sorted[i].Get());
        return found;
    }

protected:
    /// -1, 0 or 1 by the points' map x; no tolerance.
    virtual int Compare(T& x, T& y) {
        float a = GetMapPosition(x).x;
        float b = GetMapPosition(y).x;
        float difference = a - b;
        float sign = difference >= 0.0f ? 1.0f : -1.0f;
        return static_cast<int>(sign * std::ceil(std::min(std::abs(difference), 1.0f)));
    }
    virtual Engine::Vector2 GetMapPosition(T& point) { return point.Position(); }

private:
    Utils::Collections::SortedSet<PointRef>& Points() {
        if (!m_Points)
            m_Points = std::make_unique<Utils::Collections::SortedSet<PointRef>>(
                [this](const PointRef& x, const PointRef& y) { return Compare(*x, *y); });
        return *m_Points;
    }
    std::vector<PointRef>& DirtyPoints() {
        if (!m_DirtyPoints)
            m_DirtyPoints = std::make_unique<std::vector<PointRef>>();
        return *m_DirtyPoints;
    }
    void SettleDirtyPoints() {
        std::vector<PointRef> dirty = std::move(DirtyPoints());
        DirtyPoints().clear();
        for (const PointRef& point : dirty)
            if (point)  // a point destroyed before it was sorted in has no place
                Points().Add(point);
    }

    std::unique_ptr<Utils::Collections::SortedSet<PointRef>> m_Points;
    std::unique_ptr<std::vector<PointRef>> m_DirtyPoints;  // in marking order
};

}  // namespace KavoPlayset::Proximity
