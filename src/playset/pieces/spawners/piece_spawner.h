#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/pieces/spots/spot_manager.h"
#include "playset/rigs/effects/parallax_particles.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Sockets {
class SocketScaleSpring;
class SocketSnapper;
}  // namespace KavoPlayset::Sockets

namespace KavoPlayset::Pieces {

class IPiece;
class PieceSKUList;

/// Hands out pieces of the kinds of one list, from the inventory.
class ListPieceSpawner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ListPieceSpawner>& schema);

    IPiece* SpawnNextPiece();
    IPiece* SpawnRandomPiece();
    /// The first kind, from the given one on in list order, of which the inventory still has a piece; at most
    /// Count kinds are tried.
    IPiece* FindValidPiece(PieceSKUList& list, const std::optional<std::string>& sku);

    PieceSKUList* SKUList() const { return m_SKUList.Get(); }
    void SetSKUList(PieceSKUList* list) { m_SKUList = list; }

private:
    PieceSKUList* ListOrWarn();

    Engine::Ref<PieceSKUList> m_SKUList;
};

/// Chooses between a regular and a special list: every few regular pieces the special list is tried first.
class PieceSpawnerLists final : public Engine::Component {
public:
    enum class Modes { Cycle = 0, Random = 1 };

    static void Describe(Engine::Schema<PieceSpawnerLists>& schema);

    IPiece* Spawn();
    void UpdateSpawnCount(bool didSpawnSpecial);
    void ResetSpawnCount() { m_SpawnsUntilSpecial = m_SpecialRarity; }
    /// The special then the regular spawner when a special piece is due, else the regular one alone.
    std::vector<ListPieceSpawner*> GetSpawnerList() const;

    int SpawnsUntilSpecial() const { return m_SpawnsUntilSpecial; }
    void SetSpawnsUntilSpecial(int count) { m_SpawnsUntilSpecial = count; }
    void SetSpawners(ListPieceSpawner* regular, ListPieceSpawner* special, int rarity);
    Modes Mode = Modes::Cycle;

private:
    void OnWake() override;

    Engine::Ref<ListPieceSpawner> m_RegularSpawner;
    Engine::Ref<ListPieceSpawner> m_SpecialSpawner;
    int m_SpecialRarity = 0;  // 1..100 regular pieces between two special ones
    int m_SpawnsUntilSpecial = 0;
};

/// A dispenser slot: once its socket has stood empty for the spawn delay, the next piece grows in there.
class PieceSpawner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PieceSpawner>& schema);

    void UpdateSpawner();
    void UpdateScale();
    void UpdateSpawn();
    void AttachPiece(IPiece* piece);
    void ResetSpawnTimer() { m_TimeSinceSpawn = 0.0f; }
    /// One fixed step a frame, whatever the frame's length.
    void UpdateSpawnTimer();
    void ResetScale();

    float TimeSinceSpawn() const { return m_TimeSinceSpawn; }
    void SetTimeSinceSpawn(float seconds) { m_TimeSinceSpawn = seconds; }
    float SpawnDelay() const { return m_SpawnDelay; }
    void SetSpawnDelay(float seconds) { m_SpawnDelay = seconds; }
    Effects::ParallaxParticles* Particles() const { return m_Particles.Get(); }
    void SetParticles(Effects::ParallaxParticles* particles) { m_Particles = particles; }
    void SetAudio(Engine::Node* audio, float rolloffDistance, Engine::Vector2 rolloffOrigin);

    Sockets::Socket* GetSocket();
    Sockets::SocketSnapper* Snapper();
    PieceSpawnerLists* Spawner();
    Sockets::SocketScaleSpring* Spring();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAttach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnDetach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void PlaySound();

    float m_SpawnDelay = 0.0f;  // seconds, 0..10
    Engine::Ref<Effects::ParallaxParticles> m_Particles;
    Engine::Ref<Engine::Node> m_Audio;
    float m_AudioRolloffDistance = 5.0f;  // units of x heard at full volume
    Engine::Vector2 m_AudioRolloffOrigin{0.0f};
    float m_TimeSinceSpawn = 0.0f;  // seconds the socket has stood empty

    Engine::Ref<Sockets::Socket> m_Socket;
    Engine::Ref<Sockets::SocketSnapper> m_Snapper;
    Engine::Ref<PieceSpawnerLists> m_Spawner;
    Engine::Ref<Sockets::SocketScaleSpring> m_Spring;
    Sockets::SocketSubscription m_AttachSubscription;
    Sockets::SocketSubscription m_DetachSubscription;
};

/// Runs the dispensers below it once a frame, in the spots' step.
class PieceSpawnerDriver final : public Engine::Component, public Spots::ISpotDriver {
public:
    static void Describe(Engine::Schema<PieceSpawnerDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;
    const std::vector<Engine::Ref<PieceSpawner>>& PieceSpawners();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Engine::Ref<PieceSpawner>> m_PieceSpawners;
    bool m_PieceSpawnersFound = false;
};

}  // namespace KavoPlayset::Pieces
