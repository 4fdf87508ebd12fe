/*
 * Changes how a creature's legs and tail are held while it stands, sits or is taken off its seat.
 * Three of the components sit on the creature and react to its own socket events, choosing by the
 * anchor type the socket snaps to: feet lock the legs, a bottom seat tilts them and raises the
 * tail. The fourth listens to a socket instead and locks, or also hides, the sitting legs of the
 * piece that attaches. Listening lasts from OnEnable to OnDisable, and the leg parts found below a
 * node are looked up once and kept.
 */
#include "playset/pieces/posture/leg_posture.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "playset/flooring/floorable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/rigs/rigs/motion_reactors.h"
#include "playset/rigs/rigs/part_driver.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_snapper.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Pieces {

ENGINE_REGISTER(LockStandingLegs, "KavoPlayset.Pieces.LockStandingLegs");
ENGINE_REGISTER(TiltSittingLegs, "KavoPlayset.Pieces.TiltSittingLegs");
ENGINE_REGISTER(LockAttachedLegs, "KavoPlayset.Pieces.LockAttachedLegs");
ENGINE_REGISTER(RaiseSittingTail, "KavoPlayset.Pieces.RaiseSittingTail");

namespace {

// The flag is separate from the list so that an empty result is remembered too and the search runs
// once. Parts added below the owner later are not picked up, and a kept part may be gone, which is
// why the callers test each Ref before use.
template <class T>
const std::vector<Engine::Ref<T>>& FindBelow(const Engine::Component& owner, std::vector<Engine::Ref<T>>& cache,
                                             bool& found) {
    if (!found) {
        found = true;
        for (T* item : owner.GetNode().GetComponentsInChildren<T>())
            cache.emplace_back(item);
    }
    return cache;
}

Sockets::ISocketable* PieceAbove(const Engine::Component& owner, Engine::Ref<Sockets::ISocketable>& cache) {
    // Unlike FindBelow, a failed search is not remembered: it is repeated on each call until a
    // piece is found above.
    if (!cache)
        cache = owner.GetNode().GetComponentInParent<Sockets::ISocketable>();
    return cache.Get();
}

template <class T>
T* FindInstanceIn(const Sockets::ISocketable* piece) {
    Sockets::Socketable* socketable = piece ? piece->GetSocketable() : nullptr;
    T* found = socketable ? socketable->GetNode().GetComponentInChildren<T>() : nullptr;
    // The first match below may belong to another piece carried further down the hierarchy.
    // Comparing its Piece with the one asked for rejects it; the result is then null, with no
    // search for a second match.
    return found && found->Piece() == piece ? found : nullptr;
}

bool SnapsBy(const Sockets::Socket& socket, const Engine::TypeInfo* anchor) {
    Sockets::SocketSnapper* snapper = Sockets::SocketSnapper::FindInstance(&socket);
    // The anchor test keeps a type the registry did not find from matching a snapper whose own
    // anchor type is null. The types must be the same one; a derived anchor type does not match.
    return snapper && anchor && snapper->AnchorType() == anchor;
}

// A leg at rest, still.
void SnapToRest(Core::RotationSpring& spring) {
    if (Core::Rotatable* rotatable = spring.GetRotatable()) {
        // Both are needed: with the angle alone, the leg would keep its old angular velocity and
        // turn away from rest again.
        rotatable->SetDegrees(spring.RestAngle());
        rotatable->SetAngularVelocity(0.0f);
    }
}

}  // namespace

// The watch on a piece's socket events

void PieceSocketWatch::Subscribe(const Engine::Object* owner, Sockets::Socketable* socketable, Handler onAttach,
                                 Handler onDetach) {
    // Drops the earlier subscription first, so that a repeated call does not leave handlers behind
    // on the former socketable. A null socketable leaves the watch idle.
    Unsubscribe();
    m_Socketable = socketable;
    if (!socketable)
        return;
    // The handlers are copied into the closures, so the caller's own may go out of scope. They
    // receive the socket alone, as the socketable is the one being watched.
    m_Attach = socketable->OnDidAttach.Subscribe(
        owner, [onAttach](Sockets::Socket& socket, Sockets::Socketable&) { onAttach(socket); });
    m_Detach = socketable->OnDidDetach.Subscribe(
        owner, [onDetach](Sockets::Socket& socket, Sockets::Socketable&) { onDetach(socket); });
}

void PieceSocketWatch::Unsubscribe() {
    // A socketable that no longer exists needs no unsubscribing; the Ref is simply cleared.
    // Calling this twice is harmless for the same reason.
    if (Sockets::Socketable* socketable = m_Socketable.Get()) {
        socketable->OnDidAttach.Unsubscribe(m_Attach);
        socketable->OnDidDetach.Unsubscribe(m_Detach);
    }
    m_Socketable.Reset();
}

bool PieceSocketWatch::SeatsOnFeet(const Sockets::Socket& socket) {
    return SnapsBy(socket, Engine::TypeRegistry::Find<Core::FootAnchor>());
}

bool PieceSocketWatch::SeatsOnBottom(const Sockets::Socket& socket) {
    return SnapsBy(socket, Engine::TypeRegistry::Find<Core::ButtAnchor>());
}

// Standing legs

void LockStandingLegs::Describe(Engine::Schema<LockStandingLegs>&) {}

LockStandingLegs* LockStandingLegs::FindInstance(const Sockets::ISocketable* piece) {
    return FindInstanceIn<LockStandingLegs>(piece);
}

Sockets::ISocketable* LockStandingLegs::Piece() {
    return PieceAbove(*this, m_Piece);
}

Flooring::Floorable* LockStandingLegs::Floorable() {
    return Flooring::FloorableUtil::GetFloorable(Piece());
}

Sockets::Socketable* LockStandingLegs::Socketable() {
    Sockets::ISocketable* piece = Piece();
    return piece ? piece->GetSocketable() : nullptr;
}

const std::vector<Engine::Ref<Rigs::RotatingMotionReactor>>& LockStandingLegs::MotionReactors() {
    return FindBelow(*this, m_MotionReactors, m_MotionReactorsFound);
}

const std::vector<Engine::Ref<Rigs::PartDriver>>& LockStandingLegs::PartDrivers() {
    return FindBelow(*this, m_PartDrivers, m_PartDriversFound);
}

void LockStandingLegs::Lock() {
    for (const auto& reactor : MotionReactors()) {
        Rigs::RotatingMotionReactor* alive = reactor.Get();
        if (!alive)
            continue;
        // The reactor goes off even when it has no spring. Where there is one, the spring stays
        // enabled but its leg is put at the rest angle without velocity.
        alive->SetEnabled(false);
        if (Core::RotationSpring* spring = alive->GetSpring())
            SnapToRest(*spring);
    }
    for (const auto& driver : PartDrivers())
        if (Rigs::PartDriver* alive = driver.Get())
            alive->SetEnabled(false);
}

// Switches everything back on without regard to what was on before the lock, so a reactor or
// driver that had been disabled for another reason comes on as well. The legs' angles are not
// restored.
void LockStandingLegs::Unlock() {
    for (const auto& reactor : MotionReactors())
        if (Rigs::RotatingMotionReactor* alive = reactor.Get())
            alive->SetEnabled(true);
    for (const auto& driver : PartDrivers())
        if (Rigs::PartDriver* alive = driver.Get())
            alive->SetEnabled(true);
}

void LockStandingLegs::OnEnable() {
    m_Watch.Subscribe(
        this, Socketable(),
        [this](Sockets::Socket& socket) {
            // Sockets that snap by another anchor leave the legs as they are.
            if (PieceSocketWatch::SeatsOnFeet(socket))
                Lock();
        },
        [this](Sockets::Socket&) {
            // A piece that leaves its socket while floored keeps its legs locked; OnLeaveFloor
            // unlocks them later.
            if (!Flooring::FloorableUtil::IsFloored(Piece()))
                Unlock();
        });
    m_ApplyFloor.Subscribe(Floorable(), &Flooring::Floorable::OnDidApplyFloor, this, &LockStandingLegs::OnApplyFloor);
    m_LeaveFloor.Subscribe(Floorable(), &Flooring::Floorable::OnDidLeaveFloor, this, &LockStandingLegs::OnLeaveFloor);
}

// Stops listening only; legs that are locked at this moment stay locked.
void LockStandingLegs::OnDisable() {
    m_Watch.Unsubscribe();
    m_ApplyFloor.Unsubscribe();
    m_LeaveFloor.Unsubscribe();
}

void LockStandingLegs::OnApplyFloor(Flooring::Floorable&, const Flooring::FloorPoint&) {
    // The seat and the floor share one lock without counting: locking twice just snaps the legs
    // again, and a single Unlock releases them.
    Lock();
}

void LockStandingLegs::OnLeaveFloor(Flooring::Floorable&, const Flooring::FloorPoint&) {
    Unlock();
}

// Sitting legs

void TiltSittingLegs::Describe(Engine::Schema<TiltSittingLegs>& schema) {
    schema.Field("TiltAngle", &TiltSittingLegs::m_TiltAngle);
}

TiltSittingLegs* TiltSittingLegs::FindInstance(const Sockets::ISocketable* piece) {
    return FindInstanceIn<TiltSittingLegs>(piece);
}

Sockets::ISocketable* TiltSittingLegs::Piece() {
    return PieceAbove(*this, m_Piece);
}

Sockets::Socketable* TiltSittingLegs::Socketable() {
    Sockets::ISocketable* piece = Piece();
    return piece ? piece->GetSocketable() : nullptr;
}

const std::vector<Engine::Ref<Core::RotationSpring>>& TiltSittingLegs::Springs() {
    return FindBelow(*this, m_Springs, m_SpringsFound);
}

const std::vector<Engine::Ref<Rigs::RotatingMotionReactor>>& TiltSittingLegs::MotionReactors() {
    return FindBelow(*this, m_MotionReactors, m_MotionReactorsFound);
}

const std::vector<Engine::Ref<Engine::MeshRenderer>>& TiltSittingLegs::Renderers() {
    return FindBelow(*this, m_Renderers, m_RenderersFound);
}

void TiltSittingLegs::Tilt() {
    Sockets::ISocketable* piece = Piece();
    Core::Moveable* body = piece ? piece->GetMoveable() : nullptr;
    // The body's position is the middle between the legs; a piece without a body falls back to
    // this component's own node.
    float centre = body ? body->Position().x : GetNode().Position().x;
    for (const auto& spring : Springs()) {
        Core::RotationSpring* alive = spring.Get();
        Core::Rotatable* leg = alive ? alive->GetRotatable() : nullptr;
        if (!leg)
            continue;
        // Legs tilt by the side they are on. With a centre of 2 and a tilt of 30, a leg at 1.5
        // rests at -30 and one at 2.5 at +30; a leg exactly at the centre counts as positive.
        float side = leg->Transform().Position().x - centre >= 0.0f ? 1.0f : -1.0f;
        // Only the rest angle moves, and the leg is not snapped to it. The value is assigned, not
        // added, so a second Tilt does not build up.
        alive->SetRestAngle(side * m_TiltAngle);
    }
}

void TiltSittingLegs::Untilt() {
    for (const auto& spring : Springs())
        if (Core::RotationSpring* alive = spring.Get())
            alive->SetRestAngle(0.0f);
}

// Snaps to whatever rest angle holds now: legs tilted beforehand are set at plus or minus the
// tilt, untilted ones at their plain rest. The springs stay enabled, so a rest angle changed
// afterwards is not covered by this snap.
void TiltSittingLegs::Lock() {
    for (const auto& spring : Springs())
        if (Core::RotationSpring* alive = spring.Get())
            SnapToRest(*alive);
    SetReactorsEnabled(false);
}

void TiltSittingLegs::Unlock() {
    SetReactorsEnabled(true);
}

void TiltSittingLegs::SetReactorsEnabled(bool enabled) {
    for (const auto& reactor : MotionReactors())
        if (Rigs::RotatingMotionReactor* alive = reactor.Get())
            alive->SetEnabled(enabled);
}

// Affects drawing only; springs and reactors keep their state, so hiding and locking can be
// combined or used apart.
void TiltSittingLegs::Hide() {
    for (const auto& renderer : Renderers())
        if (Engine::MeshRenderer* alive = renderer.Get())
            alive->SetEnabled(false);
}

void TiltSittingLegs::Show() {
    for (const auto& renderer : Renderers())
        if (Engine::MeshRenderer* alive = renderer.Get())
            alive->SetEnabled(true);
}

void TiltSittingLegs::OnEnable() {
    // Tilting depends on the seat, straightening does not: the detach handler ignores which socket
    // was left, because setting a rest angle of 0 again changes nothing for legs that were not
    // tilted.
    m_Watch.Subscribe(
        this, Socketable(),
        [this](Sockets::Socket& socket) {
            if (PieceSocketWatch::SeatsOnBottom(socket))
                Tilt();
        },
        [this](Sockets::Socket&) { Untilt(); });
}

void TiltSittingLegs::OnDisable() {
    m_Watch.Unsubscribe();
}

// Seats that lock legs

void LockAttachedLegs::Describe(Engine::Schema<LockAttachedLegs>& schema) {
    schema.Field("Socket", &LockAttachedLegs::m_Socket);
    schema.Field("HideLegsToo", &LockAttachedLegs::m_HideLegsToo);
}

Sockets::Socket* LockAttachedLegs::GetSocket() {
    // A socket set through the schema wins; the search through the parents fills in only when none
    // is set.
    if (!m_Socket)
        m_Socket = GetNode().GetComponentInParent<Sockets::Socket>();
    return m_Socket.Get();
}

void LockAttachedLegs::OnEnable() {
    m_AttachSubscription.Subscribe(GetSocket(), &Sockets::Socket::OnDidAttach, this, &LockAttachedLegs::OnAttach);
    m_DetachSubscription.Subscribe(GetSocket(), &Sockets::Socket::OnDidDetach, this, &LockAttachedLegs::OnDetach);
}

void LockAttachedLegs::OnDisable() {
    m_AttachSubscription.Unsubscribe();
    m_DetachSubscription.Unsubscribe();
}

void LockAttachedLegs::OnAttach(Sockets::Socket&, Sockets::ISocketable& piece) {
    TiltSittingLegs* legs = TiltSittingLegs::FindInstance(&piece);
    // Pieces without sitting legs of their own attach unaffected.
    if (!legs)
        return;
    legs->Lock();
    if (m_HideLegsToo)
        legs->Hide();
}

void LockAttachedLegs::OnDetach(Sockets::Socket&, Sockets::ISocketable& piece) {
    if (TiltSittingLegs* legs = TiltSittingLegs::FindInstance(&piece)) {
        legs->Unlock();
        // Shown whether or not m_HideLegsToo is set, so that changing the flag while a piece is
        // seated cannot leave its legs hidden.
        legs->Show();
    }
}

// The tail

void RaiseSittingTail::Describe(Engine::Schema<RaiseSittingTail>& schema) {
    schema.Field("RaiseAngle", &RaiseSittingTail::m_RaiseAngle);
    schema.Field("RangeScale", &RaiseSittingTail::m_RangeScale);
}

// Meant for a lowered tail: Lower subtracts the angle in force at that time. Raised by 30 and
// lowered after a change to 20, the tail would rest 10 degrees off.
void RaiseSittingTail::SetRaise(float degrees, float rangeScale) {
    m_RaiseAngle = degrees;
    m_RangeScale = rangeScale;
}

Sockets::ISocketable* RaiseSittingTail::Piece() {
    return PieceAbove(*this, m_Piece);
}

Core::RotationSpring* RaiseSittingTail::RotationSpring() {
    if (!m_RotationSpring)
        m_RotationSpring = GetNode().GetComponentInChildren<Core::RotationSpring>();
    return m_RotationSpring.Get();
}

void RaiseSittingTail::Raise() {
    Core::RotationSpring* tail = RotationSpring();
    // The flag stops a second seat event from adding the angle twice, since the raise is relative
    // to the current rest angle.
    if (!tail || m_IsRaised)
        return;
    // With a rest angle of 10, a limit of 40, a raise of 30 and a scale of 0.5, the tail rests at
    // 40 with a limit of 20; lowering returns it to 10 and 40.
    tail->SetRestAngle(tail->RestAngle() + m_RaiseAngle);
    // Kept rather than divided back out on lowering: a range scale of 0 (the default) would leave no limit.
    m_LoweredRotationLimit = tail->RotationLimit();
    tail->SetRotationLimit(tail->RotationLimit() * m_RangeScale);
    m_IsRaised = true;
}

void RaiseSittingTail::Lower() {
    Core::RotationSpring* tail = RotationSpring();
    // Every detach ends up here, also from seats that did not raise the tail; the flag makes those
    // calls do nothing.
    if (!tail || !m_IsRaised)
        return;
    tail->SetRestAngle(tail->RestAngle() - m_RaiseAngle);
    if (m_LoweredRotationLimit)
        tail->SetRotationLimit(*m_LoweredRotationLimit);
    else if (m_RangeScale > 0.0f)  // marked raised from outside: undo the scaling as best it can be
        tail->SetRotationLimit(tail->RotationLimit() / m_RangeScale);
    // Cleared so that a tail later marked raised from outside does not get this old limit back.
    m_LoweredRotationLimit.reset();
    m_IsRaised = false;
}

void RaiseSittingTail::OnEnable() {
    Sockets::ISocketable* piece = Piece();
    // Without a piece above, or without its socketable, the watch gets null and the tail stays as
    // it is.
    m_Watch.Subscribe(
        this, piece ? piece->GetSocketable() : nullptr,
        [this](Sockets::Socket& socket) {
            if (PieceSocketWatch::SeatsOnBottom(socket))
                Raise();
        },
        [this](Sockets::Socket&) { Lower(); });
}

void RaiseSittingTail::OnDisable() {
    m_Watch.Unsubscribe();
}

}  // namespace KavoPlayset::Pieces
