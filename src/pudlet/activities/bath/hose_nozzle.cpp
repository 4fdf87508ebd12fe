/*
 * Steps the nozzle once per ApplyUpdate call, in a fixed order: drag, gravity and hose force come
 * before the velocity step, and the rope is updated last so that it meets the nozzle where it now
 * is. Anchor and rope are both optional; a missing one just drops its part of the step.
 */
#include "pudlet/activities/bath/hose_nozzle.h"

#include "platform/scene/schema.h"
#include "pudlet/activities/bath/hose_anchor.h"
#include "pudlet/puppet/rope_drawer.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(HoseNozzle, "Pudlet.Bath.HoseNozzle");

void HoseNozzle::Describe(Engine::Schema<HoseNozzle>& schema) {
    schema.Base<BathItem>();
    schema.Field("Anchor", &HoseNozzle::m_Anchor);
    schema.Field("Rope", &HoseNozzle::m_Rope);
}

HoseAnchor* HoseNozzle::Anchor() const {
    return m_Anchor.Get();
}

void HoseNozzle::SetAnchor(HoseAnchor* anchor) {
    m_Anchor = anchor;
}

Utils::RopeDrawer* HoseNozzle::Rope() const {
    return m_Rope.Get();
}

void HoseNozzle::SetRope(Utils::RopeDrawer* rope) {
    m_Rope = rope;
}

void HoseNozzle::OnUpdate() {
    // The stream controller steps the nozzle through ApplyUpdate.
}

void HoseNozzle::ApplyUpdate() {
    UpdateDrag();
    ApplyGravity();
    ApplyHoseForce();
    ApplyVelocity();
    if (Utils::RopeDrawer* rope = Rope())
        rope->UpdateRope();
}

// A held nozzle gets no pull: the anchor follows it instead. Once let go, the anchor stops
// following and acts as a spring.
void HoseNozzle::ApplyHoseForce() {
    HoseAnchor* anchor = Anchor();
    if (!anchor)
        return;
    if (IsGrabbed())
        anchor->Track(*this);
    else
        anchor->ApplyForces(*this);
}

}  // namespace Pudlet::Bath
