/*
 * Turns a wheel from two sources, a circling finger and the pieces held in two sockets, then slows
 * it by a speed cap and friction. Once a frame UpdateDriver turns the motion from each source into
 * pairs of points in the wheel's local space, SweepTorque makes a torque of each pair, and the
 * rotatable takes these before the cap, the friction and the turn itself. The two concrete drivers
 * differ in the kind of wheel they look for and share the rest.
 */
#include "playset/pieces/props/spinners.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/touch/touch.h"
#include "foundation/touch/touch_area.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Spots::Common {

ENGINE_REGISTER(Spinner, "KavoPlayset.Spots.Common.Spinner");
ENGINE_REGISTER(SpinningRotatable, "KavoPlayset.Spots.Common.SpinningRotatable");
ENGINE_REGISTER(SpinnerDriver, "KavoPlayset.Spots.Common.SpinnerDriver");
ENGINE_REGISTER(SpinningRotatableDriver, "KavoPlayset.Spots.Common.SpinningRotatableDriver");

namespace {

constexpr float DEGREES_TO_RADIANS = 0.017453292f;

Engine::Vector2 Flat(const Engine::Vector3& point) {
    return {point.x, point.y};
}

}  // namespace

// The wheel

Core::Grabbable* SpinnerWheel::GetGrabbable() {
    return Engine::CachedOnNode(m_Grabbable, GetNode());
}

Core::Rotatable* SpinnerWheel::GetRotatable() {
    return Engine::CachedOnNode(m_Rotatable, GetNode());
}

KavoTouch::TouchArea* SpinnerWheel::GetTouchArea() {
    return Engine::CachedOnNode(m_TouchArea, GetNode());
}

Engine::Node& SpinnerWheel::Transform() {
    if (Engine::Node* node = m_Transform.Get())
        return *node;
    m_Transform = &GetNode();
    return GetNode();
}

Engine::Camera* SpinnerWheel::GetCamera() {
    KavoTouch::TouchArea* area = GetTouchArea();
    return area ? area->GetCamera() : nullptr;
}

void SpinnerWheel::SetParts(Core::Rotatable* rotatable, Core::Grabbable* grabbable, KavoTouch::TouchArea* touchArea) {
    m_Rotatable = rotatable;
    m_Grabbable = grabbable;
    m_TouchArea = touchArea;
}

void Spinner::Describe(Engine::Schema<Spinner>&) {}

void SpinningRotatable::Describe(Engine::Schema<SpinningRotatable>& schema) {
    // These members are protected in SpinnerWheel, so their addresses have to be taken through the
    // derived class; naming the base here would not compile.
    schema.Field("m_Grabbable", &SpinningRotatable::m_Grabbable);
    schema.Field("m_Rotatable", &SpinningRotatable::m_Rotatable);
    schema.Field("m_TouchArea", &SpinningRotatable::m_TouchArea);
    schema.Field("m_Transform", &SpinningRotatable::m_Transform);
}

// The driver

template <class Driver>
void SpinnerDriverBase::DescribeSettings(Engine::Schema<Driver>& schema) {
    // The fields are private to the base, so the base lists them on behalf of each driver's
    // Describe. The template's body sits in this source file, so a driver defined in another one
    // would find nothing to instantiate.
    schema.Field("m_AirSocket", &SpinnerDriverBase::m_AirSocket);
    schema.Field("m_HandSocket", &SpinnerDriverBase::m_HandSocket);
    schema.Field("m_Friction", &SpinnerDriverBase::m_Friction);
    schema.Field("m_MaxAngularVelocity", &SpinnerDriverBase::m_MaxAngularVelocity);
}

void SpinnerDriverBase::OnEnable() {
    SpotManager::Join(*this);
}

void SpinnerDriverBase::OnDisable() {
    SpotManager::Leave(*this);
}

void SpinnerDriverBase::CheckWiring(std::string_view name) {
    // Missing parts are only logged: without a camera the finger has no effect, and without a
    // socket its pieces have none, while the rest of the wheel goes on working.
    SpinnerWheel* wheel = Spindle();
    if (!wheel || !wheel->GetCamera())
        Engine::Log::Warning("{0}.Spindle.Camera is missing!", name);
    if (!m_AirSocket)
        Engine::Log::Warning("{0}.AirSocket is missing!", name);
    if (!m_HandSocket)
        Engine::Log::Warning("{0}.HandSocket is missing!", name);
}

float SpinnerDriverBase::InnerRadius() {
    SpinnerWheel* wheel = Spindle();
    Core::Rotatable* rotatable = wheel ? wheel->GetRotatable() : nullptr;
    return rotatable ? rotatable->LocalLength() : 0.0f;
}

float SpinnerDriverBase::OuterRadius() {
    return 2.0f * InnerRadius();
}

void SpinnerDriverBase::UpdateDriver() {
    SpinnerWheel* wheel = Spindle();
    Core::Rotatable* rotatable = wheel ? wheel->GetRotatable() : nullptr;
    if (!rotatable)
        return;
    ApplySocketTorques(m_AirSocket.Get());
    ApplySocketTorques(m_HandSocket.Get());
    Core::Grabbable* grabbable = wheel->GetGrabbable();
    if (grabbable && grabbable->IsGrabbed())
        ApplyFingerTorque(*wheel);
    // The rotatable divides a torque by its mass, so the cap is exact only for mass 1.
    float velocity = rotatable->AngularVelocity();
    // The limit takes the sign of the velocity, so that limit - velocity points back towards rest.
    // At 15 degrees the limit is about 0.262 radians; a velocity of -0.5 gives a limit of -0.262
    // and a torque of 0.238, which brings a mass of 1 to -0.262.
    float limit = std::copysign(m_MaxAngularVelocity * DEGREES_TO_RADIANS, velocity == 0.0f ? 1.0f : velocity);
    if (std::abs(velocity) > std::abs(limit))
        rotatable->ApplyTorque(limit - velocity);
    // Reads the velocity again, as the cap may just have changed it; with a friction of 0.01,
    // 0.262 becomes about 0.259.
    rotatable->SetAngularVelocity(rotatable->AngularVelocity() * (1.0f - m_Friction));
    rotatable->ApplyVelocity();
}

void SpinnerDriverBase::ApplySocketTorques(Sockets::Socket* socket) {
    if (!socket)
        return;
    Engine::Node& wheel = Spindle()->Transform();
    for (Sockets::ISocketable* piece : socket->GetContents()) {
        Core::Moveable* moveable = piece ? piece->GetMoveable() : nullptr;
        if (!moveable)
            continue;
        Engine::Vector2 now = moveable->Position();
        // The velocity counts as distance per frame, so taking it off gives where the piece stood
        // a frame ago. Both points then get the wheel's own z, which keeps them in its plane
        // whatever the depth of the piece.
        Engine::Vector2 before = now - moveable->Velocity();
        ApplyTorque(Flat(wheel.InverseTransformPoint({before.x, before.y, wheel.Position().z})),
                    Flat(wheel.InverseTransformPoint({now.x, now.y, wheel.Position().z})));
    }
}

void SpinnerDriverBase::ApplyFingerTorque(SpinnerWheel& wheel) {
    Engine::Camera* camera = wheel.GetCamera();
    Core::Grabbable* grabbable = wheel.GetGrabbable();
    const Core::Grabbable::TouchPointer& touch = grabbable->GetTouch();
    if (!camera || !touch)
        return;
    Engine::Node& node = wheel.Transform();
    // The depth puts the finger's screen points on the wheel's plane; it is a plain difference in
    // z, which suits a camera looking along that axis.
    float depth = node.Position().z - camera->GetNode().Position().z;
    auto local = [&](Engine::Vector2 screen) {
        Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
        return Flat(node.InverseTransformPoint(world));
    };
    ApplyTorque(local(touch->PreviousPosition()), local(touch->Position()));
}

float SpinnerDriverBase::SweepTorque(Engine::Vector2 from, Engine::Vector2 to) {
    float angle = Engine::Math::SignedAngle(from, to) * DEGREES_TO_RADIANS;
    float inner = InnerRadius();
    // The farther end of the sweep sets the strength, so a finger that darts in from beyond the
    // outer radius adds nothing in that frame. With an inner radius of 2 the outer is 4: a reach
    // of 2 or less gives full torque, 3 gives half, 4 or more none.
    float reach = std::max(glm::length(from), glm::length(to));
    float falloff = 1.0f - Engine::Math::Clamp01((reach - inner) / (OuterRadius() - inner));
    // Scaled by the frame time, so a slower frame rate lets the same sweep count for more.
    return angle * falloff * Engine::Time::DeltaTime();
}

void SpinnerDriverBase::ApplyTorque(Engine::Vector2 from, Engine::Vector2 to) {
    Spindle()->GetRotatable()->ApplyTorque(SweepTorque(from, to));
}

// The two drivers

void SpinnerDriver::Describe(Engine::Schema<SpinnerDriver>& schema) {
    DescribeSettings(schema);
}

SpinnerWheel* SpinnerDriver::Spindle() {
    if (Spinner* alive = m_Spindle.Get())
        return alive;
    // Reached when nothing is cached or the cached wheel has gone; while none is found, each call
    // searches again.
    m_Spindle = GetNode().GetComponentInChildren<Spinner>(true);
    return m_Spindle.Get();
}

void SpinnerDriver::OnWake() {
    CheckWiring("SpinnerDriver");
}

void SpinningRotatableDriver::Describe(Engine::Schema<SpinningRotatableDriver>& schema) {
    DescribeSettings(schema);
    schema.Field("m_Spindle", &SpinningRotatableDriver::m_Spindle);
}

SpinnerWheel* SpinningRotatableDriver::Spindle() {
    if (SpinningRotatable* alive = m_Spindle.Get())
        return alive;
    m_Spindle = GetNode().GetComponentInChildren<SpinningRotatable>(true);
    return m_Spindle.Get();
}

void SpinningRotatableDriver::OnWake() {
    CheckWiring("SpinningRotatableDriver");
}

}  // namespace KavoPlayset::Spots::Common
