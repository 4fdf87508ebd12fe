/*
 * Remembers where the sponge started so that it can be put back there at rest, and picks the
 * points its bubbles rise from.
 */
#include "pudlet/activities/bath/bath_sponge.h"

#include "platform/device/random.h"
#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BathSponge, "Pudlet.Bath.BathSponge");

void BathSponge::Describe(Engine::Schema<BathSponge>& schema) {
    schema.Base<BathItem>();
}

void BathSponge::OnStart() {
    StartPosition = Position();
}

void BathSponge::Reappear() {
    SetPosition(StartPosition);
    Velocity = Engine::Vector2(0.0f);
}

Engine::Vector2 BathSponge::BubbleSpawnPoint() {
    Engine::Bounds bounds = Bounds();
    Engine::Vector3 min = bounds.Min();
    Engine::Vector3 size = bounds.Size();
    float u1 = Engine::Random::Value();
    float u2 = Engine::Random::Value();
    // Each axis gets its own draw; with one shared draw the points would all lie on the box's
    // diagonal.
    return {min.x + u1 * size.x, min.y + u2 * size.y};
}

}  // namespace Pudlet::Bath
