/*
 * Hands out the physics parts on the top's own node, each looked up there and kept in a Ref.
 * BombToy moves the top by changing the spring joint's distance, not by setting its height.
 */
#include "pudlet/activities/playtime/bomb_top.h"

#include "platform/physics/joint_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Play {

ENGINE_REGISTER(BombTop, "Pudlet.Play.BombTop");

void BombTop::Describe(Engine::Schema<BombTop>&) {}

Engine::Rigidbody2D* BombTop::Body() {
    return Engine::CachedOnNode(m_Body, GetNode());
}

Engine::SliderJoint2D* BombTop::SliderJoint() {
    return Engine::CachedOnNode(m_SliderJoint, GetNode());
}

Engine::SpringJoint2D* BombTop::SpringJoint() {
    return Engine::CachedOnNode(m_SpringJoint, GetNode());
}

}  // namespace Pudlet::Play
