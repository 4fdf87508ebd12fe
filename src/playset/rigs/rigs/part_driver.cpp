/*
 * Moves one rig part per frame: its springs are applied first, then its dock is announced so that
 * anchored parts follow the settled pose. While enabled, the driver sits in its rig's registry,
 * which calls UpdateDriver. Joining and leaving share the m_RigDriver ref.
 */
#include "playset/rigs/rigs/part_driver.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/rotation_spring.h"
#include "playset/motion/scale_spring.h"
#include "playset/motion/stretch_spring.h"
#include "playset/rigs/rigs/part_dock.h"
#include "playset/rigs/rigs/rig_driver.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(PartDriver, "KavoPlayset.Rigs.PartDriver");

// The rig ref and the sought flags are runtime state, so they are not declared here.
void PartDriver::Describe(Engine::Schema<PartDriver>& schema) {
    schema.Field("m_Dock", &PartDriver::m_Dock);
    schema.Field("m_RotationSpring", &PartDriver::m_RotationSpring);
    schema.Field("m_ScaleSpring", &PartDriver::m_ScaleSpring);
    schema.Field("m_StretchSpring", &PartDriver::m_StretchSpring);
    schema.Field("m_DriverPriority", &PartDriver::m_DriverPriority);
}

void PartDriver::SetDriverPriority(int priority) {
    if (priority == m_DriverPriority)
        return;
    // Leaves while the old priority still stands, because the rig's set is sorted by
    // DriverPriority(). Going from 0 to 5, the driver is taken out as 0 and filed again as 5. A
    // disabled driver only stores the number and joins with it later.
    RigMembership::Leave(*this, m_RigDriver, GetNode());
    m_DriverPriority = priority;
    if (IsActiveAndEnabled())
        RigMembership::Join(*this, m_RigDriver, GetNode());
}

// Null when no dock is set or the component is not an IDock.
IDock* PartDriver::Dock() const {
    return dynamic_cast<IDock*>(m_Dock.Get());
}

void PartDriver::SetDock(IDock* dock) {
    m_Dock = dynamic_cast<Engine::Component*>(dock);
}

// Null for a dock of another kind, even though Dock() still returns it.
PartDock* PartDriver::GetPartDock() const {
    return dynamic_cast<Rigs::PartDock*>(m_Dock.Get());
}

void PartDriver::SetPartDock(Rigs::PartDock* dock) {
    m_Dock = dock;
}

Core::RotationSpring* PartDriver::GetRotationSpring() {
    return Engine::SoughtOnceOnNode(m_RotationSpring, m_RotationSpringSought, GetNode());
}

Core::ScaleSpring* PartDriver::GetScaleSpring() {
    return Engine::SoughtOnceOnNode(m_ScaleSpring, m_ScaleSpringSought, GetNode());
}

Core::StretchSpring* PartDriver::GetStretchSpring() {
    return Engine::SoughtOnceOnNode(m_StretchSpring, m_StretchSpringSought, GetNode());
}

void PartDriver::UpdateDriver() {
    if (Core::RotationSpring* spring = GetRotationSpring())
        spring->ApplySpring();
    if (Core::ScaleSpring* spring = GetScaleSpring())
        spring->ApplySpring();
    if (Core::StretchSpring* spring = GetStretchSpring())
        spring->ApplySpring();
    // The anchors of this dock move their parts inside this call, before the rig's next driver runs.
    if (IDock* dock = Dock())
        dock->UpdateDock();
}

void PartDriver::OnEnable() {
    RigMembership::Join(*this, m_RigDriver, GetNode());
}

void PartDriver::OnDisable() {
    RigMembership::Leave(*this, m_RigDriver, GetNode());
}

}  // namespace KavoPlayset::Rigs
