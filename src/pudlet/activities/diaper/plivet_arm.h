#pragma once

#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class LineRenderer;
}  // namespace Engine

namespace Pudlet::Diaper {

class PathController;

/// Plivet's telescopic arm: many small joints laid along a curved path, joined by line segments, with the
/// hand at the tip. It extends and retracts along the path and can hold an object in its hand.
class PlivetArm final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlivetArm>& schema);

    static constexpr int ARM_JOINT_COUNT = 55;
    static constexpr float SEGMENT_LENGTH = 0.02f;  // path parameter between neighbouring joints
    static constexpr float DEFAULT_ARM_EXTENSION = 0.4f;
    static constexpr float ARM_SPEED = 0.75f;  // s for the path parameter to run from 0 to 1
    static constexpr int STRIPE_EVERY = 4;

    Engine::Ref<Diaper::PathController> PathController;
    Engine::Ref<Engine::Node> PlivetHand;
    Engine::Ref<Engine::Node> PlivetArmJoint;
    Engine::Ref<Engine::Node> PlivetArmSegment;
    Engine::Ref<Engine::Node> ArmStripe;
    Engine::Ref<Engine::Node> ArmContainer;
    std::vector<Engine::Ref<Engine::Node>> ArmJoints;  // the tip first
    std::vector<Engine::Ref<Engine::LineRenderer>> ArmSegments;
    Engine::Ref<Engine::Node> HeldObject;
    Engine::Ref<Engine::Node> HeldObjectParent;

    void Initialize();
    void CreateArm();
    /// Lays the arm along the path up to this extension (0..1).
    void ExtendArm(float amount);
    void ReadyArm() { ExtendArm(DEFAULT_ARM_EXTENSION); }
    /// Runs the arm out along the path from its default extension, or back in to 0.3.
    Engine::Routine FollowPathAsync(bool forwards);
    void HoldInHand(Engine::Node& object);
    void DropObject();

private:
    void PlaceArm(float extension);
};

}  // namespace Pudlet::Diaper
