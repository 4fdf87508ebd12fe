/*
 * Moves the foam by two independent sine waves, one for its height and one for its tilt, both
 * driven by the same elapsed time. Each frame computes the pose anew from the start point, so
 * rounding errors don't build up into drift.
 */
#include "pudlet/activities/bath/tub_foam.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(TubFoam, "Pudlet.Bath.TubFoam");

void TubFoam::Describe(Engine::Schema<TubFoam>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("BobAmplitude", &TubFoam::BobAmplitude);
    schema.Field("BobPeriod", &TubFoam::BobPeriod);
    schema.Field("BobPhase", &TubFoam::BobPhase);
    schema.Field("RockAmplitude", &TubFoam::RockAmplitude);
    schema.Field("RockPeriod", &TubFoam::RockPeriod);
    schema.Field("RockPhase", &TubFoam::RockPhase);
}

namespace {

float Wave(float amplitude, float phase, float elapsed, float period) {
    float cycles = period != 0 ? elapsed / period : 0.0f;
    // The phase counts in whole turns: at time 0 a phase of 0.25 gives the full amplitude. A
    // period of 0 holds the wave at its phase.
    return amplitude * std::sin(Engine::Math::TWO_PI * (phase + cycles));
}

}  // namespace

void TubFoam::OnStart() {
    StartPoint = GetNode().Position();
}

void TubFoam::OnUpdate() {
    ElapsedTime += Engine::Time::DeltaTime();
    UpdateBob();
    UpdateRock();
}

void TubFoam::UpdateBob() {
    // Sets the whole position, so any other move of this node is overwritten on the next update.
    GetNode().SetPosition(StartPoint + Engine::Vector3(0, 1, 0) * Wave(BobAmplitude, BobPhase, ElapsedTime, BobPeriod));
}

void TubFoam::UpdateRock() {
    GetNode().SetLocalEulerAngles({0, 0, Wave(RockAmplitude, RockPhase, ElapsedTime, RockPeriod)});
}

}  // namespace Pudlet::Bath
