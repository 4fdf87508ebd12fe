/*
 * Reacts to pieces entering and leaving sockets. RecoilOnAttach notes where its piece stands
 * before a snap, measures the jump once the snap is done, and hands a share of it to the stack's
 * root through the socket manager's delayed call. RiggedSocket listens to its socket's nested
 * content and to the anchor on that socket's node: content events rescale the arm and body from
 * the piece count, anchor events copy the dock's rotation. Both subscribe in OnEnable and
 * unsubscribe in OnDisable.
 */
#include "playset/pieces/posture/socket_posture.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/stretchable.h"
#include "playset/motion/vector_equality.h"
#include "playset/rigs/rigs/part_interfaces.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_manager.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Pieces {

ENGINE_REGISTER(RecoilOnAttach, "KavoPlayset.Pieces.RecoilOnAttach");
ENGINE_REGISTER(RiggedSocket, "KavoPlayset.Pieces.RiggedSocket");

// Recoil

void RecoilOnAttach::Describe(Engine::Schema<RecoilOnAttach>&) {}

Sockets::Socketable* RecoilOnAttach::Socketable() {
    if (!m_Socketable)
        m_Socketable = GetNode().GetComponentInParent<Sockets::Socketable>();
    return m_Socketable.Get();
}

void RecoilOnAttach::InitPosition(Sockets::Socketable& socketable) {
    if (Core::Moveable* body = socketable.GetMoveable())
        m_Position = body->Position();
}

// The root is looked up when the recoil is applied, so it is that of the stack the piece belongs
// to by then. A snap from x = 3 to x = 1 gives a delta of 2 and a push of 0.4, back towards the
// start.
void RecoilOnAttach::ApplyRecoil(Sockets::Socketable& socketable, Engine::Vector2 delta) {
    Sockets::Socketable* root = socketable.Root();
    Core::Moveable::TriggerAccelerationEvent(root ? root->GetMoveable() : nullptr, RECOIL_SHARE * delta);
}

// Seeds the position so that Position() has a value before the first attach; OnWillAttach
// refreshes it for each snap.
void RecoilOnAttach::OnEnable() {
    Sockets::Socketable* socketable = Socketable();
    if (socketable)
        InitPosition(*socketable);
    m_WillAttach.Subscribe(socketable, &Sockets::Socketable::OnWillAttach, this, &RecoilOnAttach::OnWillAttach);
    m_DidAttach.Subscribe(socketable, &Sockets::Socketable::OnDidAttach, this, &RecoilOnAttach::OnDidAttach);
}

void RecoilOnAttach::OnDisable() {
    m_WillAttach.Unsubscribe();
    m_DidAttach.Unsubscribe();
}

void RecoilOnAttach::OnWillAttach(Sockets::Socket&, Sockets::Socketable& socketable) {
    InitPosition(socketable);
}

// Stored position minus present position is the snap's jump reversed. This relies on OnWillAttach
// having run for the same attach. A body that did not move schedules nothing.
void RecoilOnAttach::OnDidAttach(Sockets::Socket&, Sockets::Socketable& socketable) {
    Core::Moveable* body = socketable.GetMoveable();
    Sockets::SocketManager* manager = Sockets::SocketManager::Instance();
    if (!body || !manager)
        return;
    Engine::Vector2 delta = m_Position - body->Position();
    if (!Core::IsNonZero(delta))
        return;
    // Applied after the next pass of the socket drivers, once the snapped piece has settled.
    Engine::Ref<Sockets::Socketable> piece(&socketable);
    // The piece may be gone by the time the call runs, so the lambda holds a Ref and tests it. The
    // delta is captured by value because the next OnWillAttach overwrites m_Position.
    manager->DelayCall.Subscribe(this, [piece, delta] {
        if (Sockets::Socketable* alive = piece.Get())
            ApplyRecoil(*alive, delta);
    });
}

// Rigged sockets

void RiggedSocket::Describe(Engine::Schema<RiggedSocket>& schema) {
    schema.Field("Socket", &RiggedSocket::m_Socket);
    schema.Field("Rotatable", &RiggedSocket::m_Rotatable);
    schema.Field("Stretchable", &RiggedSocket::m_Stretchable);
}

Sockets::Socket* RiggedSocket::GetSocket() {
    if (!m_Socket)
        m_Socket = GetNode().GetComponentInParent<Sockets::Socket>();
    return m_Socket.Get();
}

// The anchor is sought on the socket's node, not on this component's, so the socket has to be
// resolved first.
Rigs::IAnchor* RiggedSocket::Anchor() {
    Sockets::Socket* socket = GetSocket();
    if (!m_Anchor && socket)
        m_Anchor = socket->GetNode().GetComponent<Rigs::IAnchor>();
    return m_Anchor.Get();
}

// Zero marks a base that has not been read yet. The base must be taken before SetLocalLength
// changes the arm, or later updates would scale an already scaled length. The two mass getters
// follow the same rule.
float RiggedSocket::RotatableLength() {
    if (m_RotatableLength == 0.0f && m_Rotatable)
        m_RotatableLength = m_Rotatable->LocalLength();
    return m_RotatableLength;
}

float RiggedSocket::RotatableMass() {
    if (m_RotatableMass == 0.0f && m_Rotatable)
        m_RotatableMass = m_Rotatable->Mass();
    return m_RotatableMass;
}

float RiggedSocket::StretchableMass() {
    if (m_StretchableMass == 0.0f && m_Stretchable)
        m_StretchableMass = m_Stretchable->Mass();
    return m_StretchableMass;
}

void RiggedSocket::OnEnable() {
    m_AttachSubscription.Subscribe(GetSocket(), &Sockets::Socket::OnDidAttachInChildren, this,
                                   &RiggedSocket::OnContentChange);
    m_DetachSubscription.Subscribe(GetSocket(), &Sockets::Socket::OnDidDetachInChildren, this,
                                   &RiggedSocket::OnContentChange);
    m_AnchorSubscription.Subscribe(
        Anchor(), [](Rigs::IAnchor& anchor) -> Engine::Event<Rigs::IAnchor&>& { return anchor.OnDidApplyAnchor(); },
        this, &RiggedSocket::OnAnchorApplied);
}

void RiggedSocket::OnDisable() {
    m_AttachSubscription.Unsubscribe();
    m_DetachSubscription.Unsubscribe();
    m_AnchorSubscription.Unsubscribe();
}

// An anchor without a dock leaves the socket's rotation as it was.
void RiggedSocket::OnAnchor(Rigs::IAnchor& anchor) {
    Sockets::Socket* socket = GetSocket();
    Rigs::IDock* dock = anchor.Dock();
    if (socket && dock)
        socket->GetNode().SetRotation(dock->Transform().Rotation());
}

// Attach and detach both land here, and the piece itself is ignored. The count is read afresh and
// each value is computed from its base, so repeated events do not add up and a detach shrinks the
// arm again.
void RiggedSocket::OnContentChange(Sockets::Socket&, Sockets::ISocketable&) {
    Sockets::Socket* socket = GetSocket();
    int count = socket ? socket->NestedChildCount() : 0;
    UpdateRotatableLength(count);
    UpdateRotatableMass(count);
    UpdateStretchableMass(count);
}

void RiggedSocket::UpdateRotatableLength(int count) {
    Core::Rotatable* arm = m_Rotatable.Get();
    if (!arm)
        return;
    // 1/0 counts as infinity: an empty socket, like one piece, keeps the base length.
    float cube = static_cast<float>(count) * static_cast<float>(count) * static_cast<float>(count);
    float shrink = count == 0 ? 1.0f : std::clamp(1.0f / cube, 0.0f, 1.0f);
    // Two pieces give 2 - 1/8 = 1.875 times the base, three give about 1.96, so the second piece
    // lengthens the arm most.
    arm->SetLocalLength(RotatableLength() * (2.0f - shrink));
}

// The arm counts as one load itself: empty it keeps its base mass, with three pieces it gets four
// times that.
void RiggedSocket::UpdateRotatableMass(int count) {
    if (Core::Rotatable* arm = m_Rotatable.Get())
        arm->SetMass(RotatableMass() * static_cast<float>(count + 1));
}

void RiggedSocket::UpdateStretchableMass(int count) {
    if (Core::Stretchable* body = m_Stretchable.Get())
        body->SetMass(StretchableMass() * static_cast<float>(count + 1));
}

}  // namespace KavoPlayset::Pieces
