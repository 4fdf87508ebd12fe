#pragma once

#include <vector>

#include "foundation/touch/touch_area.h"
#include "platform/physics/collider_2d.h"

namespace KavoTouch {

/// A touch area that also needs the point to fall on one of the colliders below it. The engine's colliders
/// are two-dimensional, so the list of 3D colliders that the test would try first is always empty.
class ColliderTouchArea final : public TouchArea {
public:
    static void Describe(Engine::Schema<ColliderTouchArea>& schema);

    bool HitTest(Engine::Vector2 screenPoint) override;

    /// Gather the colliders again at every test; the area never clears it.
    bool IsDirty = false;

private:
    const std::vector<Engine::Ref<Engine::Collider2D>>& Colliders2D();

    std::vector<Engine::Ref<Engine::Collider2D>> m_Colliders2D;
    bool m_Gathered = false;
};

}  // namespace KavoTouch
