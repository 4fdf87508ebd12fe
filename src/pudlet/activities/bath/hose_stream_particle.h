#pragma once

#include <functional>

#include "foundation/pools/component_pool.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Collider2D;
class MeshRenderer;
}  // namespace Engine

namespace Pudlet::Bath {

/// One drop of the hose's stream: it falls from the nozzle, swells a little, and ends on the first of a hit on the
/// head's collider or passing its floor line, each reported through a callback. Speeds in units per frame.
class HoseStreamParticle : public Engine::Component, public KavoUtils::IComponentPoolElement {
public:
    static void Describe(Engine::Schema<HoseStreamParticle>& schema);

    using CollideCallback = std::function<void(HoseStreamParticle&, Engine::Collider2D&)>;
    using FloorCallback = std::function<void(HoseStreamParticle&)>;

    // Template settings.
    float Scale = 1;           // of the mesh's own width
    float ScaleDeviation = 0;  // relative spread of the size
    float GrowthRate = 1;      // on the radius per frame
    float StartSpeed = 0.05f;  // downward
    float Gravity = 0.002f;    // added downward each frame
    float Floor = -2;          // world y

    // Run-time state.
    Engine::Ref<Engine::Collider2D> Collider;
    CollideCallback CollideAction;
    FloorCallback FloorAction;
    bool IsDepooled = false;
    Engine::Vector2 Velocity{0.0f};
    Engine::Ref<KavoUtils::IComponentPool> Pool;

    float Radius() const { return m_Radius; }
    /// Also scales the drop so that its mesh reaches the radius on either side.
    void SetRadius(float radius);
    Engine::Vector2 Position() const;
    void SetPosition(Engine::Vector2 position);
    Engine::Node& Transform() const { return GetNode(); }
    Engine::MeshRenderer* MeshFilter();
    /// Half the mesh's own width; 1 without a mesh.
    float MeshExtentX();

    virtual void OnDepool(KavoUtils::IComponentPool* pool) override;
    virtual void OnRepool(KavoUtils::IComponentPool* pool) override;
    /// Back to the pool once; a second call does nothing.
    void Repool();

    void UpdatePosition();
    void ApplyGravity();
    void ApplyVelocity();
    void CheckFloor();
    void UpdateRadius();
    void DetectCollision();

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::MeshRenderer> m_MeshFilter;
    float m_Radius = 0;
};

}  // namespace Pudlet::Bath
