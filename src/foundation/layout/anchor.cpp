/*
 * Shifts a node so that a corner or edge middle of its bounds meets the matching point of the
 * visible board, set in by a margin. Apply takes the element's point from its bounds and the
 * board's from BoardPoint, then moves the node by the difference. The margin starts in points,
 * chosen in MarginInPoints, and Margin turns it into world units. The six named getters share
 * BoardPoint and move nothing.
 */
#include "foundation/layout/anchor.h"

#include "foundation/layout/artboard.h"
#include "foundation/layout/screen_utility.h"
#include "platform/device/device.h"
#include "platform/scene/node.h"

ENGINE_ENUM(KavoLayout::Anchor::Alignments, {{"TopLeft", KavoLayout::Anchor::Alignments::TopLeft},
                                             {"TopCenter", KavoLayout::Anchor::Alignments::TopCenter},
                                             {"TopRight", KavoLayout::Anchor::Alignments::TopRight},
                                             {"BottomLeft", KavoLayout::Anchor::Alignments::BottomLeft},
                                             {"BottomCenter", KavoLayout::Anchor::Alignments::BottomCenter},
                                             {"BottomRight", KavoLayout::Anchor::Alignments::BottomRight}});

namespace KavoLayout {

ENGINE_REGISTER(Anchor, "KavoLayout.Anchor");

void Anchor::Describe(Engine::Schema<Anchor>& schema) {
    schema.Base<ArtboardElement>();
    schema.Field("Alignment", &Anchor::Alignment);
    schema.Field("IsDeviceSpecific", &Anchor::IsDeviceSpecific);
    schema.Field("MarginInPointsKindle", &Anchor::MarginInPointsKindle);
    schema.Field("MarginInPointsPad", &Anchor::MarginInPointsPad);
    schema.Field("MarginInPointsPhone", &Anchor::MarginInPointsPhone);
}

void Anchor::Reset() {
    ArtboardElement::Reset();
    Alignment = Alignments::TopLeft;
    IsDeviceSpecific = false;
    MarginInPointsKindle = MarginInPointsPad = MarginInPointsPhone = {0.0f, 0.0f};
}

Engine::Vector2 Anchor::MarginInPoints() const {
    // Unless the anchor is device specific, the phone margin serves on every device and the other
    // two are ignored.
    if (!IsDeviceSpecific || ScreenUtility::IsPhone())
        return MarginInPointsPhone;
    return ScreenUtility::IsKindle() ? MarginInPointsKindle : MarginInPointsPad;
}

Engine::Vector2 Anchor::Margin() {
    // The height ratio is used for both axes, so a point is equally long across and down. A margin
    // of 10 points, with a board 640 high and a screen 320 points high, is 10 * 640 / 320 = 20
    // units.
    return MarginInPoints() * ArtboardHeight() / ScreenUtility::CalculateHeightInPoints();
}

Engine::Vector2 Anchor::BoardPoint(Alignments alignment) {
    Engine::Bounds visible = GetArtboard().CalculateBounds(true);
    Engine::Vector2 m = Margin();
    Engine::Vector3 lo = visible.Min(), hi = visible.Max(), mid = visible.Center;
    switch (alignment) {
        case Alignments::TopLeft:
            return {lo.x + m.x, hi.y - m.y};
        // The centre alignments take only the vertical margin; m.x has no effect on them.
        case Alignments::TopCenter:
            return {mid.x, hi.y - m.y};
        case Alignments::TopRight:
            return {hi.x - m.x, hi.y - m.y};
        case Alignments::BottomLeft:
            return {lo.x + m.x, lo.y + m.y};
        case Alignments::BottomCenter:
            return {mid.x, lo.y + m.y};
        case Alignments::BottomRight:
            return {hi.x - m.x, lo.y + m.y};
    }
    // Reached only by a value outside the enum.
    return Engine::Vector2(mid);
}

Engine::Vector2 Anchor::TopLeft() {
    return BoardPoint(Alignments::TopLeft);
}
Engine::Vector2 Anchor::TopCenter() {
    return BoardPoint(Alignments::TopCenter);
}
Engine::Vector2 Anchor::TopRight() {
    return BoardPoint(Alignments::TopRight);
}
Engine::Vector2 Anchor::BottomLeft() {
    return BoardPoint(Alignments::BottomLeft);
}
Engine::Vector2 Anchor::BottomCenter() {
    return BoardPoint(Alignments::BottomCenter);
}
Engine::Vector2 Anchor::BottomRight() {
    return BoardPoint(Alignments::BottomRight);
}

void Anchor::Apply() {
    Engine::Vector2 side;  // which way the element's matching point lies from its centre
    switch (Alignment) {
        case Alignments::TopLeft:
            side = {-1, 1};
            break;
        case Alignments::TopCenter:
            side = {0, 1};
            break;
        case Alignments::TopRight:
            side = {1, 1};
            break;
        case Alignments::BottomLeft:
            side = {-1, -1};
            break;
        case Alignments::BottomCenter:
            side = {0, -1};
            break;
        case Alignments::BottomRight:
            side = {1, -1};
            break;
        default:
            return;
    }
    Engine::Bounds bounds = GetBounds();
    // Extents are half sizes, so side picks a point on the edge: centre (100, 50) and extents (30,
    // 20) give (130, 70) for TopRight.
    Engine::Vector2 elementPoint = Engine::Vector2(bounds.Center) + side * Engine::Vector2(bounds.Extents);
    Engine::Vector2 move = BoardPoint(Alignment) - elementPoint;
    // With the board's point at (1116, -20) that example moves by (986, -90). The move is
    // relative, so the node's origin may lie anywhere, and z stays.
    GetNode().SetPosition(GetNode().Position() + Engine::Vector3(move, 0.0f));
}

}  // namespace KavoLayout
