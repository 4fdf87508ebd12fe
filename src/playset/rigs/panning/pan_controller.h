#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Parallax {
class ParallaxTransform;
}

namespace KavoPlayset::Panning {

class PanDamper;
class PanDragger;
class PanLimiter;
class PanTargetTracker;

/// Runs one frame of the sideways pan: tracking, damping, drag and limits shape the pan body's velocity, then the root
/// of the parallax tree moves by it and every layer follows. The camera never moves.
class PanController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PanController>& schema);

    PanDamper* Damper();
    PanDragger* Dragger();
    PanLimiter* Limiter();
    PanTargetTracker* Tracker();
    /// The dragger's pan body.
    Core::Moveable* GetMoveable();
    /// The parallax node on the pan body's object.
    Parallax::ParallaxTransform* GetParallaxTransform();

    void UpdatePan();
    /// Moves the pan body by its velocity through the parallax tree; the velocity stays for the next frame.
    void ApplyPan();

private:
    Engine::Ref<PanDamper> m_Damper;
    Engine::Ref<PanDragger> m_Dragger;
    Engine::Ref<PanLimiter> m_Limiter;
    Engine::Ref<PanTargetTracker> m_Tracker;
    Engine::Ref<Parallax::ParallaxTransform> m_ParallaxTransform;
};

}  // namespace KavoPlayset::Panning
