#pragma once

#include "pudlet/puppet/face/face_behaviour.h"

namespace Pudlet::Diaper {

/// The baby's strain while it fills the diaper: the torso is pulled down harder and harder over two seconds,
/// the eyes look away and the head shakes sideways faster than a plain avoiding face, growing with the strain.
class DiaperFillFaceBehaviour final : public BabyPuppet::AvoidFaceBehaviour {
public:
    static void Describe(Engine::Schema<DiaperFillFaceBehaviour>& schema);

    static constexpr float MAX_TIME = 2;         // s
    static constexpr float MAX_SHAKE = 2;        // units
    static constexpr float SHAKE_FREQUENCY = 3;  // Hz
    static constexpr float TORSO_PULL_DEPTH = 0.65f;

    float DiaperTimer() const { return m_DiaperTimer; }

    void OnActivate() override;
    void ApplyUpdate() override;
    Engine::Vector2 TargetPointOffset() override;

private:
    float m_DiaperTimer = 0;  // s since activation, at most MAX_TIME
};

}  // namespace Pudlet::Diaper
