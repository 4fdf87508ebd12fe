#pragma once

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Drink {

/// Marks the drink scene's floor object. Bottles take their lowest height from the scene controller, not from
/// here; the floor's collider is what dropped bottles land on.
class Floor final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Floor>& schema);

    Engine::Node& Transform() const { return GetNode(); }
};

}  // namespace Pudlet::Drink
