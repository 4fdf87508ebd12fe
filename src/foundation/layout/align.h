#pragma once

#include "foundation/layout/artboard_element.h"

namespace KavoLayout {

class Scale;

enum class AlignMode {
    None = 0,
    TopLeft = 1,
    TopCenter = 2,
    TopRight = 3,
    MiddleLeft = 4,
    MiddleCenter = 5,
    MiddleRight = 6,
    BottomLeft = 7,
    BottomCenter = 8,
    BottomRight = 9
};

/// Pins its node to one of nine places of the visible board, clear of the screen's unsafe edges.
class Align final : public ArtboardElement {
public:
    static void Describe(Engine::Schema<Align>& schema);

    /// The element's bounds grown by the padding, itself grown by the node's Scale factor.
    Engine::Bounds GetBounds() override;
    void Apply() override;

    AlignMode Mode() const { return m_Mode; }
    void SetMode(AlignMode mode) { m_Mode = mode; }
    Engine::Vector2 Padding() const { return m_Padding; }
    void SetPadding(Engine::Vector2 padding) { m_Padding = padding; }
    bool IgnoreSafeAreaInsets() const { return m_IgnoreSafeAreaInsets; }
    /// The Scale set, else the one on this node.
    KavoLayout::Scale* GetScale();
    void SetScale(KavoLayout::Scale* scale) { m_Scale = scale; }

protected:
    void Reset() override;

private:
    AlignMode m_Mode = AlignMode::None;
    Engine::Vector2 m_Padding{0.0f};  // world units on each side
    bool m_IgnoreSafeAreaInsets = false;
    Engine::Ref<KavoLayout::Scale> m_Scale;
};

}  // namespace KavoLayout
