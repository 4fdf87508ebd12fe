/*
 * Turns the gift's one balloon into a bunch, sends each to its own place and keeps the gift until
 * the last is gone. ActivateContents has to run before OpenAsync, which destroys the gift as soon
 * as no balloon in m_Balloons is alive, so at once when none was found.
 */
#include "pudlet/activities/birthday/balloon_gift.h"

#include "foundation/audio/audio_set.h"
#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/birthday/balloon.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(BalloonGift, "Pudlet.Birthday.BalloonGift");

void BalloonGift::Describe(Engine::Schema<BalloonGift>& schema) {
    schema.Base<Gift>();
}

bool BalloonGift::AnyBalloonAlive() const {
    for (const Engine::Ref<Balloon>& balloon : m_Balloons)
        if (balloon && balloon->IsAlive)
            return true;
    return false;
}

void BalloonGift::ActivateContents() {
    m_Balloons.clear();
    Balloon* first = GetNode().GetComponentInChildren<Balloon>(true);
    if (!first)
        return;
    first->SetEnabled(true);
    m_Balloons.emplace_back(first);
    PlaySound("Appear");

    // The copies wake when they are shown, with their own animators and touch areas.
    Engine::Node& original = first->GetNode();
    float depth = original.LocalPosition().z;
    // Counts from 1 because the original is the first of the three. Copying is finished before any
    // balloon is shown, so no copy starts out already floating.
    for (int i = 1; i < BalloonCount; ++i) {
        Engine::Node& copy = Engine::Node::Clone(original, original.Parent());
        copy.SetLocalPosition({0, 0, depth});
        if (Balloon* balloon = copy.GetComponent<Balloon>())
            m_Balloons.emplace_back(balloon);
    }
    SetLookTarget(&m_Balloons.back()->GetNode());

    float x = FirstOffsetX;
    for (const Engine::Ref<Balloon>& balloon : m_Balloons) {
        // The steps add up, so the offsets run from left to right at least 0.8 apart: -2.7 to
        // -2.5, then -1.9 to -1.5, then -1.1 to -0.5.
        x += Engine::Random::Range(0.8f, 1.0f);
        float y = Engine::Random::Range(0.0f, 1.5f);
        balloon->SetTargetPosition({x, y});
        balloon->ShowAndFloat();
    }
}

Engine::Routine BalloonGift::OpenAsync() {
    while (AnyBalloonAlive())
        co_await Engine::NextFrame();
    Engine::Node::Destroy(GetNode());
}

}  // namespace Pudlet::Birthday
