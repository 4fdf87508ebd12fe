#pragma once

#include "platform/math/types.h"
#include "pudlet/activities/bath/body_soap_marker.h"

namespace Pudlet::Bath {

/// A point on the head's sphere where one face sud will sit, given by two angles in degrees and a radius.
class FaceSoapSocket : public BodySoapMarker {
public:
    static void Describe(Engine::Schema<FaceSoapSocket>& schema);

    float PolarAngle = 0;      // degrees
    float AzimuthalAngle = 0;  // degrees
    float Radius = 1;

    /// The point of the sphere for these angles, in the parent's space.
    static Engine::Vector3 SphericalPoint(float radius, float polarAngle, float azimuthalAngle);

    Engine::Vector2 Position() const;
    Engine::Vector2 LocalPosition() const;
    bool IsBehindHead() const;

    void ApplyInspectorProperties() override;
    void ApplySphericalCoords();
};

}  // namespace Pudlet::Bath
