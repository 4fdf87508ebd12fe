/*
 * Registers an arm's line segment, which adds no schema fields, and gets its line renderer through
 * a cached lookup on its own node, with m_LineRenderer as the cache.
 */
#include "pudlet/activities/drink/tentacle_segment.h"

#include "platform/render/line_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Drink {

ENGINE_REGISTER(TentacleSegment, "Pudlet.Drink.TentacleSegment");

void TentacleSegment::Describe(Engine::Schema<TentacleSegment>& schema) {
    schema.Base<Engine::Component>();
}

Engine::LineRenderer* TentacleSegment::GetLineRenderer() {
    return Engine::CachedOnNode(m_LineRenderer, GetNode());
}

}  // namespace Pudlet::Drink
