#pragma once

#include "pudlet/puppet/face/face_behaviour.h"

namespace Pudlet::Drink {

/// The drink's face: eyes on the target, and a nod for milk the baby likes or a shake of the head for milk it
/// does not, growing with the baby's panic as a bottle comes near.
class DrinkFaceBehaviour final : public BabyPuppet::FollowFaceBehaviour {
public:
    static void Describe(Engine::Schema<DrinkFaceBehaviour>& schema);

    Engine::Vector2 TargetPointOffset() override;
    /// The offsets of a nod and of a shake at game time t, at strength e (0..1).
    static Engine::Vector2 CalculateYesOffset(float e, float t);
    static Engine::Vector2 CalculateNoOffset(float e, float t);
};

}  // namespace Pudlet::Drink
