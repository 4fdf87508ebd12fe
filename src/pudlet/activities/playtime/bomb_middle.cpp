/*
 * Registers the component that BombToy::OnLateUpdate finds and stretches; it has no behaviour of
 * its own.
 */
#include "pudlet/activities/playtime/bomb_middle.h"

#include "platform/scene/schema.h"

namespace Pudlet::Play {

ENGINE_REGISTER(BombMiddle, "Pudlet.Play.BombMiddle");

void BombMiddle::Describe(Engine::Schema<BombMiddle>&) {}

}  // namespace Pudlet::Play
