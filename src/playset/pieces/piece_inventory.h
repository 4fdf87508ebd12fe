#pragma once

#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Pieces {

class IPiece;

/// The pieces of one SKU that are not in play: a template piece and a container of pieces ready to hand out.
class PiecePool final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PiecePool>& schema);

    /// Takes the template piece under the pool; a single piece goes straight into the container.
    void Initialize(IPiece& piece, bool single);
    /// The first ready piece, cloning the template when none is ready. It stays under the container until the
    /// caller attaches it somewhere, and is not handed out again meanwhile.
    IPiece* Depool();
    /// Puts a piece back among the ready ones, last.
    void Pool(IPiece& piece);
    void InflatePool();
    void CreatePoolContainer();

    Engine::Node* SourcePieceGameObject() const { return m_Source.Get(); }
    Engine::Node* PoolContainer() const { return m_Container.Get(); }
    Engine::Node& Transform() const { return GetNode(); }

private:
    IPiece* FindReadyPiece() const;

    Engine::Ref<Engine::Node> m_Source;
    Engine::Ref<Engine::Node> m_Container;
    // Handed out but not yet moved out of the container by the caller: never handed out twice.
    std::unordered_set<Engine::Ref<IPiece>> m_HandedOut;
};

/// One entry of the inventory: a pool per SKU and a supply that the pools share.
class PieceInventoryEntry final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PieceInventoryEntry>& schema);

    /// Raised with the new supply whenever it changes.
    Engine::Event<int> OnSupplyUpdate;

    int Supply() const { return m_Supply; }
    /// Never below 0.
    void SetSupply(int supply);
    IPiece* GetPiece(const std::string& sku);
    bool StashPiece(IPiece& piece);
    /// The pools by SKU, in the order they were made from the template pieces below the entry.
    const std::vector<std::pair<std::string, Engine::Ref<PiecePool>>>& Pools();
    Engine::Node& Transform() const { return GetNode(); }

private:
    PiecePool* FindPool(const std::string& sku);
    void CreatePool(IPiece& piece);

    int m_Supply = 1;  // 0..50 pieces that may still be handed out
    std::vector<std::pair<std::string, Engine::Ref<PiecePool>>> m_Pools;
    bool m_PoolsBuilt = false;
};

/// Where a playset's pieces live while they are not in play, by SKU.
class PieceInventory final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PieceInventory>& schema);

    int GetSupply(const std::string& sku);
    IPiece* GetPiece(const std::string& sku);
    bool StashPiece(IPiece* piece);
    const std::map<std::string, Engine::Ref<PieceInventoryEntry>>& Catalog();
    /// The node under which single pieces wait; each becomes an entry of supply 1 that hands out that very piece.
    Engine::Node* Singles() const { return m_Singles.Get(); }
    void SetSingles(Engine::Node* singles) { m_Singles = singles; }

private:
    void OnEnable() override;
    void CreateSingles();

    Engine::Ref<Engine::Node> m_Singles;
    std::map<std::string, Engine::Ref<PieceInventoryEntry>> m_Catalog;
    bool m_CatalogBuilt = false;
};

}  // namespace KavoPlayset::Pieces
