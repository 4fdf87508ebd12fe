#pragma once

#include "platform/scene/component.h"

namespace Engine {
class Node;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

/// The stretchy middle between the bomb and its top, scaled to the gap.
class BombMiddle final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BombMiddle>& schema);

    Engine::Node& Transform() const { return GetNode(); }
};

}  // namespace Pudlet::Play
