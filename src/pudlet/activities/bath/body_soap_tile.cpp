/*
 * Passes lather on to every sud of a patch and lets bubbles rise from its middle. Amounts are
 * added to the suds' targets, so the visible change follows over later frames. The patch's own
 * progress is read from its first sud, and that reading decides whether it is soapy enough to
 * bubble.
 */
#include "pudlet/activities/bath/body_soap_tile.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/body_soap_sud.h"
#include "pudlet/activities/bath/tub_bubble.h"
#include "pudlet/activities/bath/tub_bubble_controller.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BodySoapTile, "Pudlet.Bath.BodySoapTile");

void BodySoapTile::Describe(Engine::Schema<BodySoapTile>& schema) {
    schema.Base<Engine::Component>();
}

void BodySoapTile::Add(BodySoapSud& sud) {
    bool known = std::any_of(m_Suds.begin(), m_Suds.end(), [&sud](const auto& ref) { return ref.Get() == &sud; });
    if (!known)
        m_Suds.emplace_back(&sud);
}

float BodySoapTile::ScaleProgress() const {
    BodySoapSud* first = m_Suds.empty() ? nullptr : m_Suds.front().Get();
    return first ? first->ScaleProgress() : 0.0f;
}

Engine::Vector3 BodySoapTile::Centroid() const {
    Engine::Vector3 sum(0.0f);
    int count = 0;
    for (const Engine::Ref<BodySoapSud>& ref : m_Suds)
        if (BodySoapSud* sud = ref.Get()) {
            // Suds that no longer exist are left out of both the sum and the count.
            sum += sud->Transform().Position();
            ++count;
        }
    return count > 0 ? sum / static_cast<float>(count) : Engine::Vector3(0.0f);
}

void BodySoapTile::Lather(float amount) {
    for (const Engine::Ref<BodySoapSud>& ref : m_Suds)
        if (BodySoapSud* sud = ref.Get())
            sud->SetScaleProgressTarget(sud->ScaleProgressTarget() + amount);
}

void BodySoapTile::Bubble(TubBubbleController& bubbleController) {
    float now = Engine::Time::Now();
    // The timestamp starts at 0, so nothing rises in the first second of game time either.
    if (ScaleProgress() < BUBBLE_PROGRESS || now - BubbleTimestamp < BUBBLE_INTERVAL)
        return;
    // Stamped before the bubble is made, so an attempt that yields none still uses up the
    // interval.
    BubbleTimestamp = now;
    Engine::Vector2 position(GetNode().Position());
    float speed = Engine::Random::Range(BUBBLE_MIN_SPEED, BUBBLE_MAX_SPEED);
    if (TubBubble* bubble = bubbleController.CreateBubble(position, {0, speed})) {
        bubble->TargetScale *= BUBBLE_SIZE;
        bubble->LifeTime *= BUBBLE_LIFETIME;
    }
}

}  // namespace Pudlet::Bath
