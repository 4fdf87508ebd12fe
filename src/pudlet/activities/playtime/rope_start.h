#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Node;
class Rigidbody2D;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

/// The top of a rope: a body that its spawner holds at one place on the screen.
class RopeStart final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RopeStart>& schema);

    Engine::Rigidbody2D* Body();
    Engine::Node& Transform() const { return GetNode(); }

private:
    Engine::Ref<Engine::Rigidbody2D> m_Body;
};

}  // namespace Pudlet::Play
