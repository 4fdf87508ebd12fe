#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/depth/layer.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/piece.h"
#include "playset/pieces/piece_inventory.h"
#include "playset/pieces/piece_manager.h"
#include "playset/pieces/sku_lists.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/socketable.h"

namespace PieceTesting {

using KavoPlayset::Pieces::Piece;

using SocketTesting::MakeSocket;

/// A real piece: body, socketable and depth layer on its node; with a top, a socket of its own in a child.
inline Piece& MakePiece(const std::string& name, const std::string& sku, Engine::Node* parent = nullptr,
                        bool withTop = false, Engine::Vector2 position = {0.0f, 0.0f}) {
    Engine::Node& node = Engine::Node::Create(name, parent);
    node.SetPosition({position.x, position.y, 0.0f});
    node.AddComponent<KavoUtils::Depth::Layer>();
    node.AddComponent<KavoPlayset::Core::Moveable>();
    node.AddComponent<KavoPlayset::Sockets::Socketable>();
    Piece& piece = node.AddComponent<Piece>();
    piece.SetSKU(sku);
    piece.SetMass(1.0f);
    if (withTop)
        MakeSocket(name + "Top", &node);
    return piece;
}

/// A manager with an inventory under it, and entries laid out before the inventory is enabled.
struct Stock {
    Engine::Node& Root = Engine::Node::Create("Pieces");
    KavoPlayset::Pieces::PieceManager& Manager = Root.AddComponent<KavoPlayset::Pieces::PieceManager>();
    Engine::Node& InventoryNode = Engine::Node::Create("Inventory", &Root);

    /// An entry of the given supply holding one template per SKU, each with a top socket.
    KavoPlayset::Pieces::PieceInventoryEntry& Entry(const std::string& name, int supply,
                                                    const std::vector<std::string>& skus) {
        Engine::Node& node = Engine::Node::Create(name, &InventoryNode);
        auto& entry = node.AddComponent<KavoPlayset::Pieces::PieceInventoryEntry>();
        entry.SetSupply(supply);
        for (const std::string& sku : skus)
            MakePiece(sku, sku, &node, true);
        return entry;
    }
    KavoPlayset::Pieces::PieceInventory& Open() {
        return InventoryNode.AddComponent<KavoPlayset::Pieces::PieceInventory>();
    }
};

/// An SKU list as the scene lays it out: one child per item.
inline KavoPlayset::Pieces::PieceSKUList& MakeList(const std::string& name, const std::vector<std::string>& skus,
                                                   Engine::Node* parent = nullptr) {
    Engine::Node& node = Engine::Node::Create(name, parent);
    node.SetActive(false);
    auto& list = node.AddComponent<KavoPlayset::Pieces::PieceSKUList>();
    for (const std::string& sku : skus)
        Engine::Node::Create(sku, &node).AddComponent<KavoPlayset::Pieces::SerializedPieceSKU>().SetSKU(sku);
    node.SetActive(true);
    return list;
}

inline void Frame() {
    Engine::World::Get().Frame(1.0f / 60.0f);
}

inline std::string NameOf(const KavoPlayset::Pieces::IPiece* piece) {
    auto* component = dynamic_cast<const Engine::Component*>(piece);
    return component ? component->GetNode().Name() : std::string("none");
}

}  // namespace PieceTesting
