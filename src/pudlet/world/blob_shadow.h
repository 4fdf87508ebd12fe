#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Pudlet::World {

class WorldBaby;

/// A soft round shadow on the floor line under a baby that is lifted or thrown.
class BlobShadow : public Engine::Component {
public:
    static void Describe(Engine::Schema<BlobShadow>& schema);

    WorldBaby* Baby();
    float FloorOffset() const { return m_FloorOffset; }
    float WidthScale() const { return m_WidthScale; }
    Engine::MeshRenderer* Renderer();
    std::shared_ptr<Engine::Material> Material();
    const Engine::Vector3& InitialScale() const { return m_InitialScale; }

    void Reset() override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    float m_FloorOffset = 0.0f;
    float m_WidthScale = 1.0f;
    Engine::Vector3 m_InitialScale{1.0f};
    Engine::Ref<WorldBaby> m_Baby;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
};

}  // namespace Pudlet::World
