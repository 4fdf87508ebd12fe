/*
 * Moves a part that rests on a dock and can be thrown off it, and runs a pipe that winds up and
 * pops as its vehicle travels. The part is driven by the dock's own update event, so it reacts to
 * where the dock has just moved. The pipe has no event of its own and advances by one frame per
 * UpdatePipe call.
 */
#include "playset/pieces/props/vehicles/vehicle_pipe.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/scene/cached_lookup.h"
#include "playset/motion/moveable.h"
#include "playset/motion/stretch_spring.h"
#include "playset/rigs/audio/audio_util.h"
#include "playset/rigs/rigs/part_interfaces.h"

namespace KavoPlayset::Spots::Vehicles {

ENGINE_REGISTER(VehiclePipeSocketAnchor, "KavoPlayset.Spots.Vehicles.VehiclePipeSocketAnchor");
ENGINE_REGISTER(VehiclePipeDriver, "KavoPlayset.Spots.Vehicles.VehiclePipeDriver");

// The bouncing part

void VehiclePipeSocketAnchor::Describe(Engine::Schema<VehiclePipeSocketAnchor>& schema) {
    schema.Field("m_Dock", &VehiclePipeSocketAnchor::m_Dock);
    schema.Field("m_Gravity", &VehiclePipeSocketAnchor::m_Gravity);
}

Core::Moveable* VehiclePipeSocketAnchor::GetMoveable() {
    return Engine::CachedOnNode(m_Moveable, GetNode());
}

Rigs::IDock* VehiclePipeSocketAnchor::Dock() const {
    return dynamic_cast<Rigs::IDock*>(m_Dock.Get());
}

// An active part runs OnEnable again, which moves the subscription to the new dock and measures
// the resting point in that dock's space. An inactive one does this when it is next enabled.
void VehiclePipeSocketAnchor::SetDock(Rigs::IDock* dock) {
    m_Dock = dynamic_cast<Engine::Component*>(dock);
    if (IsActiveAndEnabled())
        OnEnable();
}

void VehiclePipeSocketAnchor::OnEnable() {
    Unsubscribe();
    Rigs::IDock* dock = Dock();
    Core::Moveable* moveable = GetMoveable();
    if (!dock)
        return;
    if (moveable) {
        Engine::Vector2 at = moveable->Position();
        // The dock's own z is used so that the flat position is converted within the dock's plane.
        Engine::Vector3 local = dock->Transform().InverseTransformPoint({at.x, at.y, dock->Transform().Position().z});
        m_AnchorPoint = {local.x, local.y};
    }
    m_ListenedDock = m_Dock.Get();
    m_DockConnection = dock->OnDidUpdate().Subscribe(this, &VehiclePipeSocketAnchor::OnDockUpdate);
}

void VehiclePipeSocketAnchor::OnDisable() {
    Unsubscribe();
}

void VehiclePipeSocketAnchor::Unsubscribe() {
    if (auto* dock = dynamic_cast<Rigs::IDock*>(m_ListenedDock.Get()))
        dock->OnDidUpdate().Unsubscribe(m_DockConnection);
    m_ListenedDock.Reset();
}

void VehiclePipeSocketAnchor::OnDockUpdate(Rigs::IDock& dock) {
    Core::Moveable* moveable = GetMoveable();
    if (!moveable)
        return;
    Engine::Vector2 position = moveable->Position();
    // Where the part would be after one more frame of falling; it may fly above its point but never sink below.
    float fall = position.y + moveable->Velocity().y - m_Gravity;
    Engine::Vector3 anchor = dock.Transform().TransformPoint({m_AnchorPoint.x, m_AnchorPoint.y, 0.0f});
    float height = std::max(anchor.y, fall);
    // The velocity is the whole step to the target. At y 2 with velocity 0.5 and gravity 0.25,
    // fall is 2.25, so above an anchor at 1 the part rises by 0.25.
    moveable->SetVelocity(Engine::Vector2{anchor.x, height} - position);
    moveable->ApplyVelocity();
    // Height is never below the anchor, so this is the gap above it. One frame of gravity is
    // accepted as touching.
    if (std::abs(height - anchor.y) <= m_Gravity)
        OnDidApplyAnchor(*this);
}

// The pipe

void VehiclePipeDriver::Describe(Engine::Schema<VehiclePipeDriver>& schema) {
    schema.Field("m_Audio", &VehiclePipeDriver::m_Audio);
    schema.Field("m_AudioDelay", &VehiclePipeDriver::m_AudioDelay);
    schema.Field("m_Freq", &VehiclePipeDriver::m_Freq);
    schema.Field("m_WindupDist", &VehiclePipeDriver::m_WindupDist);
}

Core::StretchSpring* VehiclePipeDriver::Spring() {
    return Engine::CachedInChildren(m_Spring, GetNode());
}

void VehiclePipeDriver::UpdatePipe(Engine::Vector2 velocity) {
    // Uses the phase from before this frame's step. The fourth power holds the squash back until
    // late: phase 0.5 gives about 6 percent of the distance, 0.9 about 66 percent.
    if (Core::StretchSpring* spring = Spring())
        spring->SetRestOffset(-m_WindupDist * std::pow(m_Phase, 4.0f));
    float sum = m_Phase + std::abs(velocity.x) * m_Freq;
    m_Phase = std::fmod(sum, 1.0f);
    // fmod changes the sum only once it reaches 1, so a difference means the wind-up came round.
    // From 0.9, a speed of 2 at frequency 0.1 gives 1.1, leaving 0.1 and one pop.
    if (m_Phase != sum) {
        if (m_AudioDelay == 0.0f)
            Audio::AudioUtil::PlayAudio(m_Audio.Get());
        else
            m_TimeUntilAudio = m_AudioDelay;
    }
    if (m_TimeUntilAudio <= 0.0f)
        return;
    // The frame that starts the delay already counts towards it. A delay of 0.05 with steps of
    // 0.02 plays on the third frame.
    m_TimeUntilAudio -= Engine::Time::FixedDeltaTime();
    if (m_TimeUntilAudio <= 0.0f)
        Audio::AudioUtil::PlayAudio(m_Audio.Get());
}

}  // namespace KavoPlayset::Spots::Vehicles
