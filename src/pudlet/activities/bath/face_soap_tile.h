#pragma once

#include "pudlet/activities/bath/body_soap_tile.h"

namespace Pudlet::Bath {

/// A patch of face suds, placed on the head's sphere at the mean of its suds' sockets.
class FaceSoapTile : public BodySoapTile {
public:
    static void Describe(Engine::Schema<FaceSoapTile>& schema);

    // Means over the suds' sockets; 0 without suds.
    float Radius() const;
    float PolarAngle() const;
    float AzimuthalAngle() const;
};

}  // namespace Pudlet::Bath
