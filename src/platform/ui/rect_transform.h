#pragma once

#include <array>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace Engine {

template <class T>
class Schema;

/// A node's layout rectangle on a UI canvas: anchors in the parent's rectangle, a pivot, and an offset and size.
/// It drives the node's local x and y; z and rotation stay the node's own.
class RectTransform final : public Component {
public:
    static void Describe(Schema<RectTransform>& schema);

    /// Anchors are fractions of the parent rectangle, from its lower left.
    Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 anchor);
    /// The point of this rectangle that sits at its node's origin, as a fraction of its size.
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot);
    /// The pivot's offset from the anchors' reference point, in canvas units.
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    /// The size beyond the distance between the anchors, in canvas units.
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 size);
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    /// Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The rectangle in the node's local space, the pivot at the origin.
    Rect GetRect() const;
    Vector2 Size() const;
    /// Lower left, upper left, upper right, lower right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    /// Places the node from the parent's rectangle; called by layout passes and by every setter.
    void Apply();
    /// The parent's layout rectangle, or none.
    RectTransform* ParentRect() const;

    /// Raised when this rectangle's size may have changed, so that graphics rebuild.
    Event<> OnDimensionsChanged;

private:
    void Changed();

    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_AnchoredPosition{0.0f};
    Vector2 m_SizeDelta{100.0f};
    Vector2 m_LastSize{-1.0f};
};

}  // namespace Engine
