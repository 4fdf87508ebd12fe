/*
 * Registers a component without fields of its own; BathItem::Bottom() uses only the position of
 * its node.
 */
#include "pudlet/activities/bath/bath_item_bottom_marker.h"

#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BathItemBottomMarker, "Pudlet.Bath.BathItemBottomMarker");

void BathItemBottomMarker::Describe(Engine::Schema<BathItemBottomMarker>& schema) {
    schema.Base<Engine::Component>();
}

}  // namespace Pudlet::Bath
