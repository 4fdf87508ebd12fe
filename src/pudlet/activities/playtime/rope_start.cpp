/*
 * Finds the rigid body on the rope's top node and caches it, so that a caller can move it on fixed
 * steps.
 */
#include "pudlet/activities/playtime/rope_start.h"

#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Play {

ENGINE_REGISTER(RopeStart, "Pudlet.Play.RopeStart");

void RopeStart::Describe(Engine::Schema<RopeStart>&) {}

Engine::Rigidbody2D* RopeStart::Body() {
    return Engine::CachedOnNode(m_Body, GetNode());
}

}  // namespace Pudlet::Play
