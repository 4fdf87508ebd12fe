/*
 * Points the face by turning the node that holds the part sockets, then having the parts apply
 * their sockets. The parts are collected on first use and kept both as a list and by key, while
 * the sockets node and the animator are looked up when needed. Waking sets a first look point,
 * which already gathers the parts.
 */
#include "pudlet/puppet/face/face.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/face/face_animator.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/face/face_part.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(Face, "Pudlet.BabyPuppet.Face");

void Face::Describe(Engine::Schema<Face>& schema) {
    schema.Field("MarkerRegistration", &Face::m_MarkerRegistration);
}

void Face::OnWake() {
    SetLookPoint(GetNode().Position());
}

Engine::Vector2 Face::Position() const {
    return Engine::Vector2(GetNode().Position());
}

Engine::Vector3 Face::Up() const {
    return GetNode().Up();
}

Engine::Node* Face::Sockets() {
    // While no sockets node is known, the search is repeated on the next call.
    if (!m_Sockets)
        if (FacePartSocket* socket = GetNode().GetComponentInChildren<FacePartSocket>())
            m_Sockets = socket->GetNode().Parent();
    return m_Sockets.Get();
}

void Face::GatherParts() {
    if (m_PartsGathered)
        return;
    m_PartsGathered = true;
    m_Parts = GetNode().GetComponentsInChildren<FacePart>();
    // With duplicate keys emplace keeps the first part, so GetPart finds that one, though the list
    // still holds both.
    for (FacePart* part : m_Parts)
        m_PartsByKey.emplace(part->Key(), part);
}

const std::vector<FacePart*>& Face::Parts() {
    GatherParts();
    return m_Parts;
}

const std::map<FacePartKey, FacePart*>& Face::PartsByKey() {
    GatherParts();
    return m_PartsByKey;
}

FacePart* Face::GetPart(FacePartKey key) {
    const auto& byKey = PartsByKey();
    auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

FacePartSocket* Face::GetSocket(FacePartKey key) {
    FacePart* part = GetPart(key);
    return part ? part->Socket() : nullptr;
}

FaceAnimator* Face::Animator() {
    return Engine::CachedOnNode(m_Animator, GetNode());
}

FaceExpression* Face::Expression() {
    FaceAnimator* animator = Animator();
    return animator ? animator->Expression() : nullptr;
}

void Face::SetLookPoint(Engine::Vector3 point) {
    m_LookPoint = point;
    // The sockets must turn before the parts are placed, or the parts would take the previous look
    // direction. Passing the face's own up vector keeps the sockets rolled with the face.
    if (Engine::Node* sockets = Sockets())
        sockets->LookAt(point, Up());
    ApplyFacePartSockets();
}

void Face::ApplyFacePartSockets() {
    for (FacePart* part : Parts())
        part->ApplySocket();
}

}  // namespace Pudlet::BabyPuppet
