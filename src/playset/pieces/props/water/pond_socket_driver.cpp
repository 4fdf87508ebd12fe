/*
 * Floats pieces on a pond and lets trashable ones sink. Attach and detach events maintain two
 * tables, m_Moveables (socket to float body) and m_SinkingSockets (socket to start time), and
 * UpdateSockets reads both to choose how a float moves. A floating socket springs around its rest
 * height; a sinking one goes down under weight until HandDown passes its piece to
 * m_SubmergedSocket, where it falls on until stashed. TemporarilySocketPiece gives a piece a
 * cloned socket that runs through the same handlers and goes away once empty. Handlers must be
 * subscribed before a piece attaches, or its socket gets no entry.
 */
#include <algorithm>

#include "foundation/depth/layer.h"
#include "platform/core/time.h"
#include "platform/scene/cached_lookup.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/piece.h"
#include "playset/pieces/piece_manager.h"
#include "playset/pieces/props/water/pond_driver.h"
#include "playset/pieces/trashing/trashable.h"
#include "playset/sockets/snapping_force.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_proximity_point.h"
#include "playset/sockets/socket_snapper.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Spots::Water {

ENGINE_REGISTER(PondSocketDriver, "KavoPlayset.Spots.Water.PondSocketDriver");

namespace {

// Gives null for null and for an item that is no piece, so callers need to test only the result.
Pieces::IPiece* AsPiece(Sockets::ISocketable* item) {
    return dynamic_cast<Pieces::IPiece*>(item);
}

/// The first piece stacked directly on a piece, or none.
Pieces::IPiece* StackedOn(Pieces::IPiece* piece) {
    Sockets::Socket* top = piece ? piece->GetSocket() : nullptr;
    return top ? AsPiece(top->GetFirstContent()) : nullptr;
}

// Acts on the proximity point of the piece's own socket, and does nothing if there is none.
// HandDown switches it off, and a successful stash switches it on again.
void SetAimable(Pieces::IPiece& piece, bool aimable) {
    if (auto* point = Sockets::SocketProximityPoint::FindInstance(piece.GetSocket()))
        point->SetEnabled(aimable);
}

// Linear search by socket; a miss is table.end(). The table is taken as mutable, which is why the
// const lookups below cast before calling it, though they change nothing.
template <class Value>
auto FindEntry(std::vector<std::pair<Engine::Ref<Sockets::Socket>, Value>>& table, const Sockets::Socket* socket) {
    return std::find_if(table.begin(), table.end(), [socket](const auto& entry) { return entry.first == socket; });
}

}  // namespace

void PondSocketDriver::Describe(Engine::Schema<PondSocketDriver>& schema) {
    schema.Field("m_Mass", &PondSocketDriver::m_Mass);
    schema.Field("m_Gravity", &PondSocketDriver::m_Gravity);
    schema.Field("m_FloatWeightLimit", &PondSocketDriver::m_FloatWeightLimit);
    schema.Field("m_FloatStiffness", &PondSocketDriver::m_FloatStiffness);
    schema.Field("m_FloatDamping", &PondSocketDriver::m_FloatDamping);
    schema.Field("m_SinkDelay", &PondSocketDriver::m_SinkDelay);
    schema.Field("m_SinkWeightLimit", &PondSocketDriver::m_SinkWeightLimit);
    schema.Field("m_SinkDamping", &PondSocketDriver::m_SinkDamping);
    schema.Field("m_SubmergedSocket", &PondSocketDriver::m_SubmergedSocket);
    schema.Field("m_SubmergedDepth", &PondSocketDriver::m_SubmergedDepth);
    schema.Field("m_ClonablePondSocket", &PondSocketDriver::m_ClonablePondSocket);
}

Sockets::SnappingForce* PondSocketDriver::GetSnappingForce() {
    return Engine::CachedOnNode(m_SnappingForce, GetNode());
}

// Subscriptions

PondSocketDriver::Watch& PondSocketDriver::WatchSocket(Sockets::Socket& socket) {
    auto watch = std::make_unique<Watch>();
    watch->Socket = &socket;
    watch->Attach.Subscribe(&socket, &Sockets::Socket::OnDidAttach, this, &PondSocketDriver::OnAttach);
    watch->Detach.Subscribe(&socket, &Sockets::Socket::OnDidDetach, this, &PondSocketDriver::OnDetach);
    // Taken before the move. The Watch itself is on the heap, so this reference outlives any
    // growth of m_FixedWatches and ends when Unsubscribe clears the list.
    Watch& made = *watch;
    m_FixedWatches.push_back(std::move(watch));
    return made;
}

void PondSocketDriver::OnEnable() {
    // Drops whatever an earlier enable left, so that no socket is watched twice.
    Unsubscribe();
    Sockets::SnappingForce* force = GetSnappingForce();
    if (!force)
        return;
    // Remembered so that Unsubscribe leaves the very force that was joined, whatever
    // GetSnappingForce would return by then.
    m_ListenedForce = force;
    m_ForceConnection = force->OnForceAtSocket.Subscribe(this, &PondSocketDriver::OnForceAtSocket);
    for (const Engine::Ref<Sockets::Socket>& socket : force->Sockets())
        if (socket)
            WatchSocket(*socket.Get());
}

void PondSocketDriver::OnDisable() {
    Unsubscribe();
}

// Covers the fixed sockets only: m_CopyWatches is left alone, so cloned sockets are still watched
// while the driver is disabled. With nothing subscribed it has no effect.
void PondSocketDriver::Unsubscribe() {
    if (Sockets::SnappingForce* force = m_ListenedForce.Get())
        force->OnForceAtSocket.Unsubscribe(m_ForceConnection);
    m_ListenedForce.Reset();
    m_FixedWatches.clear();
}

// Tests

Core::Moveable* PondSocketDriver::FloatOf(const Sockets::Socket* socket) const {
    auto& table = const_cast<PondSocketDriver*>(this)->m_Moveables;
    auto found = FindEntry(table, socket);
    return found != table.end() ? found->second.Get() : nullptr;
}

// Needs both a delay that has fully passed and a float below its rest height. With a delay of 2
// and a start time of 10, the answer is still false at 12; at 12.5 it is true if the float's local
// y is negative.
bool PondSocketDriver::IsSinking(const Sockets::Socket* socket) const {
    auto& table = const_cast<PondSocketDriver*>(this)->m_SinkingSockets;
    auto found = FindEntry(table, socket);
    if (found == table.end() || Engine::Time::FixedTime() - found->second <= m_SinkDelay)
        return false;
    Core::Moveable* body = FloatOf(socket);
    return body && body->LocalPosition().y < 0.0f;
}

// Prefers the height of the piece's own socket, then that of its body, and falls back to 0 when
// there is neither.
float PondSocketDriver::SocketY(Pieces::IPiece* piece) const {
    Sockets::Socket* top = piece ? piece->GetSocket() : nullptr;
    return top ? top->Position().y : piece && piece->GetMoveable() ? piece->GetMoveable()->Position().y : 0.0f;
}

bool PondSocketDriver::IsSubmerged(Pieces::IPiece* piece) const {
    Sockets::Socket* submerged = m_SubmergedSocket.Get();
    return piece && submerged && SocketY(piece) <= submerged->Position().y;
}

// With the submerged socket at y -1 and a depth of 2, a piece is sunk at -3 or lower.
bool PondSocketDriver::IsSunk(Pieces::IPiece* piece) const {
    Sockets::Socket* submerged = m_SubmergedSocket.Get();
    return piece && submerged && SocketY(piece) <= submerged->Position().y - m_SubmergedDepth;
}

// The frame

void PondSocketDriver::UpdateSockets() {
    // Copies: stashing, handing down and re-attaching during the walk change both lists.
    std::vector<Sockets::ISocketable*> submerged;
    if (Sockets::Socket* socket = m_SubmergedSocket.Get())
        submerged = socket->GetContents();
    std::vector<Engine::Ref<Sockets::ISocketable>> pieces(submerged.begin(), submerged.end());
    // Both lists are taken before anything moves, so a piece handed down in this update gets its
    // first submerged step in the next one.
    auto inUse = m_Moveables;
    for (const Engine::Ref<Sockets::ISocketable>& item : pieces)
        if (Pieces::IPiece* piece = AsPiece(item.Get()))
            SinkSubmergedPiece(*piece);
    for (const auto& [socket, body] : inUse) {
        // Either reference may have emptied since the entry was made, also through an earlier step
        // of this walk.
        if (!socket || !body)
            continue;
        if (IsSinking(socket.Get()))
            UpdateSinking(*socket.Get(), *body.Get());
        else
            UpdateFloating(*body.Get(), socket->NestedChildMass());
    }
}

// Runs for a piece that has left its float: the piece's own body now carries the velocity, and
// there is no spring to hold it up.
void PondSocketDriver::SinkSubmergedPiece(Pieces::IPiece& piece) {
    Core::Moveable* body = piece.GetMoveable();
    if (!body)
        return;
    body->SetVelocity(body->Velocity() * (1.0f - m_SinkDamping));
    ApplyWeight(*body, piece.Mass(), m_SinkWeightLimit);
    body->ApplyVelocity();
    if (!IsSunk(&piece))
        return;
    Pieces::PieceManager* manager = Pieces::PieceManager::Instance();
    // While stashing fails, the piece stays unaimable and keeps falling, and the stash is tried
    // again on the next update that finds it in the submerged socket.
    if (manager && manager->StashPiece(&piece))
        SetAimable(piece, true);
}

// Like floating but without the spring, so nothing pulls the float back up. The weight is that of
// the whole stack, while the hand-down test looks only at the first piece.
void PondSocketDriver::UpdateSinking(Sockets::Socket& socket, Core::Moveable& body) {
    body.SetVelocity(body.Velocity() * (1.0f - m_SinkDamping));
    ApplyWeight(body, socket.NestedChildMass(), m_SinkWeightLimit);
    body.ApplyVelocity();
    Pieces::IPiece* first = AsPiece(socket.GetFirstContent());
    if (first && IsSubmerged(first))
        HandDown(socket, *first);
}

// The spring pulls towards local zero, so a loaded float settles where it balances the weight:
// with gravity 1, mass 2, stiffness 4 and no limit it rests at -0.5. That dip below zero is what
// IsSinking looks for.
void PondSocketDriver::UpdateFloating(Core::Moveable& body, float mass) {
    body.SetVelocity(body.Velocity() * (1.0f - m_FloatDamping));
    ApplyWeight(body, mass, m_FloatWeightLimit);
    Push(body, -m_FloatStiffness * body.LocalPosition());
    body.ApplyVelocity();
}

// The limit caps the downward pull: gravity 10 and mass 3 give -30, which a limit of 20 turns into
// -20. A limit of zero or less means no cap.
void PondSocketDriver::ApplyWeight(Core::Moveable& body, float mass, float limit) {
    Engine::Vector2 weight{0.0f, -m_Gravity * mass};
    if (limit > 0.0f)
        weight.y = std::max(weight.y, -limit);
    Push(body, weight);
}

// The force is added whole at each call, with no time step, so the motion depends on how often
// updates run. m_Mass is shared by floats and submerged pieces; a piece's own mass counts only
// through ApplyWeight.
void PondSocketDriver::Push(Core::Moveable& body, Engine::Vector2 force) {
    // Only up and down: a float drifts sideways by nothing but what else moves it.
    body.SetVelocity(body.Velocity() + Engine::Vector2{0.0f, force.y / m_Mass});
}

// Moves the lowest piece to the submerged socket and lets the piece stacked on it take over the
// float. Without a submerged socket nothing changes.
void PondSocketDriver::HandDown(Sockets::Socket& socket, Pieces::IPiece& piece) {
    Sockets::Socket* submerged = m_SubmergedSocket.Get();
    if (!submerged)
        return;
    SetAimable(piece, false);
    Core::Moveable* body = FloatOf(&socket);
    // Held from here on because OnDetach may drop the socket from m_Moveables, after which FloatOf
    // would find nothing.
    Engine::Ref<Core::Moveable> keptBody(body);
    // The piece goes on at the float's speed. This comes before the attach, since OnDetach can
    // reset the float's velocity to zero.
    if (Core::Moveable* moveable = piece.GetMoveable(); moveable && body)
        moveable->SetVelocity(body->Velocity());
    // Looked up while the stack is still as it was, before the attach below changes which socket
    // holds the piece.
    Engine::Ref<Sockets::ISocketable> next(StackedOn(&piece));
    submerged->Attach(&piece);
    Pieces::IPiece* stacked = AsPiece(next.Get());
    if (!stacked)
        return;
    Sockets::SocketSnapper* snapper = Sockets::SocketSnapper::FindInstance(&socket);
    Core::AlignableAnchor* anchor = snapper ? Core::AlignableUtil::GetAnchor(stacked, snapper->AnchorType()) : nullptr;
    // Brings the float to the height of the next piece's anchor before attaching, so that the
    // float meets the piece where it already is. The float's x is kept.
    if (anchor && keptBody)
        keptBody->SetPosition({keptBody->Position().x, anchor->Position().y});
    socket.Attach(stacked);
}

// Socket events

void PondSocketDriver::Use(Sockets::Socket& socket, Core::Moveable& body) {
    if (FindEntry(m_Moveables, &socket) == m_Moveables.end())
        m_Moveables.emplace_back(Engine::Ref<Sockets::Socket>(&socket), Engine::Ref<Core::Moveable>(&body));
}

// Entries whose socket no longer exists are swept out along with the given one.
void PondSocketDriver::StopUsing(const Sockets::Socket& socket) {
    std::erase_if(m_Moveables, [&socket](const auto& entry) { return !entry.first || entry.first == &socket; });
}

void PondSocketDriver::StopSinking(const Sockets::Socket& socket) {
    std::erase_if(m_SinkingSockets, [&socket](const auto& entry) { return !entry.first || entry.first == &socket; });
}

// Puts the float back at local height zero and stops it, keeping its x. A socket without an entry
// in m_Moveables is left as it is.
void PondSocketDriver::ResetFloat(const Sockets::Socket& socket) {
    Core::Moveable* body = FloatOf(&socket);
    if (!body)
        return;
    body->SetLocalPosition({body->LocalPosition().x, 0.0f});
    body->SetLocalVelocity({0.0f, 0.0f});
}

void PondSocketDriver::OnAttach(Sockets::Socket& socket, Sockets::ISocketable& piece) {
    // The float is the Moveable on the socket's own node. A socket without one gets no entry and
    // is never moved by UpdateSockets.
    if (!FloatOf(&socket))
        if (auto* body = socket.GetNode().GetComponent<Core::Moveable>())
            Use(socket, *body);
    // Anything that is not trashable cancels the countdown, so the float springs back up under it.
    if (!Trashing::TrashableUtil::IsTrashable(&piece)) {
        StopSinking(socket);
        return;
    }
    // A stack of trashables keeps the first one's time, so the next sinks as soon as its float dips.
    if (FindEntry(m_SinkingSockets, &socket) == m_SinkingSockets.end())
        m_SinkingSockets.emplace_back(Engine::Ref<Sockets::Socket>(&socket), Engine::Time::FixedTime());
}

// A sinking socket whose piece has reached the submerged height is taken as a hand-down and keeps
// its float if another piece is stacked there. Otherwise the float returns to rest and the socket
// leaves m_Moveables.
void PondSocketDriver::OnDetach(Sockets::Socket& socket, Sockets::ISocketable& item) {
    Pieces::IPiece* piece = AsPiece(&item);
    if (IsSinking(&socket) && IsSubmerged(piece)) {
        // Handed down: the piece on it, if any, is about to take the float.
        Pieces::IPiece* next = StackedOn(piece);
        if (!Trashing::TrashableUtil::IsTrashable(next))
            StopSinking(socket);
        if (!next) {
            ResetFloat(socket);
            StopUsing(socket);
        }
        return;
    }
    // ResetFloat finds the body through m_Moveables, so it has to run before StopUsing removes the
    // entry.
    ResetFloat(socket);
    StopUsing(socket);
    StopSinking(socket);
}

// Only changes the velocity of a float in use; the body moves at its next ApplyVelocity. Forces at
// a socket without an entry are dropped.
void PondSocketDriver::OnForceAtSocket(Engine::Vector2 force, Sockets::Socket& socket) {
    if (Core::Moveable* body = FloatOf(&socket))
        Push(*body, force);
}

// Catching

Engine::Node& PondSocketDriver::CloneEmpty(const Engine::Node& original) {
    // Copied out of sight, so that nothing copied wakes: the pieces that the original floats would come along
    // as copies that no socket holds, and they are left behind with the holder.
    Engine::Node& holder = Engine::Node::Create("PondSocketCopyHolder");
    holder.SetActive(false);
    Engine::Node& copy = Engine::Node::Clone(original, &holder);
    // The search starts afresh after each move, because a stray takes everything below it along
    // and the list just read no longer holds. It ends when the copy's own node is the only one
    // that may still carry a Socketable.
    while (true) {
        Engine::Node* stray = nullptr;
        for (Sockets::Socketable* piece : copy.GetComponentsInChildren<Sockets::Socketable>(true))
            if (&piece->GetNode() != &copy) {
                stray = &piece->GetNode();
                break;
            }
        if (!stray)
            break;
        stray->SetParent(&holder, false);
    }
    // The copy must leave the holder first, or it would be destroyed with it.
    copy.SetParent(nullptr, false);
    Engine::Node::Destroy(holder);
    return copy;
}

void PondSocketDriver::TemporarilySocketPiece(Pieces::IPiece* piece) {
    Engine::Node* original = m_ClonablePondSocket.Get();
    Core::Moveable* body = piece ? piece->GetMoveable() : nullptr;
    if (!original || !body)
        return;
    Engine::Node& copy = CloneEmpty(*original);
    // The original may be kept switched off in the scene, so that it is never a pond socket itself.
    copy.SetActive(true);
    auto* socket = copy.GetComponentInChildren<Sockets::Socket>(true);
    if (!socket) {
        Engine::Node::Destroy(copy);
        return;
    }
    // All three subscriptions are in place before the attach at the end, so OnAttach registers the
    // float for this first piece too.
    auto watch = std::make_unique<Watch>();
    watch->Socket = socket;
    watch->Copy = &copy;
    watch->Attach.Subscribe(socket, &Sockets::Socket::OnDidAttach, this, &PondSocketDriver::OnAttach);
    watch->Detach.Subscribe(socket, &Sockets::Socket::OnDidDetach, this, &PondSocketDriver::OnDetach);
    watch->Removal.Subscribe(socket, &Sockets::Socket::OnDidDetach, this, &PondSocketDriver::OnCopyDetach);
    m_CopyWatches.push_back(std::move(watch));
    // Under the piece across the pond, but at the driver's own height.
    copy.SetPosition({body->Position().x, GetNode().Position().y, 0.0f});
    auto* layer = copy.GetComponent<KavoUtils::Depth::Layer>();
    auto* driverLayer = GetNode().GetComponent<KavoUtils::Depth::Layer>();
    if (layer && driverLayer)
        driverLayer->Add(*layer);
    else
        copy.SetParent(&GetNode());
    socket->Attach(piece);
}

// Schedules the removal of an emptied copy. IsSubmerged is tested beside IsSinking because
// OnDetach may already have ended the sinking when the next piece is not trashable.
void PondSocketDriver::OnCopyDetach(Sockets::Socket& socket, Sockets::ISocketable& item) {
    Pieces::IPiece* piece = AsPiece(&item);
    // A piece handed down with another on it: that one is about to take the socket.
    if ((IsSinking(&socket) || IsSubmerged(piece)) && StackedOn(piece))
        return;
    // Another detach before the routine runs must not start a second removal.
    for (const std::unique_ptr<Watch>& watch : m_CopyWatches)
        if (watch->Socket == &socket)
            watch->Removal.Unsubscribe();
    StartRoutine(RemoveCopyAsync(Engine::Ref<Sockets::Socket>(&socket)));
}

Engine::Routine PondSocketDriver::RemoveCopyAsync(Engine::Ref<Sockets::Socket> socket) {
    // Waiting a frame lets the detach event finish before its socket is destroyed, and gives
    // another piece the chance to take the socket.
    co_await Engine::NextFrame();
    if (!socket)
        co_return;
    auto watch = std::find_if(m_CopyWatches.begin(), m_CopyWatches.end(),
                              [&socket](const std::unique_ptr<Watch>& entry) { return entry->Socket == socket; });
    // A copy is never destroyed while it holds a piece: one that took a piece meanwhile waits for its next empty.
    if (!socket->IsEmpty()) {
        if (watch != m_CopyWatches.end())
            (*watch)->Removal.Subscribe(socket.Get(), &Sockets::Socket::OnDidDetach, this,
                                        &PondSocketDriver::OnCopyDetach);
        co_return;
    }
    StopUsing(*socket.Get());
    StopSinking(*socket.Get());
    if (watch == m_CopyWatches.end())
        co_return;
    // Copied out first, since erasing the watch destroys the field it is read from.
    Engine::Ref<Engine::Node> copy = (*watch)->Copy;
    m_CopyWatches.erase(watch);
    if (copy)
        Engine::Node::Destroy(*copy.Get());
}

}  // namespace KavoPlayset::Spots::Water
