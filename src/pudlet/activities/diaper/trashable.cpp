/*
 * Decides what becomes of an item let go near the can and keeps an aimed one on course. While the
 * item is held, CheckAboveTrash opens and releases the lid through the can's incoming list. At
 * release CheckTrashVelocity sorts out hard throws and lifts items dropped inside the can, then
 * CalculateTrajectory aims those whose arc ends in the opening. IsGoingInTrash marks an aimed
 * item, and from then on Step watches for the top of its arc and keeps it between the walls.
 */
#include "pudlet/activities/diaper/trashable.h"

#include <cmath>

#include "foundation/touch/touch.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/diaper/trashcan.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(Trashable, "Pudlet.Diaper.Trashable");

void Trashable::Describe(Engine::Schema<Trashable>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("TrashcanOverlap", &Trashable::TrashcanOverlap);
    schema.Field("MoveResponse", &Trashable::MoveResponse);
    schema.Field("Gravity", &Trashable::Gravity);
    schema.Field("Trashcan", &Trashable::Trashcan);
}

// Without a main camera the screen position is returned unchanged.
Engine::Vector2 Trashable::WorldPoint(const KavoTouch::Touch& touch) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return touch.Position();
    return Engine::Vector2(camera->ScreenToWorldPoint(Engine::Vector3(touch.Position(), 0.0f)));
}

void Trashable::StartStep() {
    Trashed = false;
    Tossed = false;
    IsGoingInTrash = false;
}

// Also clears Eligible, which StartStep leaves as it is; a reused item would otherwise count as
// falling while still on its way up.
void Trashable::ResetTrashable() {
    Trashed = false;
    Tossed = false;
    IsGoingInTrash = false;
    Eligible = false;
}

void Trashable::LeavePlay() {
    if (Diaper::Trashcan* can = Trashcan.Get())
        can->RemoveFromIncoming(*this);
}

void Trashable::Step() {
    if (!IsGoingInTrash)
        return;
    // An aimed item becomes eligible once per flight, when it stops rising. The can lands eligible
    // items alone, so one that hops up from below the landing height is not taken at once.
    if (!Eligible && Velocity.y <= 0) {
        Eligible = true;
        BecameEligible();
    }
    Diaper::Trashcan* can = Trashcan.Get();
    if (!can || !can->LidHeight)
        return;
    float d = GetNode().Position().x - can->LidHeight->Position().x;
    // Turns the item back just when it is moving outward. At an offset of 0.2 and speed 0.01 it
    // becomes -0.01, and the next frame leaves it alone although it is still past the wall.
    if ((d > WALL_OFFSET && Velocity.x > 0) || (d < -WALL_OFFSET && Velocity.x < 0))
        Velocity.x = -Velocity.x;
}

void Trashable::CheckAboveTrash() {
    // After release, the list is governed by the release test and the flight.
    if (Tossed)
        return;
    Diaper::Trashcan* can = Trashcan.Get();
    if (!can || !can->ThrowHeight || !can->LeftBound || !can->RightBound)
        return;
    Engine::Vector3 p = GetNode().Position();
    if (p.y > can->ThrowHeight->Position().y && p.x > can->LeftBound->Position().x &&
        p.x < can->RightBound->Position().x)
        can->AddToIncoming(*this);
    else
        can->RemoveFromIncoming(*this);
}

void Trashable::CheckTrashVelocity() {
    Diaper::Trashcan* can = Trashcan.Get();
    if (!can)
        return;
    // A release starts off the list, and just an aimed flight puts the item back, so a missed
    // throw does not hold the lid open.
    can->RemoveFromIncoming(*this);
    if (glm::length(Velocity) > MAX_VELOCITY)
        return;
    Engine::Vector2 overlap =
        TrashcanOverlap ? Engine::Vector2(TrashcanOverlap->Position()) : Engine::Vector2(GetNode().Position());
    if (can->ThrowHeight && can->BoxContains(overlap)) {
        // The deeper the item, the higher the hop: 0.4 below the opening gives a speed of 0.06,
        // which under the default gravity rises 0.72 and clears it. Sideways speed is dropped.
        float below = can->ThrowHeight->Position().y - GetNode().Position().y;
        Velocity =
            Engine::Vector2(0, Engine::Math::Lerp(MIN_HOP, MAX_HOP, Engine::Math::InverseLerp(0, HOP_DEPTH, below)));
    }
    CalculateTrajectory(Velocity);
}

// Equals v.y squared over twice the gravity, so the sign of v.y makes no difference. Gravity must
// not be zero; CalculateTrajectory checks that before calling.
float Trashable::MaxHeight(Engine::Vector2 v) const {
    float s = std::sin(std::atan2(v.y, v.x));
    return glm::dot(v, v) * s * s / (2 * std::fabs(Gravity));
}

void Trashable::CalculateTrajectory(Engine::Vector2 v) {
    Diaper::Trashcan* can = Trashcan.Get();
    if (!can || !can->ThrowHeight || !can->LidHeight || !can->LeftBound || !can->RightBound)
        return;
    float G = std::fabs(Gravity);
    if (G <= 0)
        return;  // nothing falls: no arc to steer
    Engine::Vector3 p = GetNode().Position();
    if (p.y + MaxHeight(v) < can->ThrowHeight->Position().y)
        return;
    // For an item already falling this is negative, a peak in the past, and adding tFall still
    // gives the time left to the lid's height.
    float tPeak = v.y / G;
    float peakY = p.y + v.y * tPeak + Gravity * tPeak * tPeak / 2;
    float drop = peakY - can->LidHeight->Position().y;
    // A peak below the lid's height has no real fall time, and a flight that is over before it starts cannot be
    // aimed: such an item is left to fall free.
    if (drop < 0)
        return;
    // With G 0.0025, an upward speed of 0.05 peaks after 20 frames, and a drop of 0.32 takes 16
    // more, so the flight lasts 36.
    float tFall = std::sqrt(2 * drop / G);
    float flight = tPeak + tFall;
    if (!(flight > 0))
        return;
    float landingX = p.x + v.x * flight;
    if (landingX > can->LeftBound->Position().x && landingX < can->RightBound->Position().x) {
        // Only sideways speed is corrected, so the flight time stays valid: 0.72 units over 36
        // frames gives 0.02 per frame.
        Velocity.x = (can->ThrowHeight->Position().x - p.x) / flight;
        IsGoingInTrash = true;
        can->AddToIncoming(*this);
    }
}

float Trashable::VerticalDistanceAtTime(float t) const {
    return Velocity.y * t + Gravity * t * t / 2;
}

float Trashable::HorizontalDistanceAtTime(float t) const {
    return Velocity.x * t;
}

// Distance travelled by the time the item is back at its starting height.
float Trashable::HorizontalRange() const {
    float theta = std::atan2(Velocity.y, Velocity.x);
    return glm::dot(Velocity, Velocity) * std::sin(2 * theta) / std::fabs(Gravity);
}

bool Trashable::IsGoingTooFast() const {
    return glm::length(Velocity) > MAX_VELOCITY;
}

}  // namespace Pudlet::Diaper
