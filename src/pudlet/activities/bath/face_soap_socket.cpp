/*
 * Places a marker on a sphere around its parent from a radius and two angles in degrees. The
 * conversion is static, so soap tiles are placed by the same formula as the sockets.
 */
#include "pudlet/activities/bath/face_soap_socket.h"

#include <cmath>

#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(FaceSoapSocket, "Pudlet.Bath.FaceSoapSocket");

constexpr float DEGREES_TO_RADIANS = 0.017453292f;
constexpr float POLAR_OFFSET = 90;  // degrees: a polar angle of 0 faces straight out

void FaceSoapSocket::Describe(Engine::Schema<FaceSoapSocket>& schema) {
    schema.Base<BodySoapMarker>();
    schema.Field("PolarAngle", &FaceSoapSocket::PolarAngle);
    schema.Field("AzimuthalAngle", &FaceSoapSocket::AzimuthalAngle);
    schema.Field("Radius", &FaceSoapSocket::Radius);
}

Engine::Vector3 FaceSoapSocket::SphericalPoint(float radius, float polarAngle, float azimuthalAngle) {
    // The azimuthal angle tilts away from the z axis and the polar angle turns around it. With
    // radius 1, angles 0 and 90 give (0, 1, 0); an azimuthal angle of 0 gives (0, 0, 1) whatever
    // the polar angle.
    float theta = (polarAngle + POLAR_OFFSET) * DEGREES_TO_RADIANS;
    float phi = azimuthalAngle * DEGREES_TO_RADIANS;
    return {radius * std::sin(phi) * std::cos(theta), radius * std::sin(phi) * std::sin(theta), radius * std::cos(phi)};
}

Engine::Vector2 FaceSoapSocket::Position() const {
    return Engine::Vector2(GetNode().Position());
}

Engine::Vector2 FaceSoapSocket::LocalPosition() const {
    return Engine::Vector2(GetNode().LocalPosition());
}

bool FaceSoapSocket::IsBehindHead() const {
    Engine::Node* parent = GetNode().Parent();
    // Compares world depth, so the answer changes as the head turns; without a parent it is false.
    return parent && GetNode().Position().z > parent->Position().z;
}

void FaceSoapSocket::ApplyInspectorProperties() {
    SetScale(FullScale);
    ApplySphericalCoords();
}

void FaceSoapSocket::ApplySphericalCoords() {
    GetNode().SetLocalPosition(SphericalPoint(Radius, PolarAngle, AzimuthalAngle));
    GetNode().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
}

}  // namespace Pudlet::Bath
