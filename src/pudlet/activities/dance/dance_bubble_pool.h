#pragma once

#include "foundation/pools/component_pool.h"
#include "pudlet/activities/dance/dance_bubble.h"

namespace Pudlet::Dance {

/// The note bubbles waiting to be blown: a plain component pool of its own type, so that the bubble controller
/// finds it among its children.
class DanceBubblePool final : public KavoUtils::AbstractComponentPool<DanceBubble> {
public:
    static void Describe(Engine::Schema<DanceBubblePool>& schema);
};

}  // namespace Pudlet::Dance
