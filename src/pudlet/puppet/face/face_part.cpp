/*
 * Moves flat face parts by way of sockets that slide over a sphere. A socket is given a 2D
 * position and works out its own depth from its radius; a part then copies the socket's place,
 * turn and scale through ApplySocket, while keeping its own z. The socket also remembers where it
 * started, from which it can tell how far it has turned around the centre.
 */
#include "pudlet/puppet/face/face_part.h"

#include <cmath>

#include "platform/math/math.h"
#include "platform/render/renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_part.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(FacePartSocket, "Pudlet.BabyPuppet.FacePartSocket");
ENGINE_REGISTER(FacePart, "Pudlet.BabyPuppet.FacePart");

void FacePartSocket::Describe(Engine::Schema<FacePartSocket>& schema) {
    schema.Field("Side", &FacePartSocket::m_Side);
}

void FacePartSocket::OnStart() {
    // The reference for LocalDisplacementRotation, so it has to be taken before the socket is
    // moved.
    m_LocalStartPosition = GetNode().LocalPosition();
}

float FacePartSocket::Radius() {
    // A negative value means not measured yet. The distance is taken once and kept, so later moves
    // cannot change the size of the sphere.
    if (m_Radius < 0.0f)
        m_Radius = glm::length(GetNode().LocalPosition());
    return m_Radius;
}

Engine::Vector2 FacePartSocket::Position() const {
    return Engine::Vector2(GetNode().Position());
}

Engine::Vector2 FacePartSocket::LocalPosition() const {
    return Engine::Vector2(GetNode().LocalPosition());
}

void FacePartSocket::SetLocalPosition(Engine::Vector2 position) {
    // Read before the node moves, since the first call measures the radius from the current
    // position.
    float r = Radius();
    float side = m_Side == Hemisphere::Front ? 1.0f : -1.0f;
    // Solves the sphere for z: with radius 5 and position (3, 0), z is 4 in front or -4 behind. A
    // point outside the circle gets z 0, as the square root of a negative number would give NaN.
    float z = side * std::sqrt(std::max(0.0f, r * r - position.x * position.x - position.y * position.y));
    GetNode().SetLocalPosition({position.x, position.y, z});
}

float FacePartSocket::LocalRotation() const {
    return ZDegrees(GetNode(), false);
}

void FacePartSocket::SetLocalRotation(float degrees) {
    SetZDegrees(GetNode(), degrees, false);
}

float FacePartSocket::Rotation() const {
    return ZDegrees(GetNode(), true);
}

void FacePartSocket::SetRotation(float degrees) {
    SetZDegrees(GetNode(), degrees, true);
}

Engine::Vector2 FacePartSocket::LocalScale() const {
    return Engine::Vector2(GetNode().LocalScale());
}

void FacePartSocket::SetLocalScale(Engine::Vector2 scale) {
    GetNode().SetLocalScale({scale.x, scale.y, 1.0f});
}

Engine::Quaternion FacePartSocket::LocalDisplacementRotation() const {
    // The turn that carries the start position onto the present one; without movement it is no
    // turn at all.
    return Engine::Math::FromToRotation(m_LocalStartPosition, GetNode().LocalPosition());
}

void FacePart::Describe(Engine::Schema<FacePart>& schema) {
    schema.Field("Key", &FacePart::m_Key);
    schema.Field("Socket", &FacePart::m_Socket);
}

Engine::Renderer* FacePart::Renderer() {
    return CachedInChildren(m_Renderer, GetNode());
}

void FacePart::ApplySocket() {
    ApplySocketPosition();
    ApplySocketRotation();
    ApplySocketScale();
}

void FacePart::ApplySocketPosition() {
    FacePartSocket* socket = m_Socket.Get();
    if (!socket)
        return;
    // The position goes through world space because part and socket may have different parents. It
    // is then brought into the part's parent space, or used as it is when there is no parent.
    Engine::Vector3 world{socket->Position(), 0.0f};
    Engine::Node& node = GetNode();
    Engine::Vector3 local = node.Parent() ? node.Parent()->InverseTransformPoint(world) : world;
    // Only x and y follow the socket; its depth on the sphere is not passed on to the part.
    node.SetLocalPosition({local.x, local.y, node.LocalPosition().z});
}

void FacePart::ApplySocketRotation() {
    // Copied from local to local, unlike the position, so any difference between the parents'
    // turns remains.
    if (FacePartSocket* socket = m_Socket.Get())
        SetLocalRotation(socket->LocalRotation());
}

void FacePart::ApplySocketScale() {
    FacePartSocket* socket = m_Socket.Get();
    if (!socket)
        return;
    Engine::Vector2 scale = socket->LocalScale();
    // The socket has only a 2D scale, so the part's own z scale is kept.
    GetNode().SetLocalScale({scale.x, scale.y, GetNode().LocalScale().z});
}

float FacePart::LocalRotation() const {
    return ZDegrees(GetNode(), false);
}

void FacePart::SetLocalRotation(float degrees) {
    SetZDegrees(GetNode(), degrees, false);
}

float FacePart::Rotation() const {
    return ZDegrees(GetNode(), true);
}

void FacePart::SetRotation(float degrees) {
    SetZDegrees(GetNode(), degrees, true);
}

Engine::Vector2 FacePart::LocalScale() const {
    return Engine::Vector2(GetNode().LocalScale());
}

}  // namespace Pudlet::BabyPuppet
