#include "pudlet/activities/playtime/rope_start.h"

#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Play {

ENGINE_REGISTER(RopeStart, "Pudlet.Play.RopeStart");

void RopeStart::Describe(Engine::Schema<RopeStart>&) {}

Engine::Rigidbody2D* RopeStart::Body() {
    if (!m_Body)
        m_Body = GetNode().GetComponent<Engine::Rigidbody2D>();
    return m_Body.Get();
}

}  // namespace Pudlet::Play
