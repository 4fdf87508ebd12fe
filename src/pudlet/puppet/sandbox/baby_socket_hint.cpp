/*
 * Eases the node's scale toward 0 or 1 and lays a sine pulse over it. Show and Hide only set the
 * target; OnUpdate does the moving.
 */
#include "pudlet/puppet/sandbox/baby_socket_hint.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/scene/node.h"

namespace Pudlet::PuppetWorld {

constexpr float HINT_RESPONSE = 0.2f;
constexpr float HINT_PULSE = 0.2f;
constexpr float THREE_PI = 9.424778f;

ENGINE_REGISTER(BabySocketHint, "Pudlet.PuppetWorld.BabySocketHint");

void BabySocketHint::Describe(Engine::Schema<BabySocketHint>&) {}

void BabySocketHint::Show() {
    // Repeated calls while shown leave Timestamp alone, so the pulse runs on instead of restarting
    // each time.
    if (BaseScaleTarget == 0) {
        BaseScaleTarget = 1;
        Timestamp = Engine::Time::Now();
    }
}

void BabySocketHint::Hide() {
    if (BaseScaleTarget == 1)
        BaseScaleTarget = 0;
}

float BabySocketHint::Scale() const {
    return GetNode().LocalScale().x;
}

void BabySocketHint::OnEnable() {
    Hide();
    BaseScale = 0;
    GetNode().SetLocalScale(Engine::Vector3(0.0f));
}

void BabySocketHint::OnUpdate() {
    // Covers a fifth of what remains per update: 0, 0.2, 0.36 and so on.
    BaseScale += (BaseScaleTarget - BaseScale) * HINT_RESPONSE;
    Pulse = HINT_PULSE * std::sin((Engine::Time::Now() - Timestamp) * THREE_PI);
    // The pulse multiplies the base, so it fades with it and a hidden hint stays at zero.
    GetNode().SetLocalScale(Engine::Vector3(BaseScale * (1.0f + Pulse)));
}

}  // namespace Pudlet::PuppetWorld
