#pragma once

#include "platform/math/types.h"
#include "platform/scene/event.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"

namespace KavoPlayset::Rigs {

/// What every follower of a dock does alike.
class DockFollowing {
public:
    /// Subscribes the handler after removing the owner's earlier subscriptions, so a follower is never called
    /// twice for one dock update.
    template <class Owner, class... Args>
    static void Subscribe(Engine::Event<Args...>& event, Owner* owner, void (Owner::*handler)(Args...)) {
        event.UnsubscribeAll(owner);
        event.Subscribe(owner, handler);
    }

    /// A world point in the dock node's plane.
    static Engine::Vector2 PointInDock(const Engine::Node& dock, Engine::Vector2 world) {
        return Engine::Vector2(dock.InverseTransformPoint(Engine::Vector3(world, dock.Position().z)));
    }

    /// One velocity step covering the given fraction of the way to the target; the velocity stays on the body.
    static void MoveBodyTo(Core::Moveable& body, Engine::Vector2 target, float fraction) {
        body.SetVelocity((target - body.Position()) * fraction);
        body.ApplyVelocity();
    }
};

}  // namespace KavoPlayset::Rigs
