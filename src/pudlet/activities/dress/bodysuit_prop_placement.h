#pragma once

#include <cstdint>

#include "platform/scene/schema.h"

namespace Pudlet::Dress {

/// Whether a bodysuit's prop draws behind or in front of it.
enum class BodysuitPropPlacement : int32_t { Back = 0, Front = 1 };

}  // namespace Pudlet::Dress

ENGINE_ENUM(Pudlet::Dress::BodysuitPropPlacement, {{"Back", Pudlet::Dress::BodysuitPropPlacement::Back},
                                                   {"Front", Pudlet::Dress::BodysuitPropPlacement::Front}});
