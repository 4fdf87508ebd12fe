#pragma once

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Drink {

/// The round cap at an arm's tip.
class TentacleJoint final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TentacleJoint>& schema);

    Engine::Node& Transform() const { return GetNode(); }
};

}  // namespace Pudlet::Drink
