/*
 * Swaps a placeholder for a copy of a loaded prefab as the node's renderer enters and leaves view.
 * OnBecameVisible starts LoadAsync, which loads the template, checks that the renderer is still
 * visible, hides the placeholder and clones the template; OnBecameInvisible undoes this through
 * Unload. m_IsLoading keeps a second routine from starting, and leaving view during a load is
 * dealt with by the routine's own check afterwards.
 */
#include "pudlet/world/load_on_demand.h"

#include "content/resources/resource_reference_loader.h"
#include "platform/assets/template.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"

namespace Pudlet::World {

ENGINE_REGISTER(LoadOnDemand, "Pudlet.World.LoadOnDemand");

void LoadOnDemand::Describe(Engine::Schema<LoadOnDemand>& schema) {
    schema.Field("m_Placeholder", &LoadOnDemand::m_Placeholder);
    schema.Field("m_ResourcePrefab", &LoadOnDemand::m_ResourcePrefab);
}

Engine::MeshRenderer* LoadOnDemand::Renderer() {
    return Engine::CachedOnNode(m_Renderer, GetNode());
}

void LoadOnDemand::OnBecameVisible() {
    if (m_IsLoading)
        return;
    m_IsLoading = true;
    StartRoutine(LoadAsync(), "LoadAsync");
}

void LoadOnDemand::OnBecameInvisible() {
    if (!m_IsLoading)
        Unload();
}

void LoadOnDemand::OnDisable() {
    // A routine dies with its node's deactivation: a load cut short must not leave the flag standing.
    m_IsLoading = false;
}

void LoadOnDemand::Unload() {
    if (Engine::Node* copy = m_InstantiatedPrefab.Get())
        Engine::Node::Destroy(*copy);
    m_InstantiatedPrefab.Reset();
    if (Engine::Node* placeholder = m_Placeholder.Get())
        placeholder->SetActive(true);
    // With the template let go, the next showing has to load it again.
    m_LoadedResourcePrefab.reset();
}

Engine::Routine LoadOnDemand::LoadAsync() {
    if (!m_LoadedResourcePrefab && m_ResourcePrefab) {
        auto request =
            KavoCore::Resources::ResourceReferenceLoader::LoadAsync<Engine::Template>(m_ResourcePrefab.get());
        co_await request;
        // The stored pointer addresses the root node but shares ownership of the whole template,
        // which keeps it alive for cloning.
        if (auto loaded = request->As<Engine::Template>())
            m_LoadedResourcePrefab = std::shared_ptr<const Engine::Node>(loaded, &loaded->Root());
    }
    Engine::MeshRenderer* renderer = Renderer();
    if (!renderer || !renderer->IsVisible()) {
        Unload();
    } else if (m_LoadedResourcePrefab) {
        if (Engine::Node* placeholder = m_Placeholder.Get())
            placeholder->SetActive(false);
        // A copy that is still alive is reused, so a repeated load does not place a second one.
        if (!m_InstantiatedPrefab) {
            Engine::Node* parent = GetNode().Parent();
            Engine::Node& copy = Engine::Node::Clone(*m_LoadedResourcePrefab, parent);
            // The copy is a sibling of the marker and takes the parent's world position and
            // rotation, not the marker's own.
            if (parent) {
                copy.SetPosition(parent->Position());
                copy.SetRotation(parent->Rotation());
            }
            m_InstantiatedPrefab = &copy;
        }
    }
    m_IsLoading = false;
}

}  // namespace Pudlet::World
