#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Dance {

class DanceBubble;
class DanceBubblePool;

/// Where the toys' note bubbles come from: it hands them out of its pool, placed and moving.
class DanceBubbleController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DanceBubbleController>& schema);

    /// The first pool below the controller.
    DanceBubblePool* Pool();
    /// None when the pool has no bubble to give.
    DanceBubble* CreateBubble(Engine::Vector2 position, Engine::Vector2 velocity);

private:
    void OnStart() override;

    Engine::Ref<DanceBubblePool> m_Pool;
};

}  // namespace Pudlet::Dance
