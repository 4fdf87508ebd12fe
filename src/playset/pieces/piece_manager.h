#pragma once

#include <string>
#include <unordered_set>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Pieces {

class IPiece;
class PieceInventory;

/// The scene's one access point to the piece supply: hands pieces out by SKU and takes them back.
class PieceManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PieceManager>& schema);

    /// The manager that woke last, else the first found in the loaded scenes.
    static PieceManager* Instance();

    /// Raised after a piece has been stashed.
    Engine::Event<IPiece&> OnStashed;

    IPiece* GetPiece(const std::string& sku);
    /// Takes a piece back into its pool; false, with a warning, when nothing in the inventory serves its SKU.
    bool StashPiece(IPiece* piece);
    int GetInventorySupply(const std::string& sku);
    PieceInventory* Inventory();
    const std::unordered_set<Engine::Ref<IPiece>>& ActivePieces() const { return m_ActivePieces; }

private:
    void OnWake() override;
    void OnDestroy() override;

    static inline Engine::Ref<PieceManager> s_Instance;

    Engine::Ref<PieceInventory> m_Inventory;
    std::unordered_set<Engine::Ref<IPiece>> m_ActivePieces;  // handed out and not yet stashed
};

}  // namespace KavoPlayset::Pieces
