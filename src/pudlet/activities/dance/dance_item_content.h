#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Renderer;
}  // namespace Engine

namespace Pudlet::Dance {

/// The visible body of a toy: a damped spring that squashes it wide and stretches it tall at constant area,
/// keeping its bottom where it was.
class DanceItemContent final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DanceItemContent>& schema);

    static constexpr float SquishStiffness = 0.08f;
    static constexpr float SquishDamping = 0.85f;
    static constexpr float SquishEnergyLimit = 0.0016000001f;  // above it new pushes are ignored
    static constexpr float FORCE_TO_VELOCITY = 0.12f;          // squish speed of a full push
    static constexpr float MIN_HEIGHT = 0.01f;                 // of the local y scale

    Engine::Vector2 LocalBottomAnchor{0.0f};  // the bottom in the parent's space, taken at start
    float SquishVelocity = 0;

    /// 1 - the local y scale: positive is flatter and wider.
    float Squish() const;
    void SetSquish(float value);
    float SquishEnergy() const;

    Engine::Renderer* GetRenderer();
    Engine::Bounds Bounds();
    /// The middle of the bounds' lower edge, in world space.
    Engine::Vector2 Bottom();
    Engine::Vector2 LocalBottom();

    /// Ignored while the content still wobbles hard.
    void AddSquishForce(float amount);
    void ApplySquishForces();
    void ApplySquishVelocity();
    void ApplyBottomAnchor();

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Renderer> m_Renderer;
};

}  // namespace Pudlet::Dance
