/*
 * Runs a spring-mounted platform whose socket takes in trashable pieces. Attaching one starts a
 * clock; each update turns that clock into a target height, lets the spring chase it, then derives
 * stretch and sideways shake from the resulting motion. When all the phases have run out, the
 * piece is stashed and whatever was stacked on it takes its place in the socket. Detaching puts
 * the platform back at its start position, which is the origin of every target.
 */
#include "playset/pieces/props/trash_driver.h"

#include <cmath>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/moveable.h"
#include "playset/motion/stretchable.h"
#include "playset/pieces/piece.h"
#include "playset/pieces/piece_manager.h"
#include "playset/pieces/trashing/trashable.h"
#include "playset/rigs/audio/audio_util.h"
#include "playset/rigs/effects/parallax_particles.h"
#include "playset/sockets/snapping_force.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_snapper.h"

namespace KavoPlayset::Spots::Trash {

ENGINE_REGISTER(TrashDriver, "KavoPlayset.Spots.Trash.TrashDriver");

namespace {

// Null when the item is not a piece, which SetTrashable then takes as nothing to trash.
Pieces::IPiece* AsPiece(Sockets::ISocketable* item) {
    return dynamic_cast<Pieces::IPiece*>(item);
}

}  // namespace

void TrashDriver::Describe(Engine::Schema<TrashDriver>& schema) {
    schema.Field("m_Mass", &TrashDriver::m_Mass);
    schema.Field("m_SpringStiffness", &TrashDriver::m_SpringStiffness);
    schema.Field("m_SpringDamping", &TrashDriver::m_SpringDamping);
    schema.Field("m_Delay", &TrashDriver::m_Delay);
    schema.Field("m_AnticipationTime", &TrashDriver::m_AnticipationTime);
    schema.Field("m_AnticipationDistance", &TrashDriver::m_AnticipationDistance);
    schema.Field("m_PrincipalTime", &TrashDriver::m_PrincipalTime);
    schema.Field("m_RecoveryTime", &TrashDriver::m_RecoveryTime);
    schema.Field("m_Stretchable", &TrashDriver::m_Stretchable);
    schema.Field("m_StretchResponse", &TrashDriver::m_StretchResponse);
    schema.Field("m_StretchLimit", &TrashDriver::m_StretchLimit);
    schema.Field("m_TeeterResponse", &TrashDriver::m_TeeterResponse);
    schema.Field("m_Audio", &TrashDriver::m_Audio);
    schema.Field("m_Particles", &TrashDriver::m_Particles);
}

void TrashDriver::SetEffects(Engine::Node* audio, Effects::ParallaxParticles* particles) {
    m_Audio = audio;
    m_Particles = particles;
}

Sockets::SnappingForce* TrashDriver::GetSnappingForce() {
    return Engine::CachedOnNode(m_SnappingForce, GetNode());
}

Sockets::Socket* TrashDriver::GetSocket() {
    Sockets::SnappingForce* force = GetSnappingForce();
    if (!force || force->Sockets().empty())
        return nullptr;
    return force->Sockets().front().Get();
}

Core::Moveable* TrashDriver::GetMoveable() {
    // Looked up again whenever the held reference is empty, so a platform that was missing earlier
    // is still picked up later.
    if (Core::Moveable* alive = m_Moveable.Get())
        return alive;
    if (Sockets::Socket* socket = GetSocket())
        m_Moveable = socket->GetNode().GetComponent<Core::Moveable>();
    return m_Moveable.Get();
}

Core::Stretchable* TrashDriver::GetStretchable() {
    return Engine::CachedInChildren(m_Stretchable, GetNode());
}

void TrashDriver::OnStart() {
    // The rest height is the local position the platform has at start; later targets are offsets
    // from it.
    if (Core::Moveable* platform = GetMoveable())
        m_StartPosition = platform->LocalPosition();
    m_TargetPosition = m_StartPosition;
}

void TrashDriver::OnEnable() {
    SpotManager::Join(*this);
    // Drops earlier connections first, so that enabling twice does not apply each force twice.
    Unsubscribe();
    if (Sockets::SnappingForce* force = GetSnappingForce()) {
        m_ListenedForce = force;
        m_ForceConnection = force->OnForceAt.Subscribe(this, &TrashDriver::OnForceAt);
    }
    m_Attach.Subscribe(GetSocket(), &Sockets::Socket::OnDidAttach, this, &TrashDriver::OnAttach);
    m_Detach.Subscribe(GetSocket(), &Sockets::Socket::OnDidDetach, this, &TrashDriver::OnDetach);
}

void TrashDriver::OnDisable() {
    SpotManager::Leave(*this);
    Unsubscribe();
}

void TrashDriver::Unsubscribe() {
    // Uses the force remembered when subscribing, because the connection belongs to that one and
    // not to whatever a new lookup would give.
    if (Sockets::SnappingForce* force = m_ListenedForce.Get())
        force->OnForceAt.Unsubscribe(m_ForceConnection);
    m_ListenedForce.Reset();
    m_Attach.Unsubscribe();
    m_Detach.Unsubscribe();
}

void TrashDriver::SetTrashable(Pieces::IPiece* piece) {
    m_Trashable = piece;
    // The clock restarts with the piece, so that each one goes through the full delay and phases.
    m_TimeSinceTrashed = 0.0f;
}

void TrashDriver::OnForceAt(Engine::Vector2 force, Engine::Vector2) {
    // Only the vertical part of the push counts, divided by the mass: a force of 100 down on a
    // mass of 50 changes the speed by 2.
    if (Core::Moveable* platform = GetMoveable())
        platform->SetVelocity(platform->Velocity() + Engine::Vector2{0.0f, force.y} / m_Mass);
}

void TrashDriver::OnAttach(Sockets::Socket&, Sockets::ISocketable& piece) {
    // Other items may sit in the socket too; they start no clock and the target stays at the start
    // position.
    if (Trashing::TrashableUtil::IsTrashable(&piece))
        SetTrashable(AsPiece(&piece));
}

void TrashDriver::OnDetach(Sockets::Socket&, Sockets::ISocketable&) {
    if (Core::Moveable* platform = GetMoveable())
        platform->SetLocalPosition(m_StartPosition);
    SetTrashable(nullptr);
    m_TargetPosition = m_StartPosition;
}

void TrashDriver::UpdateDriver() {
    if (!GetMoveable())
        return;
    // The clock adds one fixed step per call, so the phase times hold only if this runs once per
    // fixed step.
    if (m_Trashable)
        m_TimeSinceTrashed += Engine::Time::FixedDeltaTime();
    // The order matters: the spring needs this step's target, and the stretch and teeter read the
    // position and velocity that the spring leaves behind.
    m_TargetPosition = CalculateTarget();
    ApplySpring();
    ApplyStretch();
    if (m_Trashable)
        ApplyTeeter();
    // With a delay of 0.5 and phases of 0.25, 0.5 and 0.25 seconds, the piece is swallowed on the
    // first step past 1.5. The recovery time moves nothing itself; it gives the spring time to
    // settle at the bottom.
    float swallowTime = m_Delay + m_AnticipationTime + m_PrincipalTime + m_RecoveryTime;
    if (m_Trashable && m_TimeSinceTrashed > swallowTime)
        Swallow();
}

Engine::Vector2 TrashDriver::CalculateTarget() {
    Pieces::IPiece* piece = m_Trashable.Get();
    if (!piece)
        return m_StartPosition;
    float t = m_TimeSinceTrashed;
    // Zero during the delay, then up to 1 over the anticipation, so the platform first lifts a
    // little.
    float a = Engine::Math::Clamp01((t - m_Delay) / m_AnticipationTime);
    float rise = KavoEasing::Sine::EaseInOut(0.0f, m_AnticipationDistance, a);
    // The piece's height: from its body up to its own stacking socket, so that it sinks out of sight below the rim.
    float height = 0.0f;
    Sockets::Socket* top = piece->GetSocket();
    Core::Moveable* body = piece->GetMoveable();
    if (top && body)
        height = top->Position().y - body->Position().y;
    float b = Engine::Math::Clamp01((t - m_Delay - m_AnticipationTime) / m_PrincipalTime);
    // The sink includes the anticipation distance to cancel the earlier rise. With a distance of 1
    // and a height of 2, the target peaks 1 above the start, then falls by 3 and ends 2 below it,
    // exactly the piece's height.
    float sink = KavoEasing::Sine::EaseInOut(0.0f, m_AnticipationDistance + height, b);
    return m_StartPosition + Engine::Vector2{0.0f, rise} - Engine::Vector2{0.0f, sink};
}

void TrashDriver::ApplySpring() {
    Core::Moveable& platform = *GetMoveable();
    // Damping is the share of speed lost per call: 0.1 keeps 90 percent. The pull is the gap times
    // stiffness over mass, so a gap of 2 with stiffness 10 and mass 5 adds 4. No time step enters
    // here, so these settings depend on the update rate.
    Engine::Vector2 velocity = platform.LocalVelocity() * (1.0f - m_SpringDamping);
    velocity += (m_TargetPosition - platform.LocalPosition()) * m_SpringStiffness / m_Mass;
    platform.SetLocalVelocity(velocity);
    platform.ApplyVelocity();
}

void TrashDriver::ApplyStretch() {
    Core::Stretchable* stretchable = GetStretchable();
    if (!stretchable)
        return;
    Engine::Vector2 lag = GetMoveable()->LocalPosition() - m_TargetPosition;
    // Limiting the lag before scaling caps the stretch: response 0.5 and limit 2 cut the lag to 4,
    // which gives 2. The check avoids dividing by a zero response.
    if (m_StretchResponse != 0.0f)
        lag = Engine::Math::ClampMagnitude(lag, m_StretchLimit / m_StretchResponse);
    stretchable->SetStretchDistance(lag.y * m_StretchResponse);
}

void TrashDriver::ApplyTeeter() {
    Core::Moveable* platform = GetMoveable();
    Sockets::Socket* socket = GetSocket();
    // The stack sways one way or the other by its size, faster while the platform moves up or down.
    float side = socket && socket->NestedChildCount() % 2 == 1 ? -1.0f : 1.0f;
    // Response 0.5 at speed 4 gives a shake of -2 for a count of 3, and +2 for a count of 2 or
    // without a socket.
    float shake = side * m_TeeterResponse * std::abs(platform->Velocity().y);
    Core::Moveable::TriggerAccelerationEvent(platform, {shake, 0.0f});
}

void TrashDriver::Swallow() {
    Pieces::IPiece* piece = m_Trashable.Get();
    Sockets::Socket* top = piece->GetSocket();
    Sockets::ISocketable* stacked = top ? top->GetFirstContent() : nullptr;
    // The stacked item comes off before the piece is stashed, so that it can stay behind. It is
    // held by reference because it is tested again after the stash.
    Engine::Ref<Sockets::ISocketable> follower(stacked);
    if (stacked)
        top->Detach(stacked);
    Pieces::PieceManager* manager = Pieces::PieceManager::Instance();
    if (!manager || !manager->StashPiece(piece)) {
        // Nothing takes the piece back: it stays on the platform, with its stack, and the swallow ends rather than
        // repeating every frame.
        if (follower && top)
            top->Attach(follower.Get());
        // Without a trashable the target is the start position again, so the spring carries the
        // platform and piece back up.
        SetTrashable(nullptr);
        return;
    }
    if (Effects::ParallaxParticles* particles = m_Particles.Get())
        particles->Play();
    Audio::AudioUtil::PlayAudio(m_Audio.Get());
    if (!follower)
        return;
    Sockets::Socket* socket = GetSocket();
    if (!m_Snapper)
        m_Snapper = Sockets::SocketSnapper::FindInstance(socket);
    Sockets::SocketSnapper* snapper = m_Snapper.Get();
    Core::AlignableAnchor* anchor =
        snapper ? Core::AlignableUtil::GetAnchor(follower.Get(), snapper->AnchorType()) : nullptr;
    Core::Moveable* platform = GetMoveable();
    // Brings the platform to the height of the follower's anchor before attaching, so that the
    // follower is met where it is instead of jumping down to the sunken platform. The horizontal
    // position is kept.
    if (anchor)
        platform->SetPosition({platform->Position().x, anchor->Position().y});
    // Must come before the clock is set below, since OnAttach resets it to zero through
    // SetTrashable and the follower would wait out the delay again.
    socket->Attach(follower.Get());
    // A trashable follower starts its rise at once.
    m_TimeSinceTrashed = m_Delay;
}

}  // namespace KavoPlayset::Spots::Trash
