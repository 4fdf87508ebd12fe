#pragma once

#include "animation/ribbon/bezier_ribbon.h"
#include "platform/math/types.h"

namespace KavoMesh {

/// Walks count points of a renderer's curve, evenly spread in parameter over a range within [0, 1]. The owner is
/// any type with PointAt(t); each ribbon renderer names this over itself as its own enumerator.
template <class Owner>
class CurvePathEnumerator {
public:
    CurvePathEnumerator(const Owner& path, int count) : Count(count), Path(&path) {}
    /// The range's ends are clamped to [0, 1] and put in order.
    CurvePathEnumerator(const Owner& path, int count, Engine::Vector2 range)
        : Count(count), Path(&path), Range(OrderedCurveRange(range)) {}
    virtual ~CurvePathEnumerator() = default;

    virtual bool MoveNext() { return ++Index < Count; }
    virtual void Reset() { Index = -1; }
    virtual Engine::Vector3 Current() const { return Path->PointAt(CurveRangeParameter(Index, Count, Range)); }

    int Count = 0;
    int Index = -1;               // -1 before the first step
    const Owner* Path = nullptr;  // the renderer walked
    Engine::Vector2 Range{0.0f, 1.0f};
};

}  // namespace KavoMesh
