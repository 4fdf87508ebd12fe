#pragma once

#include "foundation/layout/artboard_element.h"

namespace KavoLayout {

/// Pins a corner or edge of its node to the same corner or edge of the visible board, a margin in device
/// points away. Anchors take no safe-area insets.
class Anchor final : public ArtboardElement {
public:
    enum class Alignments {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        BottomLeft = 3,
        BottomCenter = 4,
        BottomRight = 5
    };

    static void Describe(Engine::Schema<Anchor>& schema);

    /// Points of the visible board, the margin in from its edges.
    Engine::Vector2 TopLeft();
    Engine::Vector2 TopCenter();
    Engine::Vector2 TopRight();
    Engine::Vector2 BottomLeft();
    Engine::Vector2 BottomCenter();
    Engine::Vector2 BottomRight();
    /// World units.
    Engine::Vector2 Margin();
    Engine::Vector2 MarginInPoints() const;
    void Apply() override;

    Alignments Alignment = Alignments::TopLeft;
    bool IsDeviceSpecific = false;
    Engine::Vector2 MarginInPointsKindle{0.0f};
    Engine::Vector2 MarginInPointsPad{0.0f};
    Engine::Vector2 MarginInPointsPhone{0.0f};

protected:
    void Reset() override;

private:
    /// The anchor point on the visible board for an alignment.
    Engine::Vector2 BoardPoint(Alignments alignment);
};

}  // namespace KavoLayout
