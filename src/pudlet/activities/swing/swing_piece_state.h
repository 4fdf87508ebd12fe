#pragma once

#include <cstdint>

namespace Pudlet::Swing {

/// A balloon, pinecone or squirrel: waiting in play, knocked, or away until it may come back unseen.
enum class SwingBalloonState : int32_t { Unknown = 0, Idle = 1, Hit = 2, Respawn = 3 };
enum class SwingSeedState : int32_t { Unknown = 0, Idle = 1, Hit = 2, Respawn = 3 };
enum class SwingSquirrelState : int32_t { Unknown = 0, Idle = 1, Hit = 2, Respawn = 3 };

}  // namespace Pudlet::Swing
