#pragma once

#include "platform/math/types.h"

namespace KavoPlayset::Proximity {

/// Something that stands at a world point and can be found by where it is.
class IProximityPoint {
public:
    virtual ~IProximityPoint() = default;
    /// World x, y.
    virtual Engine::Vector2 Position() const = 0;
};

}  // namespace KavoPlayset::Proximity
