/*
 * Two part drivers for soft shapes: one turns spring motion into the bend and scale of a mesh, the
 * other refreshes a curve's renderer. Both join their rig when enabled, leave it when disabled,
 * and are run by it through UpdateDriver. In both, the dock is notified last, so that its
 * followers read the shape of this frame and not of the one before.
 */
#include "playset/rigs/rigs/soft_part_drivers.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/motion/stretch_spring.h"
#include "playset/motion/stretchable.h"
#include "playset/rigs/bezier/bezier_dock.h"
#include "playset/rigs/bezier/bezier_renderer.h"
#include "playset/rigs/effects/bendy_mesh.h"
#include "playset/rigs/rigs/rig_driver.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(BendyPartDriver, "KavoPlayset.Rigs.BendyPartDriver");
ENGINE_REGISTER(BezierDriver, "KavoPlayset.Rigs.BezierDriver");

void BendyPartDriver::Describe(Engine::Schema<BendyPartDriver>& schema) {
    schema.Field("m_BendyDock", &BendyPartDriver::m_BendyDock);
    schema.Field("m_BendyMesh", &BendyPartDriver::m_BendyMesh);
    schema.Field("m_RotationSpring", &BendyPartDriver::m_RotationSpring);
    schema.Field("m_StretchSpring", &BendyPartDriver::m_StretchSpring);
    schema.Field("m_DriverPriority", &BendyPartDriver::m_DriverPriority);
}

// UpdateDriver asks for the spring every frame, so the flag keeps a part without one from
// searching its node each time.
Core::RotationSpring* BendyPartDriver::GetRotationSpring() {
    return Engine::SoughtOnceOnNode(m_RotationSpring, m_RotationSpringSought, GetNode());
}

Core::StretchSpring* BendyPartDriver::GetStretchSpring() {
    return Engine::SoughtOnceOnNode(m_StretchSpring, m_StretchSpringSought, GetNode());
}

void BendyPartDriver::UpdateDriver() {
    Core::RotationSpring* rotationSpring = GetRotationSpring();
    Core::StretchSpring* stretchSpring = GetStretchSpring();
    if (rotationSpring)
        rotationSpring->ApplySpring();
    if (stretchSpring)
        stretchSpring->ApplySpring();
    // Runs after both springs, because the mesh copies the scale and angle they have just
    // produced.
    UpdateBendyMesh(m_BendyMesh.Get(), rotationSpring, stretchSpring);
    // The dock is updated even when there is no mesh to bend.
    if (Effects::Bendy::BendyDock* dock = m_BendyDock.Get())
        dock->UpdateDock();
}

void BendyPartDriver::UpdateBendyMesh(Effects::Bendy::BendyMesh* bendyMesh, Core::RotationSpring* rotationSpring,
                                      Core::StretchSpring* stretchSpring) {
    if (!bendyMesh)
        return;
    // Without a stretch spring, or when it has no stretchable, the mesh keeps its present scale.
    if (Core::Stretchable* stretchable = stretchSpring ? stretchSpring->GetStretchable() : nullptr)
        bendyMesh->Transform().SetLocalScale(stretchable->GetNode().LocalScale());
    // An arm without length has no bend per unit of it: the mesh keeps the bend it has.
    Core::Rotatable* rotatable = rotationSpring ? rotationSpring->GetRotatable() : nullptr;
    // Dividing by the length spreads the angle along the arm: 30 degrees over a length of 2 gives
    // 15 per unit, over a length of 4 only 7.5. The test for a positive length also rules out
    // division by zero.
    if (rotatable && rotatable->Length() > 0.0f)
        bendyMesh->SetBendAmount(rotatable->Degrees() / rotatable->Length());  // degrees per unit of length
}

void BendyPartDriver::OnEnable() {
    RigMembership::Join(*this, m_RigDriver, GetNode());
}

void BendyPartDriver::OnDisable() {
    RigMembership::Leave(*this, m_RigDriver, GetNode());
}

void BezierDriver::Describe(Engine::Schema<BezierDriver>& schema) {
    schema.Field("m_BezierDock", &BezierDriver::m_BezierDock);
    schema.Field("m_BezierRenderer", &BezierDriver::m_BezierRenderer);
    schema.Field("m_DriverPriority", &BezierDriver::m_DriverPriority);
    schema.Field("EditorMeshObject", &BezierDriver::EditorMeshObject);
}

void BezierDriver::UpdateDriver() {
    // Renderer and dock are independent: if either is missing, the other is still served.
    if (Bezier::BezierRenderer* renderer = m_BezierRenderer.Get())
        renderer->ManualUpdate();
    if (Rigs::BezierDock* dock = m_BezierDock.Get())
        dock->NotifyDidUpdate();
}

void BezierDriver::OnEnable() {
    // Hidden again at each enable; disabling the driver does not bring the preview back.
    if (Engine::Node* preview = EditorMeshObject.Get())
        preview->SetActive(false);
    RigMembership::Join(*this, m_RigDriver, GetNode());
}

void BezierDriver::OnDisable() {
    RigMembership::Leave(*this, m_RigDriver, GetNode());
}

// The dock and mesh are read afresh on each update, so a new one takes effect at the driver's next
// run, and null simply skips that step.
void BendyPartDriver::SetBendyDock(Effects::Bendy::BendyDock* dock) {
    m_BendyDock = dock;
}

void BendyPartDriver::SetBendyMesh(Effects::Bendy::BendyMesh* mesh) {
    m_BendyMesh = mesh;
}

void BendyPartDriver::SetRotationSpring(Core::RotationSpring* spring) {
    m_RotationSpring = spring;
}

void BendyPartDriver::SetStretchSpring(Core::StretchSpring* spring) {
    m_StretchSpring = spring;
}

void BezierDriver::SetBezierDock(Rigs::BezierDock* dock) {
    m_BezierDock = dock;
}

void BezierDriver::SetBezierRenderer(Bezier::BezierRenderer* renderer) {
    m_BezierRenderer = renderer;
}

}  // namespace KavoPlayset::Rigs
