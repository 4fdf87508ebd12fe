/*
 * Refills empty dispenser sockets with new pieces. In each pass the driver has the dispensers
 * below it advance their scale springs and then their empty-socket timers. Once a timer passes its
 * delay, the dispenser asks the lists component above it for a piece; that component picks the
 * special or the regular list spawner, which asks the piece manager for a kind still in supply.
 * The piece is then aligned, attached and grown from scale zero. Attach and detach events set the
 * scale back to full, and a detach also restarts the timer.
 */
#include "playset/pieces/spawners/piece_spawner.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio/audio_player.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "playset/motion/alignable.h"
#include "playset/pieces/piece.h"
#include "playset/pieces/piece_manager.h"
#include "playset/pieces/sku_lists.h"
#include "playset/rigs/audio/audio_util.h"
#include "playset/rigs/effects/parallax_particles.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_scale_spring.h"
#include "playset/sockets/socket_snapper.h"

namespace KavoPlayset::Pieces {

ENGINE_REGISTER(ListPieceSpawner, "KavoPlayset.Pieces.ListPieceSpawner");
ENGINE_REGISTER(PieceSpawnerLists, "KavoPlayset.Pieces.PieceSpawnerLists");
ENGINE_REGISTER(PieceSpawner, "KavoPlayset.Pieces.PieceSpawner");
ENGINE_REGISTER(PieceSpawnerDriver, "KavoPlayset.Pieces.PieceSpawnerDriver");

// Below the socket, so that the piece grows in from under it.
constexpr Engine::Vector2 SPAWN_OFFSET{0.0f, -1.0f};

// List spawners

void ListPieceSpawner::Describe(Engine::Schema<ListPieceSpawner>& schema) {
    schema.Field("SKUList", &ListPieceSpawner::m_SKUList);
}

PieceSKUList* ListPieceSpawner::ListOrWarn() {
    PieceSKUList* list = m_SKUList.Get();
    if (!list)
        Engine::Log::Write(Engine::LogType::Warning, this, "No PieceSKUList provided for PieceSpawner {0}",
                           {GetNode().Name()});
    return list;
}

IPiece* ListPieceSpawner::SpawnNextPiece() {
    PieceSKUList* list = ListOrWarn();
    return list ? FindValidPiece(*list, list->GetNext()) : nullptr;
}

IPiece* ListPieceSpawner::SpawnRandomPiece() {
    PieceSKUList* list = ListOrWarn();
    return list ? FindValidPiece(*list, list->GetRandom()) : nullptr;
}

// Returns nullptr without a piece manager. Otherwise it tries the given kind first, then up to
// Count - 1 more from GetNext. With a Count of 3 that makes three tries in all. An empty kind uses
// up a try, and an empty list ends after the first.
IPiece* ListPieceSpawner::FindValidPiece(PieceSKUList& list, const std::optional<std::string>& sku) {
    PieceManager* manager = PieceManager::Instance();
    if (!manager)
        return nullptr;
    std::optional<std::string> next = sku;
    IPiece* piece = next ? manager->GetPiece(*next) : nullptr;
    // A kind with no supply left gives way to the following ones, each tried once.
    for (int attempts = 1; !piece; ++attempts) {
        if (attempts >= list.Count())
            return nullptr;
        next = list.GetNext();
        piece = next ? manager->GetPiece(*next) : nullptr;
    }
    return piece;
}

// Regular and special lists

void PieceSpawnerLists::Describe(Engine::Schema<PieceSpawnerLists>& schema) {
    schema.Field("Mode", &PieceSpawnerLists::Mode);
    schema.Field("RegularSpawner", &PieceSpawnerLists::m_RegularSpawner);
    schema.Field("SpecialSpawner", &PieceSpawnerLists::m_SpecialSpawner);
    schema.Field("SpecialRarity", &PieceSpawnerLists::m_SpecialRarity);
}

void PieceSpawnerLists::OnWake() {
    ResetSpawnCount();
}

// Leaves the running countdown as it is; a new rarity first counts at the next ResetSpawnCount.
void PieceSpawnerLists::SetSpawners(ListPieceSpawner* regular, ListPieceSpawner* special, int rarity) {
    m_RegularSpawner = regular;
    m_SpecialSpawner = special;
    m_SpecialRarity = rarity;
}

// With a rarity of 3 the countdown goes 3, 2, 1, 0 over three regular pieces, and the special list
// then comes first. A special piece sets it back to 3.
void PieceSpawnerLists::UpdateSpawnCount(bool didSpawnSpecial) {
    if (didSpawnSpecial)
        ResetSpawnCount();
    else
        --m_SpawnsUntilSpecial;
}

std::vector<ListPieceSpawner*> PieceSpawnerLists::GetSpawnerList() const {
    // Tests for zero or less because the countdown goes negative when a special piece is due but
    // its list yields none. The regular list then fills in, and the special one stays first in
    // line until it succeeds.
    if (m_SpawnsUntilSpecial <= 0)
        return {m_SpecialSpawner.Get(), m_RegularSpawner.Get()};
    return {m_RegularSpawner.Get()};
}

IPiece* PieceSpawnerLists::Spawn() {
    for (ListPieceSpawner* spawner : GetSpawnerList()) {
        if (!spawner)
            continue;
        IPiece* piece = Mode == Modes::Random ? spawner->SpawnRandomPiece() : spawner->SpawnNextPiece();
        if (piece) {
            // Counts only a piece that was really handed out; when both lists fail, the countdown
            // stays where it was.
            UpdateSpawnCount(spawner == m_SpecialSpawner.Get());
            return piece;
        }
    }
    return nullptr;
}

// Dispensers

void PieceSpawner::Describe(Engine::Schema<PieceSpawner>& schema) {
    schema.Field("SpawnDelay", &PieceSpawner::m_SpawnDelay);
    schema.Field("Particles", &PieceSpawner::m_Particles);
    schema.Field("Audio", &PieceSpawner::m_Audio);
    schema.Field("AudioRolloffDistance", &PieceSpawner::m_AudioRolloffDistance);
    schema.Field("AudioRolloffOrigin", &PieceSpawner::m_AudioRolloffOrigin);
}

void PieceSpawner::SetAudio(Engine::Node* audio, float rolloffDistance, Engine::Vector2 rolloffOrigin) {
    m_Audio = audio;
    m_AudioRolloffDistance = rolloffDistance;
    m_AudioRolloffOrigin = rolloffOrigin;
}

Sockets::Socket* PieceSpawner::GetSocket() {
    if (!m_Socket)
        m_Socket = GetNode().GetComponentInChildren<Sockets::Socket>();
    return m_Socket.Get();
}

Sockets::SocketSnapper* PieceSpawner::Snapper() {
    // Found by way of the socket, so this stays null as long as GetSocket finds none; a failed
    // search is repeated at the next call.
    if (!m_Snapper)
        m_Snapper = Sockets::SocketSnapper::FindInstance(GetSocket());
    return m_Snapper.Get();
}

PieceSpawnerLists* PieceSpawner::Spawner() {
    if (!m_Spawner)
        m_Spawner = GetNode().GetComponentInParent<PieceSpawnerLists>();
    return m_Spawner.Get();
}

Sockets::SocketScaleSpring* PieceSpawner::Spring() {
    if (!m_Spring)
        m_Spring = GetNode().GetComponent<Sockets::SocketScaleSpring>();
    return m_Spring.Get();
}

void PieceSpawner::OnEnable() {
    m_AttachSubscription.Subscribe(GetSocket(), &Sockets::Socket::OnDidAttach, this, &PieceSpawner::OnAttach);
    m_DetachSubscription.Subscribe(GetSocket(), &Sockets::Socket::OnDidDetach, this, &PieceSpawner::OnDetach);
}

void PieceSpawner::OnDisable() {
    m_AttachSubscription.Unsubscribe();
    m_DetachSubscription.Unsubscribe();
}

// A newly attached piece shows at full size at once, unless AttachPiece follows up by setting the
// scale to zero.
void PieceSpawner::OnAttach(Sockets::Socket&, Sockets::ISocketable&) {
    ResetScale();
}

void PieceSpawner::OnDetach(Sockets::Socket&, Sockets::ISocketable&) {
    ResetScale();
    // The delay runs from the moment the socket is vacated, not from the last spawn.
    ResetSpawnTimer();
}

void PieceSpawner::ResetScale() {
    if (Sockets::SocketScaleSpring* spring = Spring()) {
        spring->SetScale(1.0f);
        spring->Velocity = 0.0f;
    }
}

void PieceSpawner::UpdateScale() {
    if (Sockets::SocketScaleSpring* spring = Spring())
        spring->UpdateSpring();
}

void PieceSpawner::UpdateSpawnTimer() {
    m_TimeSinceSpawn += Engine::Time::FixedDeltaTime();
}

void PieceSpawner::UpdateSpawner() {
    UpdateScale();
    UpdateSpawn();
}

void PieceSpawner::UpdateSpawn() {
    Sockets::Socket* socket = GetSocket();
    if (!socket || !socket->IsEmpty())
        return;
    UpdateSpawnTimer();
    // The delay must be exceeded, not just reached. An occupied socket returns above, so its timer
    // stands still.
    if (m_TimeSinceSpawn <= m_SpawnDelay)
        return;
    PieceSpawnerLists* spawner = Spawner();
    AttachPiece(spawner ? spawner->Spawn() : nullptr);
    // Also runs when no piece was found, so a failed spawn waits out the whole delay again instead
    // of searching the inventory every frame.
    ResetSpawnTimer();
}

// Does nothing without a piece or a socket. The order matters: the piece is placed below the
// socket first, then attached, and only then shrunk for its growth.
void PieceSpawner::AttachPiece(IPiece* piece) {
    Sockets::Socket* socket = GetSocket();
    if (!piece || !socket)
        return;
    Sockets::SocketSnapper* snapper = Snapper();
    if (Core::Alignable* alignable = piece->GetAlignable()) {
        // Without a snapper the anchor is null, and the alignable is still asked to align with the
        // spawn point.
        Core::AlignableAnchor* anchor = snapper ? alignable->GetAnchor(snapper->AnchorType()) : nullptr;
        alignable->AlignAnchorWithPoint(anchor, socket->Position() + SPAWN_OFFSET);
    }
    socket->Attach(piece);
    if (Sockets::SocketScaleSpring* spring = Spring()) {
        // Has to come after Attach: the attach event leads to ResetScale, which would put the
        // scale back to 1 and lose the growth.
        spring->SetScale(0.0f);
        spring->Velocity = 0.0f;
    }
    PlaySound();
    if (Effects::ParallaxParticles* particles = m_Particles.Get())
        particles->Play();
}

void PieceSpawner::PlaySound() {
    KavoAudio::AudioPlayer* player = Audio::AudioUtil::PlayAudio(m_Audio.Get());
    Sockets::Socket* socket = GetSocket();
    if (!player || !socket)
        return;
    // Only the horizontal distance beyond the rolloff distance softens the sound.
    float distance = std::max(0.0f, std::abs(socket->Position().x - m_AudioRolloffOrigin.x) - m_AudioRolloffDistance);
    // A socket at x 8, with the origin at x 0 and a rolloff distance of 5, lies 3 units beyond it,
    // so the volume is divided by 10. Within the rolloff distance the divisor is 1 and the volume
    // is unchanged.
    player->SetVolume(player->Volume() / (distance * distance + 1.0f));
}

// The driver

void PieceSpawnerDriver::Describe(Engine::Schema<PieceSpawnerDriver>&) {}

const std::vector<Engine::Ref<PieceSpawner>>& PieceSpawnerDriver::PieceSpawners() {
    // A separate flag marks the search as done, so that an empty result is not searched for again.
    // Dispensers added below the node later are not picked up.
    if (!m_PieceSpawnersFound) {
        m_PieceSpawnersFound = true;
        for (PieceSpawner* spawner : GetNode().GetComponentsInChildren<PieceSpawner>())
            m_PieceSpawners.emplace_back(spawner);
    }
    return m_PieceSpawners;
}

void PieceSpawnerDriver::OnEnable() {
    Spots::SpotManager::Join(*this);
}

void PieceSpawnerDriver::OnDisable() {
    Spots::SpotManager::Leave(*this);
}

void PieceSpawnerDriver::UpdateDriver() {
    for (const auto& spawner : PieceSpawners()) {
        if (PieceSpawner* alive = spawner.Get()) {
            // The scale goes first, so a piece attached in this pass keeps scale zero until the
            // next pass gives it its first spring step.
            alive->UpdateScale();
            alive->UpdateSpawn();
        }
    }
}

}  // namespace KavoPlayset::Pieces
