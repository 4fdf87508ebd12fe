/*
 * Takes bubbles from the pool among its children and sets them moving, either as a fan along an
 * item or one at a time. The fan's arithmetic is left to SplashFan, which calls back into
 * CreateBubble for each element. An empty or absent pool just means fewer bubbles.
 */
#include "pudlet/activities/bath/tub_bubble_controller.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/bath_item.h"
#include "pudlet/activities/bath/particle_pools.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(TubBubbleController, "Pudlet.Bath.TubBubbleController");

void TubBubbleController::Describe(Engine::Schema<TubBubbleController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("StrengthX", &TubBubbleController::StrengthX);
    schema.Field("StrengthY", &TubBubbleController::StrengthY);
    schema.Field("StrengthDeviation", &TubBubbleController::StrengthDeviation);
    schema.Field("Spread", &TubBubbleController::Spread);
    schema.Field("Spacing", &TubBubbleController::Spacing);
}

TubBubblePool* TubBubbleController::BubblePool() {
    return Engine::CachedInChildren(m_BubblePool, GetNode(), true);
}

void TubBubbleController::OnStart() {
    if (TubBubblePool* pool = BubblePool())
        pool->GetNode().SetActive(false);
}

SplashFan TubBubbleController::Fan() const {
    // The values are matched by position, so their order must stay that of SplashFan's members.
    // Building the fan on each call lets a changed setting count from the next splash.
    return {StrengthX, StrengthY, StrengthDeviation, Spread, Spacing};
}

int TubBubbleController::NumBubblesForItem(BathItem& item) {
    return Fan().CountFor(item);
}

float TubBubbleController::RandomPositionOffset(BathItem& item) {
    return SplashFan::RandomPositionOffset(item);
}

float TubBubbleController::RandomVelocityDamping() const {
    return Fan().RandomVelocityDamping();
}

void TubBubbleController::SplashItem(BathItem& item) {
    // Bubbles come at any speed, from the item's whole velocity.
    Fan().Throw(item, item.Velocity,
                [this](Engine::Vector2 position, Engine::Vector2 velocity) { CreateBubble(position, velocity); });
}

TubBubble* TubBubbleController::CreateBubble(Engine::Vector2 position, Engine::Vector2 velocity) {
    TubBubblePool* pool = BubblePool();
    TubBubble* bubble = pool ? pool->Depool() : nullptr;
    if (!bubble)
        return nullptr;
    // Position and velocity are set after the hand-out because the bubble's Init sets neither; a
    // reused bubble would otherwise keep the velocity of its last trip.
    bubble->SetPosition(position);
    bubble->Velocity = velocity;
    return bubble;
}

}  // namespace Pudlet::Bath
