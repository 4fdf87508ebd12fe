#include "pudlet/puppet/face/face.h"

#include "foundation/math/math_util.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/face/face_animator.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/face/face_part.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(Face, "Pudlet.BabyPuppet.Face");
ENGINE_REGISTER(FaceOverlay, "Pudlet.BabyPuppet.FaceOverlay");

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
    if (!m_Animator)
        m_Animator = GetNode().GetComponent<FaceAnimator>();
    return m_Animator.Get();
}

FaceExpression* Face::Expression() {
    FaceAnimator* animator = Animator();
    return animator ? animator->Expression() : nullptr;
}

void Face::SetLookPoint(Engine::Vector3 point) {
    m_LookPoint = point;
    if (Engine::Node* sockets = Sockets())
        sockets->LookAt(point, Up());
    ApplyFacePartSockets();
}

void Face::ApplyFacePartSockets() {
    for (FacePart* part : Parts())
        part->ApplySocket();
}

void FaceOverlay::Describe(Engine::Schema<FaceOverlay>& schema) {
    schema.Field("Face", &FaceOverlay::m_Face);
    schema.Field("Sockets", &FaceOverlay::m_Sockets);
    schema.Field("TrackFaceExpressionMotion", &FaceOverlay::m_TrackFaceExpressionMotion);
    schema.Operation("Align", &FaceOverlay::Align);
}

void FaceOverlay::OnUpdate() {
    Align();
}

void FaceOverlay::Align() {
    Face* face = m_Face.Get();
    if (!face)
        return;
    Engine::Node& node = GetNode();
    Engine::Vector2 position = face->Position();
    node.SetPosition({position.x, position.y, node.Position().z});
    node.SetRotation(face->Transform().Rotation());
    node.SetLocalScale(face->Transform().LocalScale());
    Engine::Node* sockets = m_Sockets.Get();
    Engine::Node* faceSockets = face->Sockets();
    if (!sockets || !faceSockets)
        return;
    Engine::Quaternion rotation = faceSockets->LocalRotation();
    if (m_TrackFaceExpressionMotion)
        if (FaceExpression* expression = face->Expression())
            if (FacePartSocket* socket = face->GetSocket(expression->MotionMarkerKey))
                rotation = socket->LocalDisplacementRotation() * rotation;
    sockets->SetLocalRotation(rotation);
}

}  // namespace Pudlet::BabyPuppet

namespace Pudlet {

constexpr float RADIANS_PER_DEGREE = 0.017453292f;
constexpr float POLAR_ZERO_DEGREES = 90;

ENGINE_REGISTER(FaceFoodSocket, "Pudlet.FaceFoodSocket");

void FaceFoodSocket::Describe(Engine::Schema<FaceFoodSocket>& schema) {
    schema.Field("Radius", &FaceFoodSocket::Radius);
    schema.Field("PolarAngle", &FaceFoodSocket::PolarAngle);
    schema.Field("AzimuthalAngle", &FaceFoodSocket::AzimuthalAngle);
    schema.Operation("ApplySphericalCoords", &FaceFoodSocket::ApplySphericalCoords);
}

void FaceFoodSocket::ApplySphericalCoords() {
    float theta = (PolarAngle + POLAR_ZERO_DEGREES) * RADIANS_PER_DEGREE;
    float phi = AzimuthalAngle * RADIANS_PER_DEGREE;
    GetNode().SetLocalPosition(KavoUtils::MathUtil::SphericalToCartesian(Radius, theta, phi));
}

}  // namespace Pudlet

namespace Pudlet::Utils {

ENGINE_REGISTER(BabyNameMeshPair, "Pudlet.Utils.BabyNameMeshPair");

void BabyNameMeshPair::Describe(Engine::Schema<BabyNameMeshPair>& schema) {
    schema.Field("BabyName", &BabyNameMeshPair::BabyName);
    schema.Field("Mesh", &BabyNameMeshPair::Mesh);
}

}  // namespace Pudlet::Utils
