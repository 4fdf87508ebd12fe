#pragma once

#include <cstdint>

#include "platform/scene/schema.h"

namespace Pudlet::Birthday {

/// What kind of gift a gift is; a tag for the scene data, which the party itself never reads.
enum class GiftTypes : int32_t {
    Animation = 0,
    Food = 1,
    Balloon = 2,
};

}  // namespace Pudlet::Birthday

ENGINE_ENUM(Pudlet::Birthday::GiftTypes, {{"Animation", Pudlet::Birthday::GiftTypes::Animation},
                                          {"Food", Pudlet::Birthday::GiftTypes::Food},
                                          {"Balloon", Pudlet::Birthday::GiftTypes::Balloon}});
