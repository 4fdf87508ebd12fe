#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/node.h"
#include "playset/motion/body_interfaces.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/moveable.h"

namespace PlaysetTesting {

/// A piece as the playset library sees one: a node whose body and grab state come through the capability
/// interfaces.
class TestPiece final : public Engine::Component, public KavoPlayset::Core::IDraggable {
public:
    KavoPlayset::Core::Moveable* GetMoveable() const override {
        return GetNode().GetComponent<KavoPlayset::Core::Moveable>();
    }
    KavoPlayset::Core::Grabbable* GetGrabbable() const override {
        return GetNode().GetComponent<KavoPlayset::Core::Grabbable>();
    }
};

/// A new root node with a moveable.
inline KavoPlayset::Core::Moveable& MakeBody(const std::string& name, Engine::Node* parent = nullptr) {
    Engine::Node& node = Engine::Node::Create(name, parent);
    return node.AddComponent<KavoPlayset::Core::Moveable>();
}

/// Writes the moves and accelerations that bodies report, as "name:move" or "name:accelerate".
struct EventLog {
    std::vector<std::string> Entries;
    std::vector<Engine::Vector2> Deltas;

    void Watch(KavoPlayset::Core::Moveable& body) {
        body.OnDidMove.Subscribe([this](KavoPlayset::Core::Moveable& moved, Engine::Vector2 delta) {
            Entries.push_back(moved.GetNode().Name() + ":move");
            Deltas.push_back(delta);
        });
        body.OnDidAccelerate.Subscribe([this](KavoPlayset::Core::Moveable& moved, Engine::Vector2 delta) {
            Entries.push_back(moved.GetNode().Name() + ":accelerate");
            Deltas.push_back(delta);
        });
        body.OnDidMoveInHierarchy.Subscribe(
            [this](KavoPlayset::Core::Moveable& moved, KavoPlayset::Core::Moveable& root) {
                Entries.push_back(moved.GetNode().Name() + ":hierarchy:" + root.GetNode().Name());
            });
    }
};

}  // namespace PlaysetTesting
