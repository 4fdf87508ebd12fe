#pragma once

#include "platform/scene/schema.h"

namespace Pudlet::Dance {

/// How an instrument walks its score: frame after frame, or to a random other frame.
enum class PlaybackMode : int32_t { Cycle = 0, Random = 1 };

}  // namespace Pudlet::Dance

ENGINE_ENUM(Pudlet::Dance::PlaybackMode,
            {{"Cycle", Pudlet::Dance::PlaybackMode::Cycle}, {"Random", Pudlet::Dance::PlaybackMode::Random}});
