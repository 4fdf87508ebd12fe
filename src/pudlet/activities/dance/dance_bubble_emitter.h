#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Dance {

/// A point on a toy where note bubbles come out, and the way they go: the node's up axis.
class DanceBubbleEmitter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DanceBubbleEmitter>& schema);

    static constexpr float SCATTER = 0.1f;  // units round the point where a bubble may start

    Engine::Vector2 Direction() const;
    /// The node's world point, moved SCATTER in a random whole-degree direction.
    Engine::Vector2 Position() const;
};

}  // namespace Pudlet::Dance
