/*
 * Moves a node so that its padded bounds sit at a chosen place of the board's visible area. Apply
 * takes the visible bounds from the artboard and the element's from GetBounds, works out where the
 * element's centre should go, then corrects for the gap between that centre and the node.
 * Safe-area pixels are turned into board units on the way. Only x and y change, and a mode of None
 * leaves the node alone.
 */
#include "foundation/layout/align.h"

#include "foundation/layout/artboard.h"
#include "foundation/layout/scale.h"
#include "platform/device/device.h"
#include "platform/scene/node.h"

ENGINE_ENUM(KavoLayout::AlignMode, {{"None", KavoLayout::AlignMode::None},
                                    {"TopLeft", KavoLayout::AlignMode::TopLeft},
                                    {"TopCenter", KavoLayout::AlignMode::TopCenter},
                                    {"TopRight", KavoLayout::AlignMode::TopRight},
                                    {"MiddleLeft", KavoLayout::AlignMode::MiddleLeft},
                                    {"MiddleCenter", KavoLayout::AlignMode::MiddleCenter},
                                    {"MiddleRight", KavoLayout::AlignMode::MiddleRight},
                                    {"BottomLeft", KavoLayout::AlignMode::BottomLeft},
                                    {"BottomCenter", KavoLayout::AlignMode::BottomCenter},
                                    {"BottomRight", KavoLayout::AlignMode::BottomRight}});

namespace KavoLayout {

ENGINE_REGISTER(Align, "KavoLayout.Align");

void Align::Describe(Engine::Schema<Align>& schema) {
    schema.Base<ArtboardElement>();
    schema.Field("m_Mode", &Align::m_Mode);
    schema.Field("m_Padding", &Align::m_Padding);
    schema.Field("m_IgnoreSafeAreaInsets", &Align::m_IgnoreSafeAreaInsets);
    schema.Field("m_Scale", &Align::m_Scale);
}

void Align::Reset() {
    ArtboardElement::Reset();
    m_Mode = AlignMode::None;
    m_Padding = {0.0f, 0.0f};
    m_IgnoreSafeAreaInsets = false;
}

KavoLayout::Scale* Align::GetScale() {
    if (!m_Scale)
        m_Scale = GetComponent<KavoLayout::Scale>();
    return m_Scale.Get();
}

Engine::Bounds Align::GetBounds() {
    Engine::Bounds bounds = ElementBounds();
    float factor = GetScale() ? GetScale()->Factor() : 1.0f;
    // Extents are half sizes, so padding added once counts on both sides. A half size of 50 by 20
    // with padding (10, 5) and factor 2 gives 70 by 30.
    bounds.Extents += Engine::Vector3(m_Padding * factor, 0.0f);
    return bounds;
}

namespace {

/// The unsafe edges of the screen in board units. Horizontal insets are scaled by the design width, vertical
/// ones by the design height.
struct Insets {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
};

Insets SafeAreaInsets(const Artboard& artboard) {
    Engine::Vector2 screen(Engine::Device::ScreenSize());
    Engine::Rect safe = Engine::Device::SafeArea();
    // Board units per pixel, one factor for each axis. A 1136 by 640 board on a 2272 by 1280
    // screen gives 0.5, so a safe area with X 88 and Width 2096 leaves 44 at the left and 44 at
    // the right.
    Engine::Vector2 k = artboard.Size / screen;
    // Y counts up from the lower edge, so safe.Y is itself the bottom inset and the top takes what
    // is left over.
    return {safe.X * k.x, (screen.x - safe.Width - safe.X) * k.x, (screen.y - safe.Height - safe.Y) * k.y,
            safe.Y * k.y};
}

}  // namespace

void Align::Apply() {
    if (m_Mode == AlignMode::None)
        return;
    Artboard& artboard = GetArtboard();
    Engine::Bounds visible = artboard.CalculateBounds(true);
    Engine::Bounds element = GetBounds();
    Engine::Vector3 position = GetNode().Position();
    // The node's origin need not be the centre of its bounds; adding this at the end puts the
    // centre, not the origin, on the target.
    Engine::Vector2 offset = Engine::Vector2(position) - Engine::Vector2(element.Center);
    Insets insets = m_IgnoreSafeAreaInsets ? Insets{} : SafeAreaInsets(artboard);
    Engine::Vector3 lo = visible.Min(), hi = visible.Max(), mid = visible.Center, half = element.Extents;
    // With the visible left edge at 0, a half width of 50 and an inset of 44, the centre goes to
    // 94.
    float left = lo.x + half.x + insets.Left;
    float right = hi.x - half.x - insets.Right;
    float top = hi.y - half.y - insets.Top;
    // Only the bottom centre takes the bottom inset; the bottom corners keep to the board's edge.
    float bottom = lo.y + half.y;
    Engine::Vector2 target;
    switch (m_Mode) {
        case AlignMode::TopLeft:
            target = {left, top};
            break;
        case AlignMode::TopCenter:
            target = {mid.x, top};
            break;
        case AlignMode::TopRight:
            target = {right, top};
            break;
        case AlignMode::MiddleLeft:
            target = {left, mid.y};
            break;
        case AlignMode::MiddleCenter:
            target = {mid.x, mid.y};
            break;
        case AlignMode::MiddleRight:
            target = {right, mid.y};
            break;
        case AlignMode::BottomLeft:
            target = {left, bottom};
            break;
        case AlignMode::BottomCenter:
            target = {mid.x, bottom + insets.Bottom};
            break;
        case AlignMode::BottomRight:
            target = {right, bottom};
            break;
        default:
            return;
    }
    GetNode().SetPosition({target + offset, position.z});
}

}  // namespace KavoLayout
