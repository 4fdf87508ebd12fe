#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/playtime/rope_end_state.h"

namespace Engine {
class Node;
class Rigidbody2D;
class SpringJoint2D;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

class RopeToySpawner;

/// The lower end of a rope: a body on a spring to the rope's top, which pulls only while the rope is stretched
/// beyond its length and lets go while the child drags the toy that hangs on it.
class RopeEnd final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RopeEnd>& schema);

    static constexpr float UP_DAMPING = 0.9f;  // share of the sideways velocity kept per fixed step while up

    Engine::Rigidbody2D* Body();
    Engine::Node* ConnectedTransform();
    Engine::SpringJoint2D* Joint();
    RopeToySpawner* Spawner();
    Engine::Node& Transform() const { return GetNode(); }
    float InitialDistance = 0;   // units: the rope's hanging length
    float InitialFrequency = 0;  // Hz, as authored
    RopeEndState State = RopeEndState::Unknown;

    /// Pulls the empty end up above the rope's top.
    void PickUp();
    /// Lowers the end to the rope's hanging length.
    void PutDown();

private:
    void OnWake() override;
    void OnFixedStep() override;

    Engine::Ref<Engine::Rigidbody2D> m_Body;
    Engine::Ref<Engine::Node> m_ConnectedTransform;
    Engine::Ref<Engine::SpringJoint2D> m_Joint;
    Engine::Ref<RopeToySpawner> m_Spawner;
};

}  // namespace Pudlet::Play
