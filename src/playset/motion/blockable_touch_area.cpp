/*
 * Decides whether a touch reaches the area. The base class tests the point first, then a box query
 * gathers colliders on BlockerLayer, and depth ranks drop those that lie behind the area. A
 * remaining collider that covers the touch's world point refuses the touch.
 */
#include "playset/motion/blockable_touch_area.h"

#include "foundation/depth/layer.h"
#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(BlockableTouchArea, "KavoPlayset.Core.BlockableTouchArea");

void BlockableTouchArea::Describe(Engine::Schema<BlockableTouchArea>& schema) {
    schema.Base<KavoTouch::TouchArea>();
    schema.Field("BlockerLayer", &BlockableTouchArea::BlockerLayer);
}

bool BlockableTouchArea::HitTest(Engine::Vector2 screenPoint) {
    if (!TouchArea::HitTest(screenPoint))
        return false;
    Engine::Camera* camera = GetCamera();
    if (!camera)
        return true;  // only an area that takes touches anywhere gets here without a camera; nothing can block it
    Engine::Bounds bounds = GetBounds();
    // Distance along z from the camera to the area, so that the screen point is projected onto the
    // area's own plane: a camera at z -10 and an area at 2 give 12.
    float depth = bounds.Center.z - camera->GetNode().Position().z;
    Engine::Vector2 point(camera->ScreenToWorldPoint(Engine::Vector3(screenPoint, depth)));

    // The query box has the bounds' extents as its size: the middle half of the area in each direction.
    Engine::Vector2 boxCenter = Engine::Vector2(GetNode().Position()) + Center;
    std::vector<Engine::Collider2D*> candidates =
        Engine::Physics2D::OverlapBoxAll(boxCenter, Engine::Vector2(bounds.Extents), BlockerLayer);

    // An area without a depth layer skips this filter, so candidates of whatever rank can block
    // it.
    if (KavoUtils::Depth::Layer* layer = GetNode().GetComponent<KavoUtils::Depth::Layer>()) {
        int rank = layer->Rank();
        // Runs from the back so that an erase shifts only entries already visited. The test comes
        // before the decrement, so an empty list never enters the loop.
        for (size_t i = candidates.size(); i-- > 0;) {
            Engine::Collider2D* candidate = candidates[i];
            KavoUtils::Depth::Layer* blockerLayer = candidate->GetNode().GetComponent<KavoUtils::Depth::Layer>();
            if (!blockerLayer) {
                Engine::Log::Write(Engine::LogType::Warning, this,
                                   "The collider {0} is missing a depth-layer component, so it will not block the "
                                   "touch area {1}.",
                                   {candidate->GetNode().Path(), GetNode().Path()});
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (blockerLayer->Rank() < rank) {
                // Equal ranks stay: for an area of rank 3, a collider of rank 2 is dropped while 3
                // and 4 may block.
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

    Engine::Vector3 min = bounds.Min(), max = bounds.Max();
    if (point.x < min.x || point.x > max.x || point.y < min.y || point.y > max.y)
        return true;
    // The box query only shows that a collider is near; this asks whether its shape covers the
    // touch point itself.
    for (Engine::Collider2D* candidate : candidates)
        if (candidate && candidate->OverlapPoint(point))
            return false;
    return true;
}

}  // namespace KavoPlayset::Core
