#pragma once

#include <cstdint>

#include "foundation/touch/touch_area.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {

/// A touch area that ignores touches where a collider of its own depth layer or a nearer one lies over the touch
/// point.
class BlockableTouchArea final : public KavoTouch::TouchArea {
public:
    static void Describe(Engine::Schema<BlockableTouchArea>& schema);

    bool HitTest(Engine::Vector2 screenPoint) override;
    using TouchArea::HitTest;

    /// Collider layers, one bit each, whose colliders may block the area.
    uint32_t BlockerLayer = 0;
};

}  // namespace KavoPlayset::Core
