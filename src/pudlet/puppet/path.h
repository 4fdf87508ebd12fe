#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::Utils {

/// A cubic Bezier curve laid out in a scene by four nodes.
class Path final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Path>& schema);

    Engine::Ref<Engine::Node> StartPoint;
    Engine::Ref<Engine::Node> StartControl;
    Engine::Ref<Engine::Node> EndPoint;
    Engine::Ref<Engine::Node> EndControl;

    /// World x and y at t, which is not clamped.
    Engine::Vector2 PathPoint(float t) const;
    /// The length of the polyline through 121 evenly spread points.
    float PathLength() const;
};

/// The last few values of a quantity, oldest first.
template <class T>
class RollingValue {
public:
    explicit RollingValue(int size) : Size(std::max(size, 1)) {}

    int Size;

    std::vector<T>& Values() {
        if (!m_Values) {
            m_Values.emplace();
            m_Values->reserve(static_cast<size_t>(std::max(Size, 1)));
        }
        return *m_Values;
    }
    void SetValues(std::vector<T> values) { m_Values = std::move(values); }
    void Add(T value) {
        auto& values = Values();
        values.push_back(std::move(value));
        if (values.size() > static_cast<size_t>(std::max(Size, 0)))
            values.erase(values.begin(), values.end() - std::max(Size, 0));
    }
    void Clear() { m_Values.reset(); }

private:
    std::optional<std::vector<T>> m_Values;
};

}  // namespace Pudlet::Utils
