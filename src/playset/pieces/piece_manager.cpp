/*
 * Fronts the scene's piece inventory and keeps the set of pieces that are in play. A piece joins
 * the set when the inventory yields one for a SKU, and leaves it only once the inventory has
 * accepted it back, after which listeners hear of the stash.
 */
#include "playset/pieces/piece_manager.h"

#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "playset/pieces/piece.h"
#include "playset/pieces/piece_inventory.h"

namespace KavoPlayset::Pieces {

ENGINE_REGISTER(PieceManager, "KavoPlayset.Pieces.PieceManager");

void PieceManager::Describe(Engine::Schema<PieceManager>&) {}

PieceManager* PieceManager::Instance() {
    if (PieceManager* alive = s_Instance.Get())
        return alive;
    s_Instance = Engine::World::Get().FindComponent<PieceManager>();
    return s_Instance.Get();
}

void PieceManager::OnWake() {
    s_Instance = this;
}

void PieceManager::OnDestroy() {
    // A manager that woke later may already hold the slot, so only the current holder empties it.
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

PieceInventory* PieceManager::Inventory() {
    if (!m_Inventory)
        m_Inventory = GetNode().GetComponentInChildren<PieceInventory>();
    return m_Inventory.Get();
}

IPiece* PieceManager::GetPiece(const std::string& sku) {
    PieceInventory* inventory = Inventory();
    IPiece* piece = inventory ? inventory->GetPiece(sku) : nullptr;
    if (piece)
        m_ActivePieces.emplace(piece);
    return piece;
}

bool PieceManager::StashPiece(IPiece* piece) {
    PieceInventory* inventory = Inventory();
    // A refused piece stays in the active set and raises no event.
    if (!piece || !inventory || !inventory->StashPiece(piece))
        return false;
    // Erased before the event, so a listener that reads ActivePieces no longer finds the piece.
    m_ActivePieces.erase(Engine::Ref<IPiece>(piece));
    OnStashed.Raise(*piece);
    return true;
}

int PieceManager::GetInventorySupply(const std::string& sku) {
    PieceInventory* inventory = Inventory();
    return inventory ? inventory->GetSupply(sku) : 0;
}

}  // namespace KavoPlayset::Pieces
