#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet {

/// A point on the face sphere given in spherical angles: where food lands on the face.
class FaceFoodSocket final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FaceFoodSocket>& schema);

    float Radius = 0;
    float PolarAngle = 0;      // degrees
    float AzimuthalAngle = 0;  // degrees

    /// Sets the local position from the three values.
    void ApplySphericalCoords();
    Engine::Node& Transform() const { return GetNode(); }
};

}  // namespace Pudlet
