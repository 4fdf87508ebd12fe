/*
 * Places its node on a sphere around the parent's origin, from a radius and two angles in degrees.
 */
#include "pudlet/puppet/face/face_food_socket.h"

#include "foundation/math/math_util.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"

namespace Pudlet {

constexpr float POLAR_ZERO_DEGREES = 90;

ENGINE_REGISTER(FaceFoodSocket, "Pudlet.FaceFoodSocket");

void FaceFoodSocket::Describe(Engine::Schema<FaceFoodSocket>& schema) {
    schema.Field("Radius", &FaceFoodSocket::Radius);
    schema.Field("PolarAngle", &FaceFoodSocket::PolarAngle);
    schema.Field("AzimuthalAngle", &FaceFoodSocket::AzimuthalAngle);
    schema.Operation("ApplySphericalCoords", &FaceFoodSocket::ApplySphericalCoords);
}

void FaceFoodSocket::ApplySphericalCoords() {
    // The shift is added in degrees, before the conversion: a PolarAngle of 0 gives a theta of 90
    // degrees, about 1.571 radians.
    float theta = (PolarAngle + POLAR_ZERO_DEGREES) * Engine::Math::DEG_TO_RAD;
    float phi = AzimuthalAngle * Engine::Math::DEG_TO_RAD;
    GetNode().SetLocalPosition(KavoUtils::MathUtil::SphericalToCartesian(Radius, theta, phi));
}

}  // namespace Pudlet
