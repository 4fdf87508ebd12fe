#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Panning {

/// Slows a coasting pan by a share of its velocity each frame.
class PanDamper final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PanDamper>& schema);

    /// Clamped to 0..1.
    float Damping() const;
    void SetDamping(float damping) { m_Damping = damping; }
    void ApplyDamping(Core::Moveable& moveable) const;

private:
    float m_Damping = 0;  // share of the velocity taken away per frame
};

}  // namespace KavoPlayset::Panning
