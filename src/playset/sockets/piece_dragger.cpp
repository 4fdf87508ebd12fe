/*
 * Moves held pieces after the finger, once a frame while the component is enabled. UpdateDriver
 * fetches the limits once, and UpdatePiece then drags each piece and hands it to the floorer.
 * Within the drag, one velocity is calculated, corrected for the limits and the floor, and applied
 * in a single step. Confiner, dragger and floorer must be set and a socket found before any piece
 * moves.
 */
#include "playset/sockets/piece_dragger.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/cached_lookup.h"
#include "playset/flooring/floor_segment.h"
#include "playset/flooring/floorer.h"
#include "playset/motion/dragger.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/panning/confiner.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_manager.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(PieceDragger, "KavoPlayset.Sockets.PieceDragger");

namespace {

std::string NameOf(const Engine::Component* component) {
    return component ? component->GetNode().Name() : std::string();
}

}  // namespace

void PieceDragger::Describe(Engine::Schema<PieceDragger>& schema) {
    schema.Field("Confiner", &PieceDragger::m_Confiner);
    schema.Field("Dragger", &PieceDragger::m_Dragger);
    schema.Field("Floorer", &PieceDragger::m_Floorer);
    schema.Field("Socket", &PieceDragger::m_Socket);
}

void PieceDragger::OnEnable() {
    SocketManagerMembership::Join(*this);
}

void PieceDragger::OnDisable() {
    SocketManagerMembership::Leave(*this);
}

Socket* PieceDragger::GetSocket() {
    return CachedInParent(m_Socket, GetNode());
}

void PieceDragger::Set(Panning::Confiner* confiner, Core::Dragger* dragger, Flooring::Floorer* floorer) {
    m_Confiner = confiner;
    m_Dragger = dragger;
    m_Floorer = floorer;
}

void PieceDragger::UpdateDriver() {
    Socket* socket = GetSocket();
    if (!m_Confiner || !m_Dragger || !m_Floorer || !socket) {
        // Prints the node names in the order confiner, dragger, floorer, socket. A missing one
        // prints as an empty string, so the gap tells which it is. The line repeats every frame
        // until all four are there.
        Engine::Log::Info("{0} {1} {2} {3}", NameOf(m_Confiner.Get()), NameOf(m_Dragger.Get()), NameOf(m_Floorer.Get()),
                          NameOf(socket));
        return;
    }
    Engine::Vector2 boundary = m_Confiner->CalculateBoundary(0.0f);
    for (ISocketable* piece : socket->GetContents())
        UpdatePiece(piece, boundary);
}

void PieceDragger::UpdatePiece(ISocketable* piece, Engine::Vector2 boundary) {
    DragPiece(piece, boundary);
    // Comes after the drag so that landing is judged at the position the piece has just moved to.
    FloorPiece(piece);
}

void PieceDragger::DragPiece(ISocketable* piece, Engine::Vector2 boundary) {
    Core::Moveable* body = piece->GetMoveable();
    const auto* draggable = Core::AsCapability<Core::IDraggable>(piece);
    // A piece without a moveable is not dragged, but UpdatePiece still passes it to the floorer.
    if (!body)
        return;
    Engine::Vector2 velocity = Core::Dragger::CalculateDragVelocity(draggable, m_Dragger->Stiffness());
    // The boundary force keeps the next x within the world's limits.
    float next = body->Position().x + velocity.x;
    // Here boundary.x is the lower limit and boundary.y the upper. With limits -10 and 10, a next
    // x of 12 adds -2 and one of -11 adds 1, which ends the step right on the limit; in between,
    // both terms are 0.
    velocity.x += std::max(0.0f, boundary.x - next) + std::min(boundary.y - next, 0.0f);
    // The floor force takes away the part of the motion that goes into the floor.
    if (Flooring::FloorSegment* floor = Flooring::FloorableUtil::GetFloorSegment(piece)) {
        Engine::Vector2 normal = floor->GetFloorAt(body->Position().x).Normal;
        float into = glm::dot(velocity, normal);
        // Only motion against the normal is removed, so a piece can still be lifted off or slid
        // along. With normal (0, 1), a velocity of (1, -2) gives -2 here and becomes (1, 0). The
        // sum relies on a normal of length 1.
        if (into < 0.0f)
            velocity -= into * normal;
    }
    body->SetVelocity(velocity);
    body->ApplyVelocity();
    // Decayed after the step, so the change can show only in a later frame's drag.
    m_Dragger->DecayGrabOffset(draggable);
}

void PieceDragger::FloorPiece(ISocketable* piece) {
    m_Floorer->ApplyFloorer(Core::AsCapability<Flooring::IFloorable>(piece));
}

}  // namespace KavoPlayset::Sockets
