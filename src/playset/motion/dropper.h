#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {

class IMoveable;

/// Gravity for bodies that fall: a fixed gain of downward speed each frame.
class Dropper final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Dropper>& schema);

    /// Adds the gravity to the item's velocity, when it has a body.
    static void ApplyDropForce(const IMoveable* item, Engine::Vector2 gravity);
    /// One frame of falling: gravity, then one velocity step.
    void ApplyDropper(const IMoveable* item) const;

    /// (0, -m_Gravity), units per frame per frame.
    Engine::Vector2 Gravity() const { return {0.0f, -m_Gravity}; }
    void SetGravity(float gravity) { m_Gravity = gravity; }

private:
    float m_Gravity = 0;  // 0..1, units per frame added to the downward speed every frame
};

}  // namespace KavoPlayset::Core
