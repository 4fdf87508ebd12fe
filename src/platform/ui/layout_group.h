#pragma once

#include "platform/math/types.h"
#include "platform/render/text_anchor.h"
#include "platform/scene/component.h"

namespace Engine {

template <class T>
class Schema;
class RectTransform;

/// Inner margins of a layout group, in canvas units.
struct RectOffset {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    static void Describe(Schema<RectOffset>& schema);
};

/// Lines up its active children in a row or a column with spacing. Children keep their own sizes unless the group
/// is told to control them; the layout runs when the canvas lays out.
class LinearLayoutGroup : public Component {
public:
    static void Describe(Schema<LinearLayoutGroup>& schema);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding) { m_Padding = padding; }
    TextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor anchor) { m_ChildAlignment = anchor; }
    bool ChildControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool control) { m_ChildControlWidth = control; }
    bool ChildControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool control) { m_ChildControlHeight = control; }
    bool ChildForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand) { m_ChildForceExpandWidth = expand; }
    bool ChildForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand) { m_ChildForceExpandHeight = expand; }

    /// Places the children now.
    void SetLayout();

protected:
    explicit LinearLayoutGroup(int axis) : m_Axis(axis) {}

private:
    int m_Axis;  // 0 lays out along x, 1 along y
    float m_Spacing = 0;
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    bool m_ChildControlWidth = false;
    bool m_ChildControlHeight = false;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
};

/// A row, left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    static void Describe(Schema<HorizontalLayoutGroup>& schema);
};

/// A column, top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    static void Describe(Schema<VerticalLayoutGroup>& schema);
};

}  // namespace Engine
