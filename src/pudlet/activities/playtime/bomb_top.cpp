#include "pudlet/activities/playtime/bomb_top.h"

#include "platform/physics/joint_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Play {

ENGINE_REGISTER(BombTop, "Pudlet.Play.BombTop");

void BombTop::Describe(Engine::Schema<BombTop>&) {}

Engine::Rigidbody2D* BombTop::Body() {
    if (!m_Body)
        m_Body = GetNode().GetComponent<Engine::Rigidbody2D>();
    return m_Body.Get();
}

Engine::SliderJoint2D* BombTop::SliderJoint() {
    if (!m_SliderJoint)
        m_SliderJoint = GetNode().GetComponent<Engine::SliderJoint2D>();
    return m_SliderJoint.Get();
}

Engine::SpringJoint2D* BombTop::SpringJoint() {
    if (!m_SpringJoint)
        m_SpringJoint = GetNode().GetComponent<Engine::SpringJoint2D>();
    return m_SpringJoint.Get();
}

}  // namespace Pudlet::Play
