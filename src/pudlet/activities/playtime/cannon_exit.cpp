/*
 * Moves a ball from the layer CannonToy::ResetBall gave it to the toy layer as it leaves this
 * trigger area; colliders on other layers are left as they are.
 */
#include "pudlet/activities/playtime/cannon_exit.h"

#include "platform/physics/collider_2d.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/cannon_toy.h"

namespace Pudlet::Play {

ENGINE_REGISTER(CannonExit, "Pudlet.Play.CannonExit");

void CannonExit::Describe(Engine::Schema<CannonExit>&) {}

void CannonExit::OnTriggerExit2D(Engine::Collider2D& other) {
    Engine::Node& node = other.GetNode();
    if (node.Layer() == CannonToy::IgnoreCannonLayer())
        node.SetLayer(CannonToy::ToyLayer());
}

}  // namespace Pudlet::Play
