#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Node;
class Rigidbody2D;
class SliderJoint2D;
class SpringJoint2D;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

/// The bomb's top: a body of its own that slides along one line on the bomb and is lifted by a spring.
class BombTop final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BombTop>& schema);

    Engine::Rigidbody2D* Body();
    Engine::SliderJoint2D* SliderJoint();
    Engine::SpringJoint2D* SpringJoint();
    Engine::Node& Transform() const { return GetNode(); }

private:
    Engine::Ref<Engine::Rigidbody2D> m_Body;
    Engine::Ref<Engine::SliderJoint2D> m_SliderJoint;
    Engine::Ref<Engine::SpringJoint2D> m_SpringJoint;
};

}  // namespace Pudlet::Play
