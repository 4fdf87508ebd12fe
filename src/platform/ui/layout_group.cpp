/*
 * Places the children of a layout group in a row or a column inside its padded rectangle. One
 * routine serves both directions by indexing sizes with a main and a cross axis. It first measures
 * the active children, then shares out or aligns the leftover space, and last writes each child's
 * anchors, size and position. Measuring is finished before any child is changed.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "platform/render/text_enum_names.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace Engine {

ENGINE_REGISTER(RectOffset, "Engine.RectOffset");
ENGINE_REGISTER(LinearLayoutGroup, "Engine.LinearLayoutGroup");
ENGINE_REGISTER(HorizontalLayoutGroup, "Engine.HorizontalLayoutGroup");
ENGINE_REGISTER(VerticalLayoutGroup, "Engine.VerticalLayoutGroup");

void RectOffset::Describe(Schema<RectOffset>& schema) {
    schema.Field("Left", &RectOffset::Left);
    schema.Field("Right", &RectOffset::Right);
    schema.Field("Top", &RectOffset::Top);
    schema.Field("Bottom", &RectOffset::Bottom);
}

void LinearLayoutGroup::Describe(Schema<LinearLayoutGroup>& schema) {
    schema.Field("Spacing", &LinearLayoutGroup::m_Spacing);
    schema.Field("Padding", &LinearLayoutGroup::m_Padding);
    schema.Field("ChildAlignment", &LinearLayoutGroup::m_ChildAlignment);
    schema.Field("ChildControlWidth", &LinearLayoutGroup::m_ChildControlWidth);
    schema.Field("ChildControlHeight", &LinearLayoutGroup::m_ChildControlHeight);
    schema.Field("ChildForceExpandWidth", &LinearLayoutGroup::m_ChildForceExpandWidth);
    schema.Field("ChildForceExpandHeight", &LinearLayoutGroup::m_ChildForceExpandHeight);
}

void HorizontalLayoutGroup::Describe(Schema<HorizontalLayoutGroup>& schema) {
    schema.Base<LinearLayoutGroup>();
}

void VerticalLayoutGroup::Describe(Schema<VerticalLayoutGroup>& schema) {
    schema.Base<LinearLayoutGroup>();
}

void LinearLayoutGroup::SetSpacing(float spacing) {
    // An unchanged value skips the layout; a new one is applied at once.
    if (spacing == m_Spacing)
        return;
    m_Spacing = spacing;
    SetLayout();
}

namespace {

struct Item {
    RectTransform* Rect;
    Vector2 Size;
};

// A child's size along an axis: what its layout element prefers when the group controls it, else its own.
float ChildSize(RectTransform& rect, int axis, bool controlled) {
    // A controlled child without a layout element falls back to its present size.
    if (controlled) {
        if (auto* element = rect.GetNode().GetComponent<ILayoutElement>())
            return axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
    }
    return rect.Size()[axis];
}

}  // namespace

void LinearLayoutGroup::SetLayout() {
    RectTransform* own = GetNode().GetComponent<RectTransform>();
    if (!own)
        return;
    bool controlSize[2] = {m_ChildControlWidth, m_ChildControlHeight};
    bool expand[2] = {m_ChildForceExpandWidth, m_ChildForceExpandHeight};
    std::vector<Item> items;
    for (size_t i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        // Inactive children and those without a rectangle take up neither space nor spacing.
        RectTransform* rect = child.ActiveSelf() ? child.GetComponent<RectTransform>() : nullptr;
        if (rect)
            items.push_back({rect, {ChildSize(*rect, 0, controlSize[0]), ChildSize(*rect, 1, controlSize[1])}});
    }
    // Also protects the gap count below: size() is unsigned, so subtracting one from zero would
    // wrap to a huge number.
    if (items.empty())
        return;
    Rect area = own->GetRect();
    Vector2 inner(area.Width - static_cast<float>(m_Padding.Left + m_Padding.Right),
                  area.Height - static_cast<float>(m_Padding.Top + m_Padding.Bottom));
    const int main = m_Axis;
    const int cross = 1 - m_Axis;
    // There is one gap fewer than there are children.
    float total = m_Spacing * static_cast<float>(items.size() - 1);
    for (const Item& item : items)
        total += item.Size[main];
    // Controlled and expanding children share the free space along the main axis.
    float extra = 0;
    // With 320 inside, three children of 50 and a spacing of 10, the total is 170 and each child
    // gains 150 / 3 = 50. The row then fills the space exactly, and alignment along it has no
    // effect. Children that already overflow aren't shrunk.
    if (controlSize[main] && expand[main] && total < inner[main])
        extra = (inner[main] - total) / static_cast<float>(items.size());
    float used = total + extra * static_cast<float>(items.size());
    // The alignment value is read as a cell in a grid of three columns and three rows, counted
    // from the top left. So 4 gives 0.5 and 0.5, the middle, and 8 gives 1 and 0, the bottom
    // right. Reordering the enum would break this.
    int anchor = static_cast<int>(m_ChildAlignment);
    float alongX = static_cast<float>(anchor % 3) * 0.5f;         // 0 left, 0.5 centre, 1 right
    float alongY = 1.0f - static_cast<float>(anchor / 3) * 0.5f;  // 1 top, 0.5 middle, 0 bottom
    float fraction[2] = {alongX, alongY};
    // Rows run left to right; columns run top to bottom.
    float cursor =
        main == 0 ? area.X + static_cast<float>(m_Padding.Left) + (inner.x - used) * fraction[0]
                  : area.Y + area.Height - static_cast<float>(m_Padding.Top) - (inner.y - used) * (1 - fraction[1]);
    // The cursor marks the leading edge of the next child: the left edge in a row, the top edge in
    // a column, where it moves down because y grows upwards.
    for (Item& item : items) {
        float length = item.Size[main] + extra;
        // Across the main axis children don't share space, so an expanding controlled child takes
        // the full inner breadth.
        float breadth = controlSize[cross] && expand[cross] ? inner[cross] : item.Size[cross];
        Vector2 size;
        size[main] = length;
        size[cross] = breadth;
        Vector2 centre;
        if (main == 0) {
            centre.x = cursor + length * 0.5f;
            cursor += length + m_Spacing;
        } else {
            centre.y = cursor - length * 0.5f;
            cursor -= length + m_Spacing;
        }
        float crossStart =
            cross == 0 ? area.X + static_cast<float>(m_Padding.Left) : area.Y + static_cast<float>(m_Padding.Bottom);
        // Any breadth left over is split by the alignment fraction, measured from the left or the
        // bottom. An inner breadth of 100 and a child of 40 at 0.5 leave 30 before it, which puts
        // its centre at 50.
        centre[cross] = crossStart + (inner[cross] - breadth) * fraction[cross] + breadth * 0.5f;
        // Children are placed by a centred anchor at the parent's lower left, so the result is independent of
        // their own anchor settings.
        RectTransform& rect = *item.Rect;
        // The rectangle's own coordinates need not start at its lower left corner, but the anchor
        // does, so the minimum is subtracted below.
        Vector2 parentMin = area.Min();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        // With both anchors at the same point, the size delta is the child's whole size.
        rect.SetSizeDelta(size);
        Vector2 pivot = rect.Pivot();
        // The anchored position locates the pivot, not the centre, so the pivot's offset is added.
        // For a size of (100, 40), a pivot of (0, 0) and a centre at (150, 60) from the corner,
        // the result is (100, 40).
        rect.SetAnchoredPosition(centre - parentMin + (pivot - Vector2(0.5f)) * size);
    }
}

}  // namespace Engine
