/*
 * Builds a falling crumb from a node, a mesh and a body, and in a separate routine shrinks it
 * frame by frame and destroys it.
 */
#include "pudlet/activities/food/food_crumbs.h"

#include <algorithm>
#include <limits>

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace Pudlet::Food::FoodCrumbs {

Engine::Node& Spawn(Engine::Node& parent, Engine::Vector3 position, Engine::Vector3 scale,
                    std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material) {
    Engine::Node& crumb = Engine::Node::Create("FoodCrumb", &parent);
    crumb.SetPosition(position);
    crumb.SetLocalScale(scale);
    Engine::MeshRenderer& renderer = crumb.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSharedMaterial(std::move(material));
    Engine::Rigidbody2D& body = crumb.AddComponent<Engine::Rigidbody2D>();
    body.SetGravityScale(GRAVITY_SCALE);
    body.SetBodyType(Engine::RigidbodyType2D::Dynamic);
    // Normalizing keeps only the direction of the drawn point, so its distance from the centre
    // does not change the speed.
    body.SetVelocity(Engine::Math::Normalize(Engine::Random::InsideUnitCircle()) * SPEED);
    return crumb;
}

Engine::Routine ShrinkAsync(Engine::Ref<Engine::Node> crumb) {
    if (!crumb)
        co_return;
    // One whole unit of scale goes in 0.4 s whatever the crumb's size: a scale of 1 runs from 1.75
    // to about 0.75, while 0.5 starts at 0.875 and is at zero after 0.35 s.
    float from = START_SCALE * crumb->LocalScale().x;
    for (float timer = std::numeric_limits<float>::min(); timer <= SHRINK_TIME; timer += Engine::Time::DeltaTime()) {
        // The node may be destroyed during the wait for a frame, so the reference is tested again
        // on each pass.
        if (!crumb)
            co_return;
        // A crumb of a small splat would shrink past zero and grow back mirrored: its scale stops at zero.
        crumb->SetLocalScale(Engine::Vector3(std::max(from - timer / SHRINK_TIME, 0.0f)));
        co_await Engine::NextFrame();
    }
    if (crumb)
        Engine::Node::Destroy(*crumb);
}

}  // namespace Pudlet::Food::FoodCrumbs
