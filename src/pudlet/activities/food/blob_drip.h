#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/render/mesh_renderer.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/food/food_blob.h"

namespace Engine {
template <class T>
class Schema;
class Material;
}  // namespace Engine

namespace Pudlet::Food {

/// A drop of food that hangs under a blob, swinging with its motion, and can fall off it. The food scene leaves
/// it hanging idle.
class BlobDrip final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BlobDrip>& schema);

    static constexpr float SWING = 0.11f;     // units the drop swings either way
    static constexpr float GROW_TIME = 0.5f;  // s
    static constexpr float GROWN_SCALE = 2;
    static constexpr float GROW_OVERSHOOT = 3;
    static constexpr float FALL_GRAVITY = 0.001f;  // units per frame per frame
    static constexpr float SHRINK_TIME = 0.2f;     // s

    Engine::Node* MeshContainer() const { return m_MeshContainer.Get(); }
    Engine::MeshRenderer* GetMeshRenderer() const { return m_MeshRenderer.Get(); }
    FoodBlob* FromBlob() const { return m_FromBlob.Get(); }
    const std::shared_ptr<Engine::Material>& Mat() const { return m_Mat; }
    Engine::Vector2 PreviousPosition() const { return m_PreviousPosition; }
    Engine::Vector2 PositionVelocity() const { return m_PositionVelocity; }
    Engine::Vector2 SwingOffset() const { return m_SwingOffset; }
    Engine::Vector2 Velocity() const { return m_Velocity; }
    bool IsFree() const { return m_IsFree; }

    /// One step of hanging under the blob.
    void FollowBlob(FoodBlob& blob);
    /// Grows out of the blob, falls off it, and shrinks away.
    void Drip(FoodBlob& fromBlob);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Engine::Routine DripAsync();
    Engine::Routine ScaleDownAsync();

    Engine::Ref<Engine::Node> m_MeshContainer;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    Engine::Ref<FoodBlob> m_FromBlob;
    std::shared_ptr<Engine::Material> m_Mat;
    Engine::Vector2 m_PreviousPosition{0.0f};
    Engine::Vector2 m_PositionVelocity{0.0f};  // units per frame
    Engine::Vector2 m_SwingOffset{0.0f};
    Engine::Vector2 m_Velocity{0.0f};  // units per frame
    bool m_IsFree = false;
};

}  // namespace Pudlet::Food
