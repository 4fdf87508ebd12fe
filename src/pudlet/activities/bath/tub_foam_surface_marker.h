#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Bath {

/// One point of the water line; the tub joins its markers by straight lines.
class TubFoamSurfaceMarker final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TubFoamSurfaceMarker>& schema);

    /// World x and y, read afresh so that a marker riding the bobbing foam moves the surface.
    Engine::Vector2 Position() const;
};

}  // namespace Pudlet::Bath
