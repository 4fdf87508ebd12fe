/*
 * Takes pieces out of a socket in answer to a finger: on grabbing, on pulling far enough, or on
 * letting go. The base class listens to the socket; when a piece arrives, the subclass's OnAttach
 * puts callbacks on its grabbable, and when the piece leaves, OnDetach removes them through the
 * connections kept in m_PieceActions. The grab and pluck variants may need several frames to
 * decide, so they run routines that check again each frame whether the socket, piece and touch
 * still hold.
 */
#include "playset/sockets/detach_behaviour.h"

#include <algorithm>
#include <cmath>

#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/sockets/socket_manager.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(DetachOnGrab, "KavoPlayset.Sockets.DetachOnGrab");
ENGINE_REGISTER(DetachOnPluck, "KavoPlayset.Sockets.DetachOnPluck");
ENGINE_REGISTER(DetachOnRelease, "KavoPlayset.Sockets.DetachOnRelease");

// A grab stays a tap while the finger is this close to where it took hold, in world units.
constexpr float TAP_DISTANCE = 0.1f;

// The shared watch

Socket* DetachBehaviour::GetSocket() {
    return CachedInParent(m_Socket, GetNode());
}

void DetachBehaviour::Detach(Socket& socket, ISocketable* piece) {
    DetacherUtil::Detach(socket, piece);
}

void DetachBehaviour::OnEnable() {
    // The socket is looked up at this moment. SetSocket on an enabled behaviour changes what
    // GetSocket returns but does not move these two subscriptions.
    m_AttachSubscription.Subscribe(GetSocket(), &Socket::OnDidAttach, this, &DetachBehaviour::OnAttach);
    m_DetachSubscription.Subscribe(GetSocket(), &Socket::OnDidDetach, this, &DetachBehaviour::OnDetach);
}

void DetachBehaviour::OnDisable() {
    // Callbacks already on pieces stay there until those pieces leave.
    m_AttachSubscription.Unsubscribe();
    m_DetachSubscription.Unsubscribe();
}

// Finds or creates the entry of a grabbable, first dropping entries whose grabbable is gone. The
// returned reference holds only until the next call, since erasing or adding can move the entries.
DetachBehaviour::PieceActions& DetachBehaviour::ActionsFor(Core::Grabbable& grabbable) {
    std::erase_if(m_PieceActions, [](const PieceActions& actions) { return !actions.Grabbable; });
    for (PieceActions& actions : m_PieceActions)
        if (actions.Grabbable.Get() == &grabbable)
            return actions;
    m_PieceActions.push_back({&grabbable, {}, {}});
    return m_PieceActions.back();
}

void DetachBehaviour::AddGrabAction(ISocketable& piece, Action action) {
    // A piece without a grabbable gets no callbacks and no entry. The connection is kept because
    // OnDetach needs it to remove the callback.
    if (Core::Grabbable* grabbable = Core::GrabbableUtil::GetGrabbable(&piece))
        ActionsFor(*grabbable).Grabs.push_back(Core::GrabbableUtil::AddGrabAction(&piece, std::move(action), this));
}

void DetachBehaviour::AddReleaseAction(ISocketable& piece, Action action) {
    if (Core::Grabbable* grabbable = Core::GrabbableUtil::GetGrabbable(&piece))
        ActionsFor(*grabbable)
            .Releases.push_back(Core::GrabbableUtil::AddReleaseAction(&piece, std::move(action), this));
}

void DetachBehaviour::OnDetach(Socket&, ISocketable& piece) {
    Core::Grabbable* grabbable = Core::GrabbableUtil::GetGrabbable(&piece);
    if (!grabbable)
        return;
    // Without this removal, a piece that came back would carry two sets of callbacks and answer
    // one grab twice.
    std::erase_if(m_PieceActions, [&](const PieceActions& actions) {
        if (actions.Grabbable.Get() != grabbable)
            return false;
        for (Engine::Connection connection : actions.Grabs)
            Core::GrabbableUtil::RemoveGrabAction(&piece, connection);
        for (Engine::Connection connection : actions.Releases)
            Core::GrabbableUtil::RemoveReleaseAction(&piece, connection);
        return true;
    });
}

ISocketable* DetachBehaviour::PieceOf(const Core::Grabbable& grabbable) {
    return grabbable.GetNode().GetComponentInParent<ISocketable>(true);
}

Engine::Vector2 DetachBehaviour::Pull(Core::Grabbable& grabbable) {
    // Measured against where the grabbable is now, so this is how far it lags behind the finger; a
    // piece that follows the finger exactly has a pull of 0. A touch at (3, 1), a position of (2,
    // 1) and an offset of (0.6, 0) give (0.4, 0).
    return grabbable.TouchPosition() - grabbable.Position() - grabbable.GrabOffset();
}

// On grab

void DetachOnGrab::Describe(Engine::Schema<DetachOnGrab>& schema) {
    DescribeSocket(schema);
    schema.Field("Mode", &DetachOnGrab::m_Mode);
}

void DetachOnGrab::OnAttach(Socket&, ISocketable& piece) {
    AddGrabAction(piece, [this](Core::Grabbable& grabbable, const TouchPointer& touch) { OnGrab(grabbable, touch); });
}

void DetachOnGrab::OnGrab(Core::Grabbable& grabbable, const TouchPointer& touch) {
    Socket* socket = GetSocket();
    ISocketable* piece = PieceOf(grabbable);
    if (!socket || !piece)
        return;
    // The mode is read at each grab, so SetMode also affects pieces already in the socket.
    if (m_Mode == DetachMode::Immediate)
        Detach(*socket, piece);
    else
        StartRoutine(DetachAfterTapExpires(socket, piece, &grabbable, touch));
}

// Comparing the touch makes a second finger's grab end the tap of the first.
bool DetachOnGrab::IsTap(Core::Grabbable* grabbable, const TouchPointer& touch) {
    if (!grabbable || !touch || grabbable->GetTouch() != touch || !touch->IsTap())
        return false;
    Engine::Vector2 pull = Pull(*grabbable);
    // Squared lengths spare a square root: a pull of (0.06, 0.06) gives 0.0072, below 0.01, and is
    // still a tap, while (0.08, 0.08) gives 0.0128 and is not.
    return glm::dot(pull, pull) < TAP_DISTANCE * TAP_DISTANCE;
}

// The parameters are references that can be tested, not plain pointers, because the socket, piece
// or grabbable may be destroyed between two frames.
Engine::Routine DetachOnGrab::DetachAfterTapExpires(Engine::Ref<Socket> socket, Engine::Ref<ISocketable> piece,
                                                    Engine::Ref<Core::Grabbable> grabbable, TouchPointer touch) {
    while (IsTap(grabbable.Get(), touch))
        co_await Engine::NextFrame();
    // Let go while still a tap: the piece stays.
    if (!Core::GrabbableUtil::IsGrabbed(piece.Get()))
        co_return;
    // Something else may have taken it out meanwhile.
    if (socket && socket->Contains(piece.Get()))
        Detach(*socket, piece.Get());
}

// On pluck

void DetachOnPluck::Describe(Engine::Schema<DetachOnPluck>& schema) {
    DescribeSocket(schema);
    schema.Field("CoordinateSpace", &DetachOnPluck::m_CoordinateSpace);
    schema.Field("IsDirectional", &DetachOnPluck::m_IsDirectional);
    schema.Field("Direction", &DetachOnPluck::m_Direction);
    schema.Field("Distance", &DetachOnPluck::m_Distance);
}

void DetachOnPluck::SetDirection(bool isDirectional, float degrees) {
    m_IsDirectional = isDirectional;
    m_Direction = degrees;
}

void DetachOnPluck::Detach(Socket& socket, ISocketable* piece) {
    // The event comes last, so its listeners find the piece already re-homed. OnDetach here is
    // this class's event, which hides the base method of the same name; the base still subscribes
    // its own method to the socket.
    DetacherUtil::Detach(socket, piece);
    if (piece)
        OnDetach.Raise(socket, *piece);
}

void DetachOnPluck::OnAttach(Socket&, ISocketable& piece) {
    AddGrabAction(piece,
                  [this](Core::Grabbable& grabbable, const TouchPointer& touch) { OnGrabPiece(grabbable, touch); });
    AddReleaseAction(
        piece, [this](Core::Grabbable& grabbable, const TouchPointer& touch) { OnReleasePiece(grabbable, touch); });
}

void DetachOnPluck::OnGrabPiece(Core::Grabbable& grabbable, const TouchPointer& touch) {
    // Without a socket there is nothing to watch, but the event below is raised all the same.
    if (Socket* socket = GetSocket())
        StartRoutine(DetectPluckAsync(socket, PieceOf(grabbable), &grabbable, touch));
    OnGrab.Raise(grabbable, touch);
}

void DetachOnPluck::OnReleasePiece(Core::Grabbable& grabbable, const TouchPointer& touch) {
    // The watch notices the release by itself.
    OnRelease.Raise(grabbable, touch);
}

// With a direction of 90 degrees and no coordinate space the axis is (0, 1), so a pull of (0.3,
// -0.4) counts as (0, -0.4), a length of 0.4; the sideways 0.3 is ignored.
Engine::Vector2 DetachOnPluck::CountedPull(Core::Grabbable& grabbable) const {
    Engine::Vector2 pull = Pull(grabbable);
    if (!m_IsDirectional)
        return pull;
    Engine::Vector2 reference{1.0f, 0.0f};
    if (Engine::Node* space = m_CoordinateSpace.Get()) {
        Engine::Vector3 x = space->Rotation() * Engine::Vector3(1.0f, 0.0f, 0.0f);
        Engine::Vector2 planar{x.x, x.y};
        // Normalizing undoes the shortening when the space is tilted out of the plane. An x axis
        // pointing straight along z leaves nothing to normalize; the zero vector then makes the
        // counted pull 0 instead of NaN, and no pluck happens.
        reference = glm::length(planar) > 0.0f ? glm::normalize(planar) : Engine::Vector2(0.0f);
    }
    float angle = m_Direction * Engine::Math::DEG_TO_RAD;
    Engine::Vector2 axis{reference.x * std::cos(angle) - reference.y * std::sin(angle),
                         reference.x * std::sin(angle) + reference.y * std::cos(angle)};
    // A pull against the direction counts as much as one along it.
    return glm::dot(pull, axis) * axis;
}

Engine::Routine DetachOnPluck::DetectPluckAsync(Engine::Ref<Socket> socket, Engine::Ref<ISocketable> piece,
                                                Engine::Ref<Core::Grabbable> grabbable, TouchPointer touch) {
    // The first measurement comes a frame after the grab, so even a distance of 0 does not detach
    // the piece inside the grab callback.
    co_await Engine::NextFrame();
    // The watch ends by itself when the finger lifts, another touch takes over, the piece leaves
    // by another way, or one of the objects is destroyed.
    while (socket && piece && socket->Contains(piece.Get()) && grabbable && grabbable->GetTouch() == touch) {
        Engine::Vector2 pull = CountedPull(*grabbable);
        // Strictly greater: with a distance of 0 any pull at all detaches, but a finger that has
        // not pulled does not.
        if (glm::dot(pull, pull) > m_Distance * m_Distance) {
            Detach(*socket, piece.Get());
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

// On release

void DetachOnRelease::Describe(Engine::Schema<DetachOnRelease>& schema) {
    DescribeSocket(schema);
}

void DetachOnRelease::OnAttach(Socket&, ISocketable& piece) {
    AddReleaseAction(piece,
                     [this](Core::Grabbable& grabbable, const TouchPointer& touch) { OnRelease(grabbable, touch); });
}

void DetachOnRelease::OnRelease(Core::Grabbable& grabbable, const TouchPointer&) {
    // Runs within the release callback, not frames later, so it does without the Contains check
    // that the routines make.
    if (Socket* socket = GetSocket())
        DetacherUtil::Detach(*socket, PieceOf(grabbable));
}

}  // namespace KavoPlayset::Sockets
