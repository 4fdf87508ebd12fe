/*
 * Supplies a point of the water line by dropping z from its node's position, so a marker's depth
 * has no effect on the surface.
 */
#include "pudlet/activities/bath/tub_foam_surface_marker.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(TubFoamSurfaceMarker, "Pudlet.Bath.TubFoamSurfaceMarker");

void TubFoamSurfaceMarker::Describe(Engine::Schema<TubFoamSurfaceMarker>& schema) {
    schema.Base<Engine::Component>();
}

Engine::Vector2 TubFoamSurfaceMarker::Position() const {
    return Engine::Vector2(GetNode().Position());
}

}  // namespace Pudlet::Bath
