#pragma once

#include "pudlet/puppet/puppet_types.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Dance {

/// How far one body part of a pose swivels or stretches, as a share of the part's range. Only the amount is
/// authored; the pose fills in the part, the channel and the sign.
struct PoseBodyParameter {
    float Amount = 0;
    bool Invert = false;
    BabyPuppet::BodyPartMotionKey MotionKey = BabyPuppet::BodyPartMotionKey::Swivel;
    BabyPuppet::BodyPartKey PartKey = BabyPuppet::BodyPartKey::Torso;

    static void Describe(Engine::Schema<PoseBodyParameter>& schema);
};

}  // namespace Pudlet::Dance
