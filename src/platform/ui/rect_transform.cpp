/*
 * Turns anchors, pivot, offset and size into a rectangle and places the node from it. Sizes are
 * worked out on demand by walking up the parent rectangles, so no cached parent size can go stale.
 * The setters store a value and then call Changed, which runs Apply over the subtree; Apply writes
 * the node's x and y and raises the size event.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(RectTransform, "Engine.RectTransform");

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("AnchorMin", &RectTransform::m_AnchorMin);
    schema.Field("AnchorMax", &RectTransform::m_AnchorMax);
    schema.Field("Pivot", &RectTransform::m_Pivot);
    schema.Field("AnchoredPosition", &RectTransform::m_AnchoredPosition);
    schema.Field("SizeDelta", &RectTransform::m_SizeDelta);
}

RectTransform* RectTransform::ParentRect() const {
    Node* parent = GetNode().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// Recurses up to the topmost rectangle, whose parent size counts as zero, so its size is just
// SizeDelta. With anchors 0 to 1, a parent 200 wide and a SizeDelta of -20, the width is 180.
Vector2 RectTransform::Size() const {
    Vector2 parentSize(0.0f);
    if (RectTransform* parent = ParentRect())
        parentSize = parent->Size();
    return (m_AnchorMax - m_AnchorMin) * parentSize + m_SizeDelta;
}

Rect RectTransform::GetRect() const {
    Vector2 size = Size();
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.X, r.Y, 0), Vector3(r.X, r.Y + r.Height, 0), Vector3(r.X + r.Width, r.Y + r.Height, 0),
            Vector3(r.X + r.Width, r.Y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners)
        corner = GetNode().TransformPoint(corner);
    return corners;
}

void RectTransform::Apply() {
    // A rectangle with no rectangle above it is placed by its node (or its canvas), not by its anchors.
    if (RectTransform* parent = ParentRect()) {
        Rect parentRect = parent->GetRect();
        Vector2 parentSize(parentRect.Width, parentRect.Height);
        Vector2 anchorMin = parentRect.Min() + m_AnchorMin * parentSize;
        Vector2 anchorMax = parentRect.Min() + m_AnchorMax * parentSize;
        // The pivot lands at the same fraction between the anchors as it has within the rectangle.
        Vector2 position = m_AnchoredPosition + anchorMin + (anchorMax - anchorMin) * m_Pivot;
        Vector3 local = GetNode().LocalPosition();
        if (local.x != position.x || local.y != position.y)
            GetNode().SetLocalPosition({position.x, position.y, local.z});
    }
    Vector2 size = Size();
    if (size != m_LastSize) {
        // Stored before the event, so a handler that calls Apply again at the same size does not
        // raise it twice.
        m_LastSize = size;
        OnDimensionsChanged();
    }
}

void RectTransform::Changed() {
    // Children hang off this rectangle, so they move with it.
    for (RectTransform* rect : GetNode().GetComponentsInChildren<RectTransform>(true))
        rect->Apply();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    m_AnchorMin = anchor;
    Changed();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    m_AnchorMax = anchor;
    Changed();
}

void RectTransform::SetPivot(Vector2 pivot) {
    m_Pivot = pivot;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    m_AnchoredPosition = position;
    Changed();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    m_SizeDelta = size;
    Changed();
}

Vector2 RectTransform::OffsetMin() const {
    return m_AnchoredPosition - m_SizeDelta * m_Pivot;
}

// Moves the lower left corner and leaves the upper right one in place. With pivot 0.5, a change of
// 10 shrinks the size by 10 and shifts the pivot by 5, so OffsetMax stays the same.
void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - OffsetMin();
    m_SizeDelta -= change;
    m_AnchoredPosition += change * (Vector2(1.0f) - m_Pivot);
    Changed();
}

Vector2 RectTransform::OffsetMax() const {
    return m_AnchoredPosition + m_SizeDelta * (Vector2(1.0f) - m_Pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - OffsetMax();
    m_SizeDelta += change;
    m_AnchoredPosition += change * m_Pivot;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parentSize(0.0f);
    if (RectTransform* parent = ParentRect())
        parentSize = parent->Size();
    // Size() solved for SizeDelta: anchors 0.25 to 0.75 in a parent of 200 already span 100, so a
    // size of 150 stores 50.
    m_SizeDelta[axis] = size - parentSize[axis] * (m_AnchorMax[axis] - m_AnchorMin[axis]);
    Changed();
}

}  // namespace Engine
