#pragma once

#include "pudlet/puppet/face/face_behaviour.h"

namespace Pudlet::Swing {

/// The swing's face: eyes on the target, with a happy nod for a gently swung baby and a shake of the head for one
/// pulled high, by the baby's panic.
class SwingFaceBehaviour final : public BabyPuppet::FollowFaceBehaviour {
public:
    static void Describe(Engine::Schema<SwingFaceBehaviour>& schema);

    Engine::Vector2 TargetPointOffset() override;
    /// The offsets at panic p and game time t.
    static Engine::Vector2 OffsetFor(float p, float t);
    /// A nod at strength q (0..1; strongest at 0.5) and a shake at strength q (0..1).
    static Engine::Vector2 CalculateYesOffset(float q, float t);
    static Engine::Vector2 CalculateNoOffset(float q, float t);
};

}  // namespace Pudlet::Swing
