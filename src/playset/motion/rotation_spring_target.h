#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {
class Rotatable;
}

namespace KavoPlayset::Rotation {

/// Aims a rotatable's spring at this node: the rotatable settles with its local angle along the direction from
/// this node to its pivot.
class RotationSpringTarget final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RotationSpringTarget>& schema);

    /// One frame: damping, the pull towards the aimed angle, then one rotation step.
    void UpdateTarget();
    Engine::Node& Transform() const { return GetNode(); }

    Engine::Ref<Core::Rotatable> Rotatable;
    float Stiffness = 0;  // 0..1
    float Damping = 0;    // 0..1
};

}  // namespace KavoPlayset::Rotation
