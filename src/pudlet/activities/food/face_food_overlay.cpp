/*
 * Answers, in the x-y plane, whether a point lies on the face, an eye or the mouth, and makes the
 * sockets that splats ride on. Each test drops z, so food can match whatever its depth. Each reads
 * the node positions at the moment of the call, so the answers follow a moving face.
 */
#include "pudlet/activities/food/face_food_overlay.h"

#include <cmath>
#include <numbers>

#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/face/face_part.h"

namespace Pudlet::Food {

ENGINE_REGISTER(FaceFoodOverlay, "Pudlet.Food.FaceFoodOverlay");

namespace {

float PlaneDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return glm::distance(Engine::Vector2(a), Engine::Vector2(b));
}

}  // namespace

void FaceFoodOverlay::Describe(Engine::Schema<FaceFoodOverlay>& schema) {
    schema.Base<BabyPuppet::FaceOverlay>();
    schema.Field("FaceRadius", &FaceFoodOverlay::m_FaceRadius);
    schema.Field("MouthRadius", &FaceFoodOverlay::m_MouthRadius);
    schema.Field("LeftEyeSocket", &FaceFoodOverlay::m_LeftEyeSocket);
    schema.Field("RightEyeSocket", &FaceFoodOverlay::m_RightEyeSocket);
    schema.Field("MouthSocket", &FaceFoodOverlay::m_MouthSocket);
}

bool FaceFoodOverlay::IsPointOnFace(Engine::Vector3 point) const {
    // With the default radius of 0.67 the limit is 0.8 * 0.67 = 0.536 units, so food passing near
    // the rim does not count.
    return PlaneDistance(point, GetNode().Position()) < ON_FACE_FRACTION * m_FaceRadius;
}

// The socket's depth puts it on the front of the sphere round the sockets node, toward the camera, so that it
// travels over the face as the sockets node turns.
BabyPuppet::FacePartSocket& FaceFoodOverlay::CreateSocket(Engine::Vector3 point) {
    Engine::Node* sockets = Sockets();
    Engine::Vector3 centre = sockets ? sockets->Position() : GetNode().Position();
    float d = PlaneDistance(point, centre);
    float radius = m_FaceRadius;
    // A point at the centre gets z = -0.67, one at half the radius -0.67 * cos(45 degrees) =
    // -0.474, and one at the rim or beyond it about 0, since Clamp01 stops the angle at 90
    // degrees.
    float z = -std::fabs(std::cos(Engine::Math::Clamp01(d / radius) * std::numbers::pi_v<float> / 2) * radius);
    Engine::Node& node = Engine::Node::Create("FacePartSocket");
    node.SetPosition({point.x, point.y, z});
    node.SetParent(sockets ? sockets : &GetNode(), true);
    return node.AddComponent<BabyPuppet::FacePartSocket>();
}

bool FaceFoodOverlay::Within(const BabyPuppet::FacePartSocket* socket, Engine::Vector3 point, float radius) {
    // A socket that is not set matches no point.
    return socket && PlaneDistance(point, socket->GetNode().Position()) < radius;
}

bool FaceFoodOverlay::OnLeftEye(Engine::Vector3 point) const {
    return Within(m_LeftEyeSocket.Get(), point, EYE_RADIUS);
}

bool FaceFoodOverlay::OnRightEye(Engine::Vector3 point) const {
    return Within(m_RightEyeSocket.Get(), point, EYE_RADIUS);
}

bool FaceFoodOverlay::OnMouth(Engine::Vector3 point) const {
    return Within(m_MouthSocket.Get(), point, MOUTH_AREA_RADIUS);
}

}  // namespace Pudlet::Food
