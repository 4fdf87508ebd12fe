#pragma once

#include <memory>

#include "content/resources/resource_reference.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class MeshRenderer;
class Template;
}  // namespace Engine

namespace Pudlet::World {

/// Keeps heavy scenery out of memory until its marker comes on screen: then the real object is loaded and
/// placed at the marker's parent; when the marker leaves the view, the copy goes again.
class LoadOnDemand : public Engine::Component {
public:
    static void Describe(Engine::Schema<LoadOnDemand>& schema);

    Engine::Node* Placeholder() const { return m_Placeholder.Get(); }
    Engine::MeshRenderer* Renderer();
    const std::shared_ptr<KavoCore::Resources::ResourceReference>& ResourcePrefab() const { return m_ResourcePrefab; }
    void SetResourcePrefab(std::shared_ptr<KavoCore::Resources::ResourceReference> prefab) {
        m_ResourcePrefab = std::move(prefab);
    }
    bool IsLoading() const { return m_IsLoading; }
    Engine::Node* InstantiatedPrefab() const { return m_InstantiatedPrefab.Get(); }

    void Unload();

protected:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void OnDisable() override;
    /// Loads the template when none is held and places a copy while the marker is still in view.
    virtual Engine::Routine LoadAsync();
    void FinishLoading() { m_IsLoading = false; }

private:
    Engine::Ref<Engine::Node> m_Placeholder;
    std::shared_ptr<KavoCore::Resources::ResourceReference> m_ResourcePrefab;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    bool m_IsLoading = false;
    std::shared_ptr<const Engine::Node> m_LoadedResourcePrefab;
    Engine::Ref<Engine::Node> m_InstantiatedPrefab;
};

}  // namespace Pudlet::World
