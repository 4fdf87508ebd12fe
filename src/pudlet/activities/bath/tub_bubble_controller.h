#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/bath/splash_fan.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Bath {

class BathItem;
class TubBubble;
class TubBubblePool;

/// The bath's source of bubbles: a fan of them along an item's bottom whenever it crosses the water line, and
/// single bubbles on request for the dragged items, the soap and the hose.
class TubBubbleController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TubBubbleController>& schema);

    float StrengthX = 1;
    float StrengthY = 1;
    float StrengthDeviation = 0;
    float Spread = 0;      // degrees per unit of distance from the item's middle
    float Spacing = 0.3f;  // units of the item's width per bubble

    TubBubblePool* BubblePool();

    void SplashItem(BathItem& item);
    /// None when the pool has no bubble to give; its initialisation has already run, so callers may scale its
    /// drawn size or lifetime.
    TubBubble* CreateBubble(Engine::Vector2 position, Engine::Vector2 velocity);

    int NumBubblesForItem(BathItem& item);
    static float RandomPositionOffset(BathItem& item);
    /// Degrees about the view axis for a drop that far from the item's middle.
    float EulerForPositionOffset(float offset) const { return -Spread * offset; }
    float RandomVelocityDamping() const;

private:
    void OnStart() override;
    SplashFan Fan() const;

    Engine::Ref<TubBubblePool> m_BubblePool;
};

}  // namespace Pudlet::Bath
