#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Pudlet::Food {

/// One splat of food stuck to the face, until a towel wipes it away.
class FoodSplat final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FoodSplat>& schema);

    const std::shared_ptr<Engine::Material>& SplatMaterial() const { return m_SplatMaterial; }
    void SetSplatMaterial(std::shared_ptr<Engine::Material> material);
    /// The food's own material, for the crumbs a wipe knocks off.
    const std::shared_ptr<Engine::Material>& SprayMaterial() const { return m_SprayMaterial; }
    void SetSprayMaterial(std::shared_ptr<Engine::Material> material) { m_SprayMaterial = std::move(material); }
    bool IsBeingCleaned() const { return m_IsBeingCleaned; }
    void SetIsBeingCleaned(bool cleaning) { m_IsBeingCleaned = cleaning; }

    /// Its renderer, added to its object on first use.
    Engine::MeshRenderer& Renderer();
    Engine::Node& Transform() const { return GetNode(); }

private:
    std::shared_ptr<Engine::Material> m_SplatMaterial;
    std::shared_ptr<Engine::Material> m_SprayMaterial;
    bool m_IsBeingCleaned = false;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
};

}  // namespace Pudlet::Food
