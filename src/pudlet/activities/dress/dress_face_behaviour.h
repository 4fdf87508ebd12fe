#pragma once

#include "pudlet/puppet/face/face_behaviour.h"

namespace Pudlet::Dress {

/// The dress-up's face: eyes on the target, nodding while a liked item comes close and shaking the head for a
/// disliked one, as strongly as the baby's panic.
class DressFaceBehaviour final : public BabyPuppet::FollowFaceBehaviour {
public:
    static void Describe(Engine::Schema<DressFaceBehaviour>& schema);

    static constexpr float NOD_HEIGHT = 0.75f;  // world units at full strength
    static constexpr float NOD_RATE = 2.5f;     // nods per second
    static constexpr float SHAKE_WIDTH = 1.5f;  // world units at full strength
    static constexpr float SHAKE_RATE = 3;      // shakes per second

    Engine::Vector2 TargetPointOffset() override;
    /// The offset for a mood (0..4), a panic level and a game time in seconds.
    static Engine::Vector2 OffsetFor(int mood, float panic, float time);
};

}  // namespace Pudlet::Dress
