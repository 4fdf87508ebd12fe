#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/depth/layer.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/piece.h"
#include "playset/pieces/piece_inventory.h"
#include "playset/pieces/piece_manager.h"
#include "playset/pieces/spots/spot_manager.h"
#include "playset/pieces/trashing/trashable.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/socketable.h"

namespace PropTesting {

using SocketTesting::MakeSocket;
using SocketTesting::TestPiece;

/// A piece for the spots: a body, a socketable, a grabbable, a foot anchor at its origin and, unless told otherwise,
/// a socket on its top one unit up. Its SKU is its name.
inline TestPiece& MakePiece(const std::string& name, bool trashable = false, bool withTop = true,
                            Engine::Vector2 position = {0.0f, 0.0f}, float mass = 1.0f) {
    Engine::Node& node = Engine::Node::Create(name);
    node.SetPosition({position.x, position.y, 0.0f});
    node.AddComponent<KavoUtils::Depth::Layer>();
    node.AddComponent<KavoPlayset::Core::Moveable>();
    node.AddComponent<KavoPlayset::Sockets::Socketable>();
    node.AddComponent<KavoPlayset::Core::Grabbable>();
    TestPiece& piece = node.AddComponent<TestPiece>();
    piece.PieceMass = mass;
    piece.Trashable = trashable;
    piece.Sku = name;
    Engine::Node& foot = Engine::Node::Create(name + "Foot", &node);
    foot.AddComponent<KavoPlayset::Core::FootAnchor>();
    // Anchors are gathered at first use: before anything is stacked on the piece.
    node.AddComponent<KavoPlayset::Core::Alignable>().GetAnchor<KavoPlayset::Core::FootAnchor>();
    if (withTop) {
        Engine::Node& top = Engine::Node::Create(name + "Top", &node);
        top.SetActive(false);
        top.SetLocalPosition({0.0f, 1.0f, 0.0f});
        top.AddComponent<KavoUtils::Depth::Layer>();
        piece.Top = &top.AddComponent<KavoPlayset::Sockets::Socket>();
        top.SetActive(true);
    }
    return piece;
}

/// The scene's piece supply, with a pool of each SKU made from a template piece.
inline KavoPlayset::Pieces::PieceManager& MakeSupply(const std::vector<std::string>& skus, int supply = 5,
                                                     const std::function<void(TestPiece&)>& dress = {}) {
    Engine::Node& managerNode = Engine::Node::Create("Pieces");
    auto& manager = managerNode.AddComponent<KavoPlayset::Pieces::PieceManager>();
    Engine::Node& inventory = Engine::Node::Create("Inventory", &managerNode);
    for (const std::string& sku : skus) {
        Engine::Node& entry = Engine::Node::Create(sku + "Entry", &inventory);
        entry.AddComponent<KavoPlayset::Pieces::PieceInventoryEntry>().SetSupply(supply);
        TestPiece& model = MakePiece(sku);
        if (dress)
            dress(model);
        model.GetNode().SetParent(&entry, true);
    }
    inventory.AddComponent<KavoPlayset::Pieces::PieceInventory>();
    return manager;
}

/// The scene's spot manager.
inline KavoPlayset::Spots::SpotManager& MakeSpotManager() {
    return Engine::Node::Create("SpotManager").AddComponent<KavoPlayset::Spots::SpotManager>();
}

/// One frame of the engine followed by one pass of the spot drivers, as the playset's late update runs them.
inline void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
        Engine::World::Get().Frame(1.0f / 60.0f);
        if (KavoPlayset::Spots::SpotManager* manager = KavoPlayset::Spots::SpotManager::Instance())
            manager->UpdateDrivers();
    }
}

}  // namespace PropTesting
