/*
 * Sends a bend to a mesh's material and keeps other objects attached to the bent shape. The mesh
 * component stores the bend, the dock reads it to bend single points the same way, and each anchor
 * remembers its place in the dock's frame and moves there when the dock raises its event. Setting
 * the bend does not raise that event, so UpdateDock has to be called afterwards for the anchors to
 * follow.
 */
#include "playset/rigs/effects/bendy_mesh.h"

#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/motion/vector_equality.h"

namespace KavoPlayset::Effects::Bendy {

constexpr const char* BEND_PROPERTY = "_Bend";
constexpr float OUTWARD_STEP = 0.01f;  // units: the step whose turn the anchor's rotation follows
const Engine::Vector3 FORWARD{0.0f, 0.0f, 1.0f};

ENGINE_REGISTER(BendyMesh, "KavoPlayset.Effects.Bendy.BendyMesh");
ENGINE_REGISTER(BendyDock, "KavoPlayset.Effects.Bendy.BendyDock");
ENGINE_REGISTER(BendyAnchor, "KavoPlayset.Effects.Bendy.BendyAnchor");

void BendyMesh::Describe(Engine::Schema<BendyMesh>& schema) {
    schema.Field("m_Renderer", &BendyMesh::m_Renderer);
}

void BendyMesh::OnWake() {
    m_BendPropertyID = Engine::MaterialProperties::PropertyToID(BEND_PROPERTY);
}

// The stored bend starts at 0, so a first call with 0 writes nothing to the renderer. A bend set
// while IsEnabled is false is kept but not shown, and repeating the same value returns early;
// ApplyBend shows it later.
void BendyMesh::SetBendAmount(float amount) {
    if (amount == m_BendAmount)
        return;
    m_BendAmount = amount;
    ApplyBend(amount);
}

bool BendyMesh::IsEnabled() const {
    Engine::MeshRenderer* renderer = m_Renderer.Get();
    return renderer && renderer->SharedMaterial() &&
           renderer->SharedMaterial()->HasProperty(Engine::MaterialProperties::PropertyName(m_BendPropertyID));
}

// The renderer's block is read only once, before the first write, so the values it already held go
// back together with the bend.
const Engine::MaterialPropertyBlock& BendyMesh::GetMaterialPropertyBlock() {
    if (!m_HasPropertyBlock) {
        if (Engine::MeshRenderer* renderer = m_Renderer.Get())
            renderer->GetPropertyBlock(m_MaterialPropertyBlock);
        m_HasPropertyBlock = true;
    }
    return m_MaterialPropertyBlock;
}

void BendyMesh::ApplyBend(float amount) {
    if (!IsEnabled())
        return;
    GetMaterialPropertyBlock();
    m_MaterialPropertyBlock.SetFloat(Engine::MaterialProperties::PropertyName(m_BendPropertyID), amount);
    m_Renderer->SetPropertyBlock(m_MaterialPropertyBlock);
}

void BendyDock::Describe(Engine::Schema<BendyDock>&) {}

BendyMesh* BendyDock::GetBendyMesh() {
    if (!m_BendyMesh)
        m_BendyMesh = GetNode().GetComponent<BendyMesh>();
    return m_BendyMesh.Get();
}

// Without a mesh the bend is 0 and the dock acts as a plain node transform.
float BendyDock::Bend() {
    BendyMesh* mesh = GetBendyMesh();
    return mesh ? mesh->BendAmount() : 0.0f;
}

Engine::Quaternion BendyDock::GetRotationAt(Engine::Vector2 localPoint) {
    return Engine::Math::AngleAxis(localPoint.y * Bend(), FORWARD);
}

Engine::Quaternion BendyDock::GetInverseRotationAt(Engine::Vector2 localPoint) {
    return Engine::Math::AngleAxis(-localPoint.y * Bend(), FORWARD);
}

// The bend comes before the node's transform because its angle depends on local height: at 10
// degrees per unit, a point at height 2 turns by 20 degrees.
Engine::Vector2 BendyDock::TransformPoint(Engine::Vector2 localPoint) {
    Engine::Vector3 bent = GetRotationAt(localPoint) * Engine::Vector3(localPoint, 0.0f);
    Engine::Vector3 world = GetNode().TransformPoint(bent);
    return {world.x, world.y};
}

Engine::Vector2 BendyDock::InverseTransformPoint(Engine::Vector2 worldPoint) {
    Engine::Vector3 local = GetNode().InverseTransformPoint(Engine::Vector3(worldPoint, 0.0f));
    Engine::Vector2 q{local.x, local.y};
    Engine::Vector3 unbent = GetInverseRotationAt(q) * Engine::Vector3(q, 0.0f);
    return {unbent.x, unbent.y};
}

void BendyDock::UpdateDock() {
    NotifyDidUpdate();
}

void BendyDock::NotifyDidUpdate() {
    OnDidUpdate(*this);
}

void BendyAnchor::Describe(Engine::Schema<BendyAnchor>& schema) {
    schema.Field("m_Dock", &BendyAnchor::m_Dock);
    schema.Field("m_RotationTracking", &BendyAnchor::m_RotationTracking);
    schema.Field("m_ScaleTracking", &BendyAnchor::m_ScaleTracking);
}

void BendyAnchor::SetTracking(float rotation, float scale) {
    m_RotationTracking = rotation;
    m_ScaleTracking = scale;
}

Core::Moveable* BendyAnchor::GetMoveable() {
    if (!m_Moveable)
        m_Moveable = GetNode().GetComponent<Core::Moveable>();
    return m_Moveable.Get();
}

// This and the four accessors below need a Moveable on the node; the anchor's own methods test for
// one first.
Engine::Vector2 BendyAnchor::Position() {
    return GetMoveable()->Position();
}

Engine::Quaternion BendyAnchor::Rotation() {
    return GetMoveable()->GetNode().Rotation();
}

void BendyAnchor::SetRotation(const Engine::Quaternion& rotation) {
    GetMoveable()->GetNode().SetRotation(rotation);
}

Engine::Vector3 BendyAnchor::Scale() {
    return GetMoveable()->GetNode().LocalScale();
}

void BendyAnchor::SetScale(const Engine::Vector3& scale) {
    GetMoveable()->GetNode().SetLocalScale(scale);
}

void BendyAnchor::OnEnable() {
    RefreshAnchorPoint();
    if (BendyDock* listened = m_Listened.Get())
        listened->OnDidUpdate.Unsubscribe(m_Connection);
    // SetDock can change m_Dock while the anchor is enabled, so the dock actually subscribed to is
    // kept apart; unsubscribing through m_Dock could reach the wrong one. A new dock's event is
    // heard only after the next enable.
    m_Listened = m_Dock;
    if (BendyDock* dock = m_Dock.Get())
        m_Connection = dock->OnDidUpdate.Subscribe(this, &BendyAnchor::OnDockUpdated);
}

void BendyAnchor::OnDisable() {
    if (BendyDock* listened = m_Listened.Get())
        listened->OnDidUpdate.Unsubscribe(m_Connection);
    m_Listened.Reset();
}

void BendyAnchor::OnDockUpdated(BendyDock&) {
    ApplyAnchor();
}

// The pose captured here is the base for later tracking, so a refresh after the anchor has been
// turned or scaled makes that pose the new base. Without a dock or moveable the old values stay.
void BendyAnchor::RefreshAnchorPoint() {
    BendyDock* dock = m_Dock.Get();
    if (!dock || !GetMoveable())
        return;
    m_AnchorPoint = dock->InverseTransformPoint(Position());
    m_AnchorRotation = Rotation();
    m_AnchorScale = Scale();
}

Engine::Quaternion BendyAnchor::CalculateDockRotationAt(Engine::Vector2 localPoint) {
    BendyDock& dock = *m_Dock;
    // At the dock's origin there is no outward direction, so there is no turn to follow.
    if (!Core::IsNonZero(localPoint))
        return Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    // Compares the outward direction before and after the bend. The turn exceeds the point's own,
    // since points farther out turn more: at 10 degrees per unit and point (0, 2), under an
    // unrotated dock, it is about 39 degrees, not 20.
    Engine::Vector2 a = dock.TransformPoint(localPoint);
    Engine::Vector2 c = dock.TransformPoint(localPoint + OUTWARD_STEP * glm::normalize(localPoint));
    return Engine::Math::FromToRotation(Engine::Vector3(localPoint, 0.0f), Engine::Vector3(c - a, 0.0f));
}

void BendyAnchor::ApplyAnchor() {
    BendyDock* dock = m_Dock.Get();
    Core::Moveable* moveable = GetMoveable();
    if (dock && moveable) {
        Engine::Vector2 target = dock->TransformPoint(m_AnchorPoint);
        moveable->SetVelocity(target - moveable->Position());
        moveable->ApplyVelocity();
        if (m_RotationTracking > 0.0f) {
            Engine::Quaternion turn = CalculateDockRotationAt(m_AnchorPoint);
            // Blending two quaternions shortens them, so the result is normalized before use. The
            // share is applied to the captured rotation, not the current one, so repeated updates
            // do not add up.
            Engine::Quaternion share =
                glm::normalize(glm::lerp(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), turn, m_RotationTracking));
            SetRotation(m_AnchorRotation * share);
        }
        if (m_ScaleTracking > 0.0f)
            SetScale(glm::mix(m_AnchorScale, dock->Transform().LocalScale(), m_ScaleTracking));
    }
    // Raised even when the dock or moveable is missing and nothing moved.
    OnDidApplyAnchor(*this);
}

}  // namespace KavoPlayset::Effects::Bendy
