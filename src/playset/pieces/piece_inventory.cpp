/*
 * Hands out pieces by SKU and takes them back, while counting the supply. The inventory maps each
 * SKU to an entry; the entry holds the count and one pool per SKU; the pool keeps the pieces
 * themselves and clones a template when it runs short. Enabling the inventory wraps loose single
 * pieces in entries and then builds the catalog, in that order, because the catalog is built once
 * and finds only entries that exist by then. Taking and stashing both go from inventory to entry
 * to pool.
 */
#include "playset/pieces/piece_inventory.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/piece.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Pieces {

ENGINE_REGISTER(PiecePool, "KavoPlayset.Pieces.PiecePool");
ENGINE_REGISTER(PieceInventoryEntry, "KavoPlayset.Pieces.PieceInventoryEntry");
ENGINE_REGISTER(PieceInventory, "KavoPlayset.Pieces.PieceInventory");

namespace {

constexpr const char* CONTAINER_NAME = "Pool Container";

// IPiece does not derive from Component, so the node is reached by a cast across to the object's
// other base; null when the piece is not a component.
Engine::Node* NodeOf(IPiece& piece) {
    auto* component = dynamic_cast<Engine::Component*>(&piece);
    return component ? &component->GetNode() : nullptr;
}

}  // namespace

// Pools

void PiecePool::Describe(Engine::Schema<PiecePool>&) {}

void PiecePool::CreatePoolContainer() {
    if (m_Container)
        return;
    m_Container = &Engine::Node::Create(CONTAINER_NAME, &GetNode());
}

// With single set, the template itself goes into the container and is the piece handed out.
// Otherwise it stays outside as the source for clones, where FindReadyPiece does not look.
void PiecePool::Initialize(IPiece& piece, bool single) {
    if (Core::Moveable* body = piece.GetMoveable())
        body->SetParent(&GetNode());
    m_Source = NodeOf(piece);
    CreatePoolContainer();
    if (single && m_Source)
        m_Source->SetParent(m_Container.Get(), true);
}

void PiecePool::InflatePool() {
    CreatePoolContainer();
    Engine::Node* source = m_Source.Get();
    if (!source)
        return;
    Engine::Node& clone = Engine::Node::Clone(*source, m_Container.Get(), true);
    clone.SetName(source->Name());
}

IPiece* PiecePool::Depool() {
    CreatePoolContainer();
    IPiece* piece = FindReadyPiece();
    if (!piece) {
        InflatePool();
        piece = FindReadyPiece();
    }
    // The mark keeps the piece from being handed out again while it still sits in the container,
    // before the caller has moved it.
    if (piece)
        m_HandedOut.emplace(piece);
    return piece;
}

// Needs the container to exist, which Depool sees to before calling.
IPiece* PiecePool::FindReadyPiece() const {
    for (IPiece* piece : m_Container->GetComponentsInChildren<IPiece>(true))
        if (!m_HandedOut.count(Engine::Ref<IPiece>(piece)))
            return piece;
    return nullptr;
}

void PiecePool::Pool(IPiece& piece) {
    CreatePoolContainer();
    // Clearing the mark makes the piece ready again, so a later Depool can reuse it instead of
    // cloning.
    m_HandedOut.erase(Engine::Ref<IPiece>(&piece));
    if (Core::Moveable* body = piece.GetMoveable())
        body->SetParent(m_Container.Get());
}

// Entries

void PieceInventoryEntry::Describe(Engine::Schema<PieceInventoryEntry>& schema) {
    schema.Field("Supply", &PieceInventoryEntry::m_Supply);
}

void PieceInventoryEntry::SetSupply(int supply) {
    // At supply 0, a call with -2 is clamped to 0, counts as no change and raises nothing. On a
    // real change the field is written before the event, so a handler that reads the supply sees
    // the new value.
    int value = std::max(0, supply);
    if (value == m_Supply)
        return;
    m_Supply = value;
    OnSupplyUpdate.Raise(value);
}

void PieceInventoryEntry::CreatePool(IPiece& piece) {
    Core::Moveable* body = piece.GetMoveable();
    Engine::Node* named = body ? &body->Transform() : NodeOf(piece);
    Engine::Node& node = Engine::Node::Create((named ? named->Name() : std::string()) + "Pool");
    node.SetParent(&GetNode(), true);
    node.SetActive(false);
    auto& pool = node.AddComponent<PiecePool>();
    // A supply of exactly 1 at this moment means that the template is the whole stock. With a
    // supply of 3 it is kept aside and pieces are cloned as they are asked for.
    pool.Initialize(piece, m_Supply == 1);
    m_Pools.emplace_back(piece.SKU(), &pool);
}

const std::vector<std::pair<std::string, Engine::Ref<PiecePool>>>& PieceInventoryEntry::Pools() {
    if (m_PoolsBuilt)
        return m_Pools;
    m_PoolsBuilt = true;
    // A snapshot: making pools moves the template pieces.
    for (IPiece* piece : GetNode().GetComponentsInChildren<IPiece>()) {
        if (piece->SKU().empty()) {
            Engine::Log::Warning("No SKU found on {0}", NodeOf(*piece) ? NodeOf(*piece)->Name() : std::string());
        } else if (FindPool(piece->SKU())) {
            Engine::Log::Write(Engine::LogType::Warning, this, "{0} already contains Piece with SKU {1}",
                               {GetNode().Name(), piece->SKU()});
        } else {
            CreatePool(*piece);
        }
    }
    return m_Pools;
}

// Searches only what has been built so far. Pools itself calls this to spot duplicates, so outside
// callers must run Pools first.
PiecePool* PieceInventoryEntry::FindPool(const std::string& sku) {
    for (const auto& [key, pool] : m_Pools)
        if (key == sku)
            return pool.Get();
    return nullptr;
}

IPiece* PieceInventoryEntry::GetPiece(const std::string& sku) {
    Pools();
    PiecePool* pool = FindPool(sku);
    if (m_Supply <= 0 || !pool)
        return nullptr;
    IPiece* piece = pool->Depool();
    // All the SKUs of an entry share this one count: with two SKUs and a supply of 3, taking one
    // of each leaves 1 for either.
    SetSupply(m_Supply - 1);
    return piece;
}

bool PieceInventoryEntry::StashPiece(IPiece& piece) {
    Pools();
    PiecePool* pool = FindPool(piece.SKU());
    if (!pool) {
        Engine::Log::Write(Engine::LogType::Warning, this, "No PiecePool found for SKU {0}", {piece.SKU()});
        return false;
    }
    // The piece leaves its socket before the pool takes its body, so that a stored piece does not
    // stay attached where it was.
    Sockets::Socketable* socketable = piece.GetSocketable();
    if (Sockets::Socket* socket = socketable ? socketable->GetSocket() : nullptr)
        socket->Detach(&piece);
    pool->Pool(piece);
    SetSupply(m_Supply + 1);
    return true;
}

// The inventory

void PieceInventory::Describe(Engine::Schema<PieceInventory>& schema) {
    schema.Field("Singles", &PieceInventory::m_Singles);
}

void PieceInventory::OnEnable() {
    CreateSingles();
    Catalog();
}

void PieceInventory::CreateSingles() {
    Engine::Node* singles = m_Singles.Get();
    // Once the catalog is built, enabling again must not wrap the same pieces a second time.
    if (!singles || m_CatalogBuilt)
        return;
    for (IPiece* piece : singles->GetComponentsInChildren<IPiece>()) {
        Engine::Node* node = NodeOf(*piece);
        Sockets::Socketable* socketable = piece->GetSocketable();
        if (!node)
            continue;
        Engine::Node& entry = Engine::Node::Create(socketable ? socketable->GetNode().Name() : node->Name());
        entry.AddComponent<PieceInventoryEntry>();
        // The entry takes the piece's place under its parent, so this must come before the piece
        // is moved below the entry.
        entry.SetParent(node->Parent(), false);
        node->SetParent(&entry, false);
    }
}

const std::map<std::string, Engine::Ref<PieceInventoryEntry>>& PieceInventory::Catalog() {
    if (m_CatalogBuilt)
        return m_Catalog;
    m_CatalogBuilt = true;
    for (PieceInventoryEntry* entry : GetNode().GetComponentsInChildren<PieceInventoryEntry>()) {
        for (const auto& [sku, pool] : entry->Pools()) {
            // The first entry to offer an SKU keeps it; later ones are only reported.
            if (m_Catalog.count(sku))
                Engine::Log::Write(Engine::LogType::Warning, entry, "Inventory already contains PieceSKU {0}", {sku});
            else
                m_Catalog.emplace(sku, entry);
        }
    }
    return m_Catalog;
}

int PieceInventory::GetSupply(const std::string& sku) {
    auto found = Catalog().find(sku);
    return found != Catalog().end() && found->second ? found->second->Supply() : 0;
}

IPiece* PieceInventory::GetPiece(const std::string& sku) {
    if (GetSupply(sku) <= 0)
        return nullptr;
    // The lookup cannot throw here: a supply above zero means that the SKU is in the catalog with
    // a live entry.
    return Catalog().at(sku)->GetPiece(sku);
}

bool PieceInventory::StashPiece(IPiece* piece) {
    if (!piece)
        return false;
    auto found = Catalog().find(piece->SKU());
    if (found == Catalog().end() || !found->second) {
        Engine::Log::Warning("No PieceInventoryEntry found for SKU {0}", piece->SKU());
        return false;
    }
    return found->second->StashPiece(*piece);
}

}  // namespace KavoPlayset::Pieces
