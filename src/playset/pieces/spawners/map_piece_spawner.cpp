/*
 * Swaps a piece set into a slot for the one its SKU maps to. MapPieceSpawner finds the mapping and
 * fetches the new piece; MapPieceSpawnerDriver listens to the slot, decides when to act and
 * carries out the exchange. Attaching a mapped piece arms the driver, plucking disarms it, and an
 * update after the delay makes the swap once the piece is not held. The same update runs the
 * damped spring that settles the slot after a force has kicked it. The driver looks for its
 * snapping force and map spawner on its own node, and takes the force's first socket as the slot.
 */
#include "playset/pieces/spawners/map_piece_spawner.h"

#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "playset/motion/grabbable_util.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/piece.h"
#include "playset/pieces/piece_manager.h"
#include "playset/pieces/sku_lists.h"
#include "playset/pieces/spawners/piece_spawner.h"
#include "playset/rigs/audio/audio_util.h"
#include "playset/rigs/effects/parallax_particles.h"
#include "playset/sockets/detach_behaviour.h"
#include "playset/sockets/snapping_force.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_manager.h"

namespace KavoPlayset::Pieces {

ENGINE_REGISTER(MapPieceSpawner, "KavoPlayset.Pieces.MapPieceSpawner");
ENGINE_REGISTER(MapPieceSpawnerDriver, "KavoPlayset.Pieces.MapPieceSpawnerDriver");

// Where a new piece starts, below the slot's socket, before the socket pulls it in.
constexpr Engine::Vector2 SWAP_OFFSET{0.0f, -1.0f};

// The map spawner

void MapPieceSpawner::Describe(Engine::Schema<MapPieceSpawner>&) {}

PieceSKUMap* MapPieceSpawner::Map() {
    if (!m_Map)
        m_Map = GetNode().GetComponentInChildren<PieceSKUMap>();
    return m_Map.Get();
}

ListPieceSpawner* MapPieceSpawner::Spawner() {
    // Added on demand, not looked up: Spawn asks for it only when a mapping has several outputs.
    if (!m_Spawner)
        m_Spawner = &GetNode().AddComponent<ListPieceSpawner>();
    return m_Spawner.Get();
}

// Looks up without spawning, so the driver can decide at attach time whether to arm. A true result
// does not promise a piece, since Spawn can still return null.
bool MapPieceSpawner::IsMapped(const IPiece* source) {
    PieceSKUMap* map = Map();
    return source && map && map->GetMapping(source->SKU());
}

IPiece* MapPieceSpawner::Spawn(const IPiece* source) {
    PieceSKUMap* map = Map();
    PieceSKUMapping* mapping = source && map ? map->GetMapping(source->SKU()) : nullptr;
    if (!mapping)
        return nullptr;
    if (mapping->HasMultipleOutput()) {
        ListPieceSpawner* spawner = Spawner();
        // One list spawner serves every mapping, so its list has to be set again before each draw.
        spawner->SetSKUList(mapping->OutputList());
        return spawner->SpawnRandomPiece();
    }
    PieceManager* manager = PieceManager::Instance();
    return manager ? manager->GetPiece(mapping->OutputSKU()) : nullptr;
}

// The slot's driver

void MapPieceSpawnerDriver::Describe(Engine::Schema<MapPieceSpawnerDriver>& schema) {
    schema.Field("Mass", &MapPieceSpawnerDriver::m_Mass);
    schema.Field("SpringStiffness", &MapPieceSpawnerDriver::m_SpringStiffness);
    schema.Field("SpringDamping", &MapPieceSpawnerDriver::m_SpringDamping);
    schema.Field("Delay", &MapPieceSpawnerDriver::m_Delay);
    schema.Field("Particles", &MapPieceSpawnerDriver::m_Particles);
    schema.Field("InputAudio", &MapPieceSpawnerDriver::m_InputAudio);
    schema.Field("OutputAudio", &MapPieceSpawnerDriver::m_OutputAudio);
}

// Damping is the share of velocity lost per update: 0 keeps all of it, 1 removes it. Mass divides
// both the kick in OnForceAt and the pull of the spring, so it must not be zero.
void MapPieceSpawnerDriver::SetSpring(float mass, float stiffness, float damping) {
    m_Mass = mass;
    m_SpringStiffness = stiffness;
    m_SpringDamping = damping;
}

void MapPieceSpawnerDriver::SetAudio(Engine::Node* input, Engine::Node* output) {
    m_InputAudio = input;
    m_OutputAudio = output;
}

Sockets::SnappingForce* MapPieceSpawnerDriver::GetSnappingForce() {
    if (!m_SnappingForce)
        m_SnappingForce = GetNode().GetComponent<Sockets::SnappingForce>();
    return m_SnappingForce.Get();
}

Sockets::Socket* MapPieceSpawnerDriver::GetSocket() {
    Sockets::SnappingForce* force = GetSnappingForce();
    // The emptiness check has to come before front(), which needs at least one element.
    if (!force || force->Sockets().empty())
        return nullptr;
    return force->Sockets().front().Get();
}

Sockets::DetachOnPluck* MapPieceSpawnerDriver::Pluck() {
    if (!m_Pluck)
        m_Pluck = GetNode().GetComponentInChildren<Sockets::DetachOnPluck>();
    return m_Pluck.Get();
}

Core::Moveable* MapPieceSpawnerDriver::SocketMoveable() {
    Sockets::Socket* socket = GetSocket();
    if (!m_SocketMoveable && socket)
        m_SocketMoveable = socket->GetNode().GetComponent<Core::Moveable>();
    return m_SocketMoveable.Get();
}

MapPieceSpawner* MapPieceSpawnerDriver::Spawner() {
    if (!m_Spawner)
        m_Spawner = GetNode().GetComponent<MapPieceSpawner>();
    return m_Spawner.Get();
}

float MapPieceSpawnerDriver::TimeSinceAttached() const {
    return Engine::Time::FixedTime() - m_TimeAttached;
}

// OnDisable undoes each of these steps, so a disabled driver hears no attach, force or pluck.
// Neither method touches m_IsArmed, so a swap that was waiting is still waiting after the driver
// is enabled again.
void MapPieceSpawnerDriver::OnEnable() {
    Spots::SpotManager::Join(*this);
    m_AttachSubscription.Subscribe(GetSocket(), &Sockets::Socket::OnDidAttach, this, &MapPieceSpawnerDriver::OnAttach);
    m_ForceSubscription.Subscribe(GetSnappingForce(), &Sockets::SnappingForce::OnForceAt, this,
                                  &MapPieceSpawnerDriver::OnForceAt);
    m_PluckSubscription.Subscribe(Pluck(), &Sockets::DetachOnPluck::OnDetach, this, &MapPieceSpawnerDriver::OnPluck);
}

void MapPieceSpawnerDriver::OnDisable() {
    Spots::SpotManager::Leave(*this);
    m_AttachSubscription.Unsubscribe();
    m_ForceSubscription.Unsubscribe();
    m_PluckSubscription.Unsubscribe();
}

void MapPieceSpawnerDriver::OnStart() {
    // Read once, at start, as the point the spring pulls towards; the slot must already stand in
    // its intended place by then.
    if (Core::Moveable* moveable = SocketMoveable())
        m_SocketRestPoint = moveable->LocalPosition();
}

// The kick adds to the present velocity, so hits in quick succession build up. A vertical force of
// 6 on a mass of 2 adds 3.
void MapPieceSpawnerDriver::OnForceAt(Engine::Vector2 force, Engine::Vector2) {
    // Only the vertical part bounces the slot; its spring brings it back.
    if (Core::Moveable* moveable = SocketMoveable())
        moveable->SetVelocity(moveable->Velocity() + Engine::Vector2(0.0f, force.y) / m_Mass);
}

void MapPieceSpawnerDriver::OnAttach(Sockets::Socket&, Sockets::ISocketable& piece) {
    // A piece that is not an IPiece casts to null, which IsMapped answers with false. While the
    // driver is already armed, a further attach does not play the input sound again.
    if (!m_IsArmed && Spawner() && Spawner()->IsMapped(dynamic_cast<IPiece*>(&piece))) {
        m_IsArmed = true;
        Audio::AudioUtil::PlayAudio(m_InputAudio.Get());
    }
    // Set on every attach, mapped or not, so a new attach during the wait restarts the delay.
    m_TimeAttached = Engine::Time::FixedTime();
}

void MapPieceSpawnerDriver::OnPluck(Sockets::Socket&, Sockets::ISocketable&) {
    m_IsArmed = false;
}

void MapPieceSpawnerDriver::UpdateDriver() {
    // The slot moves first, so a swap in the same update starts from where the spring has left it.
    UpdateSocketMoveable();
    UpdatePieceSwap();
}

void MapPieceSpawnerDriver::UpdateSocketMoveable() {
    Core::Moveable* moveable = SocketMoveable();
    if (!moveable)
        return;
    // Damping comes first, then the pull towards the rest point, then the move with the new
    // velocity. With velocity 5, damping 0.2, stiffness 0.5, mass 1 and the slot 1 above rest, 5
    // becomes 4 and then 3.5. No time step enters the sum, so the spring values count per update
    // and the motion depends on how often this runs.
    Engine::Vector2 velocity = moveable->LocalVelocity() * (1.0f - m_SpringDamping);
    moveable->SetLocalVelocity(velocity);
    velocity += (m_SocketRestPoint - moveable->LocalPosition()) * m_SpringStiffness / m_Mass;
    moveable->SetLocalVelocity(velocity);
    moveable->ApplyVelocity();
}

void MapPieceSpawnerDriver::UpdatePieceSwap() {
    // The comparison is strict, so even with a delay of 0 the fixed time must have moved on since
    // the attach.
    if (!m_IsArmed || !(m_Delay < TimeSinceAttached()))
        return;
    Sockets::Socket* socket = GetSocket();
    IPiece* piece = socket ? dynamic_cast<IPiece*>(socket->GetFirstContent()) : nullptr;
    // A piece the child holds waits for its release.
    if (Core::GrabbableUtil::IsGrabbed(piece))
        return;
    SwapPiece(piece);
    // Cleared after the swap, not before: the new piece is attached to this same slot, and
    // OnAttach does not arm while the flag is still set. Otherwise an output that is itself mapped
    // could start another swap. The flag is also cleared when SwapPiece returned early, so a
    // failed swap is not retried.
    m_IsArmed = false;
}

void MapPieceSpawnerDriver::Rehome(Sockets::ISocketable& piece) {
    // When no socket accepts the piece, or there is no manager, it is left as it is.
    Sockets::SocketManager* manager = Sockets::SocketManager::Instance();
    if (Sockets::Socket* home = manager ? manager->FindAcceptingSocket(&piece) : nullptr)
        home->Attach(&piece);
}

void MapPieceSpawnerDriver::SwapPiece(IPiece* piece) {
    Sockets::Socket* slot = GetSocket();
    PieceManager* manager = PieceManager::Instance();
    if (!piece || !slot || !manager)
        return;
    Sockets::ISocketable* stacked = nullptr;
    Sockets::Socket* top = piece->GetSocket();
    // The piece on top comes off before the old one is stashed, so that it can be carried over to
    // the new one. Only the first content is carried.
    if (top && !top->IsEmpty()) {
        stacked = top->GetFirstContent();
        top->Detach(stacked);
    }
    std::string sku = piece->SKU();
    manager->StashPiece(piece);
    // When the map yields nothing, the manager is asked for the old SKU instead, so the slot gets
    // a piece of the same kind back.
    IPiece* next = Spawner() ? Spawner()->Spawn(piece) : nullptr;
    if (!next)
        next = manager->GetPiece(sku);
    if (!next) {
        // The stacked piece is never left hanging outside every socket: back on the old piece when that is still
        // in the slot, else wherever the scene's acceptors send a piece that was let go of.
        if (stacked && slot->Contains(piece) && top)
            top->Attach(stacked);
        else if (stacked)
            Rehome(*stacked);
        return;
    }
    // Placed before the attach, so the socket pulls it in from there: a slot at (2, 3) gives a
    // start at (2, 2).
    if (Core::Moveable* body = next->GetMoveable())
        body->SetPosition(slot->Position() + SWAP_OFFSET);
    slot->Attach(next);
    if (Effects::ParallaxParticles* particles = m_Particles.Get())
        particles->Play();
    // The stacked piece moves on only after the new one is in the slot; a new piece without a
    // socket of its own cannot carry it, so it is sent elsewhere.
    if (Sockets::Socket* nextTop = next->GetSocket(); nextTop && stacked)
        nextTop->Attach(stacked);
    else if (stacked)
        Rehome(*stacked);
    // Reached only when a piece was placed, which includes the fallback to the old SKU.
    Audio::AudioUtil::PlayAudio(m_OutputAudio.Get());
}

}  // namespace KavoPlayset::Pieces
