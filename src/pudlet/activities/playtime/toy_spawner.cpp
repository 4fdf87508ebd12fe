/*
 * Makes one toy from the scene's pool at start, tells it which spawner made it, and puts it in the
 * toy container.
 */
#include "pudlet/activities/playtime/toy_spawner.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/playtime_scene_controller.h"
#include "pudlet/activities/playtime/toy.h"
#include "pudlet/activities/playtime/toy_container.h"
#include "pudlet/activities/playtime/toy_pool.h"

namespace Pudlet::Play {

ENGINE_REGISTER(ToySpawner, "Pudlet.Play.ToySpawner");

void ToySpawner::Describe(Engine::Schema<ToySpawner>&) {}

PlaytimeSceneController* ToySpawner::Scene() {
    return Engine::CachedInParent(m_Scene, GetNode());
}

void ToySpawner::SpawnToy() {
    PlaytimeSceneController* scene = Scene();
    ToyPool* pool = scene ? scene->GetToyPool() : nullptr;
    Toy* toy = pool ? pool->CreateToy() : nullptr;
    // A missing scene, a missing pool or no template to copy all end here, so the scene is not
    // null below.
    if (!toy)
        return;
    toy->OnCreatedBySpawner(*this);
    if (ToyContainer* container = scene->GetToyContainer())
        container->AddToy(toy);
}

void ToySpawner::OnStart() {
    SpawnToy();
    // The node goes off even when no toy was made.
    GetNode().SetActive(false);
}

}  // namespace Pudlet::Play
