/*
 * Runs a pooled drop from hand-out to return: OnDepool draws its random size and wobble, and each
 * update advances time, then scale, then position, before testing whether it is done. The steps
 * are separate methods so that a derived particle can replace some and keep the order. Whoever
 * takes a drop from the pool must set its position and velocity, as Init touches neither.
 */
#include "pudlet/activities/bath/tub_splash_particle.h"

#include <cmath>

#include "foundation/math/math_util.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(TubSplashParticle, "Pudlet.Bath.TubSplashParticle");

void TubSplashParticle::Describe(Engine::Schema<TubSplashParticle>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Gravity", &TubSplashParticle::Gravity);
    schema.Field("Scale", &TubSplashParticle::Scale);
    schema.Field("ScaleDeviation", &TubSplashParticle::ScaleDeviation);
    schema.Field("SquishAmount", &TubSplashParticle::SquishAmount);
    schema.Field("SquishPeriod", &TubSplashParticle::SquishPeriod);
    schema.Field("SquishPeriodDeviation", &TubSplashParticle::SquishPeriodDeviation);
    schema.Field("Floor", &TubSplashParticle::Floor);
}

Engine::Vector2 TubSplashParticle::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void TubSplashParticle::SetPosition(Engine::Vector2 position) {
    // Keeps the node's z, so movement in the plane doesn't change the drop's depth.
    GetNode().SetPosition({position.x, position.y, GetNode().Position().z});
}

void TubSplashParticle::OnDepool(KavoUtils::IComponentPool* pool) {
    // Stored before Init so that Repool has its pool from the start of the drop's life.
    Pool = pool;
    Init();
}

void TubSplashParticle::OnRepool(KavoUtils::IComponentPool*) {
    // Local, so the drop goes back to its parent's origin wherever that lies.
    GetNode().SetLocalPosition(Engine::Vector3(0.0f));
}

void TubSplashParticle::Repool() {
    if (KavoUtils::IComponentPool* pool = Pool.Get())
        pool->Repool(this);
}

float TubSplashParticle::RandomBaseScale() const {
    float sign = KavoUtils::MathUtil::RandomSign();
    // The sign and the amount are drawn separately: a scale of 1 with a deviation of 0.2 lies
    // between 0.8 and 1.2.
    return Scale * (1 + sign * ScaleDeviation * Engine::Random::Value());
}

float TubSplashParticle::RandomSquishDuration() const {
    float sign = KavoUtils::MathUtil::RandomSign();
    return SquishPeriod * (1 + sign * SquishPeriodDeviation * Engine::Random::Value());
}

float TubSplashParticle::RandomSquishPhase() {
    return Engine::Random::Value();
}

void TubSplashParticle::Init() {
    BaseScale = RandomBaseScale();
    ElapsedTime = 0;
    // The drop starts undistorted; its random phase shows from the first update on.
    SquishFactor = 1;
    SquishDuration = RandomSquishDuration();
    SquishPhase = RandomSquishPhase();
    ApplyScale();
}

void TubSplashParticle::OnUpdate() {
    ElapsedTime += Engine::Time::DeltaTime();
    UpdateScale();
    UpdatePosition();
    // Comes last, so no step of this update moves or scales the drop after it has gone back.
    UpdateRepool();
}

void TubSplashParticle::UpdateScale() {
    UpdateSquishFactor();
    ApplyScale();
}

void TubSplashParticle::UpdateSquishFactor() {
    // A period of 0 stops the wobble and leaves a constant squish set by the phase.
    float cycles = SquishDuration != 0 ? ElapsedTime / SquishDuration : 0.0f;
    SquishFactor = 1 + SquishAmount * std::sin(Engine::Math::TWO_PI * (SquishPhase + cycles));
}

void TubSplashParticle::ApplyScale() {
    // Tall as it narrows, so that the drop keeps its area.
    if (SquishFactor != 1 && SquishFactor != 0)
        GetNode().SetLocalScale({BaseScale / SquishFactor, BaseScale * SquishFactor, 0});
    else
        GetNode().SetLocalScale({BaseScale, BaseScale, 0});
}

void TubSplashParticle::UpdatePosition() {
    // Gravity goes first, so the new speed already counts in this frame: from rest, a gravity of
    // 0.01 moves the drop down by 0.01, then 0.02, then 0.03.
    ApplyGravity();
    ApplyVelocity();
}

void TubSplashParticle::ApplyGravity() {
    Velocity.y -= Gravity;
}

void TubSplashParticle::ApplyVelocity() {
    SetPosition(Position() + Velocity);
}

void TubSplashParticle::UpdateRepool() {
    // Tested after the move, so a drop can end a little below the floor; one exactly on it stays
    // in play.
    if (Position().y < Floor)
        Repool();
}

}  // namespace Pudlet::Bath
