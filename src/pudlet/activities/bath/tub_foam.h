#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Bath {

/// The foam on the water, bobbing up and down and rocking a little; periods in seconds, phases in cycles, the
/// rock in degrees.
class TubFoam final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TubFoam>& schema);

    float BobAmplitude = 0;  // units
    float BobPeriod = 1;
    float BobPhase = 0;
    float RockAmplitude = 0;  // degrees
    float RockPeriod = 1;
    float RockPhase = 0;
    float ElapsedTime = 0;
    Engine::Vector3 StartPoint{0.0f};

    void UpdateBob();
    void UpdateRock();

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Pudlet::Bath
