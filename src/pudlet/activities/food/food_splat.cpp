/*
 * Keeps one splat's materials and wiping flag, and finds its renderer on demand. A new splat
 * material goes straight to the renderer, while the spray material is only stored until a wipe
 * needs a crumb.
 */
#include "pudlet/activities/food/food_splat.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Food {

ENGINE_REGISTER(FoodSplat, "Pudlet.Food.FoodSplat");

void FoodSplat::Describe(Engine::Schema<FoodSplat>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("SplatMaterial", &FoodSplat::m_SplatMaterial);
    schema.Field("SprayMaterial", &FoodSplat::m_SprayMaterial);
    schema.Field("IsBeingCleaned", &FoodSplat::m_IsBeingCleaned);
}

void FoodSplat::SetSplatMaterial(std::shared_ptr<Engine::Material> material) {
    m_SplatMaterial = std::move(material);
    Renderer().SetSharedMaterial(m_SplatMaterial);
}

Engine::MeshRenderer& FoodSplat::Renderer() {
    // A renderer already on the node is preferred to a new one, and the kept reference spares
    // later calls the search.
    if (!m_Renderer) {
        Engine::MeshRenderer* found = GetNode().GetComponent<Engine::MeshRenderer>();
        m_Renderer = found ? found : &GetNode().AddComponent<Engine::MeshRenderer>();
    }
    return *m_Renderer.Get();
}

}  // namespace Pudlet::Food
