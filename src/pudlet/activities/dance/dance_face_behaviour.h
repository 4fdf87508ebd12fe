#pragma once

#include "pudlet/puppet/face/face_behaviour.h"

namespace Pudlet::Dance {

/// The dance's face: the expression for the mood, changed no sooner than a set time after the last one began,
/// so that quick mood steps do not flicker, and the eyes on the toy while there is one.
class DanceFaceBehaviour final : public BabyPuppet::FaceBehaviour {
public:
    static void Describe(Engine::Schema<DanceFaceBehaviour>& schema);

    float MinExpressionDuration = 0;  // seconds

    void ApplyUpdate() override;
};

}  // namespace Pudlet::Dance
