#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {

class Rotatable;

/// Swings a rotatable under gravity: only gravity's part along the arm's tangent turns it.
class Pendulum final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Pendulum>& schema);

    /// One frame: damping, gravity on the arm's end, then one rotation step.
    void ApplyPendulum();
    /// (0, -m_Gravity), units per frame per frame.
    Engine::Vector2 Gravity() const { return {0.0f, -m_Gravity}; }
    /// The one set, else the first on this node or above, remembered once found.
    Rotatable* GetRotatable();

    static void ApplyDamping(Rotatable& rotatable, float damping);
    static void ApplyGravity(Rotatable& rotatable, Engine::Vector2 gravity);
    /// Height energy of the arm's end above its lowest point plus its motion energy.
    static float CalculateEnergy(Engine::Vector2 gravity, Engine::Vector2 endPoint, Engine::Vector2 linearVelocity);

private:
    Engine::Ref<Rotatable> m_Rotatable;
    float m_Gravity = 0;  // 0..1
    float m_Damping = 0;  // 0..1
};

}  // namespace KavoPlayset::Core
