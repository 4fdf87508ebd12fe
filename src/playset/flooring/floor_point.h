#pragma once

#include "platform/math/types.h"
#include "platform/scene/ref.h"

namespace KavoPlayset::Flooring {

class IFloor;

/// A point on a floor, with the floor's normal there. The default value, without a floor, means no floor.
struct FloorPoint {
    Engine::Ref<IFloor> Floor;
    Engine::Vector2 Position{0.0f};  // world
    Engine::Vector2 Normal{0.0f};    // unit, pointing to the side above the floor
};

/// A ground line that answers where a piece meets it.
class IFloor {
public:
    virtual ~IFloor() = default;
    /// The floor point straight below or above world x.
    virtual FloorPoint GetFloorAt(float x) = 0;
    /// Where the swept segment from a to b crosses the floor.
    virtual FloorPoint GetFloorBetween(Engine::Vector2 a, Engine::Vector2 b) = 0;
};

/// Tolerance of floor queries: t rounded to four decimals lies in [0, 1], or all but on one of its ends. In effect
/// values from about -0.00005 to about 1.00005 pass.
bool IsValidScalar(float t);
/// A length rounded to four decimals, in double precision with ties to even, as the floor's tolerance reads it.
float RoundToFourDecimals(float value);

}  // namespace KavoPlayset::Flooring
