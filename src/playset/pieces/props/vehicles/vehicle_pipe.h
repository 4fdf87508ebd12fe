#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Node;
}

namespace KavoPlayset::Core {
class Moveable;
class StretchSpring;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Rigs {
class IDock;
}

namespace KavoPlayset::Spots::Vehicles {

/// A part that rides on a rig dock: it follows the dock sideways, can be thrown up and falls back, and never sinks
/// below its resting point.
class VehiclePipeSocketAnchor final : public Engine::Component {
public:
    static void Describe(Engine::Schema<VehiclePipeSocketAnchor>& schema);

    Core::Moveable* GetMoveable();
    Rigs::IDock* Dock() const;
    void SetDock(Rigs::IDock* dock);
    /// Where the part rests, in the dock's space.
    Engine::Vector2 AnchorPoint() const { return m_AnchorPoint; }
    void SetGravity(float gravity) { m_Gravity = gravity; }

    /// Raised on every dock update on which the part rests on, or lands on, its point.
    Engine::Event<VehiclePipeSocketAnchor&> OnDidApplyAnchor;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnDockUpdate(Rigs::IDock& dock);

    Engine::Ref<Engine::Component> m_Dock;  // an IDock
    float m_Gravity = 0.0f;                 // fall per frame; also the landing tolerance

    Engine::Ref<Core::Moveable> m_Moveable;
    Engine::Vector2 m_AnchorPoint{0.0f};
    Engine::Ref<Engine::Component> m_ListenedDock;
    Engine::Connection m_DockConnection;
};

/// A pipe that winds up with the distance travelled and pops with a sound when the wind-up comes round.
class VehiclePipeDriver final : public Engine::Component {
public:
    static void Describe(Engine::Schema<VehiclePipeDriver>& schema);

    /// One frame of the pipe for the vehicle's velocity.
    void UpdatePipe(Engine::Vector2 velocity);

    Core::StretchSpring* Spring();
    float Phase() const { return m_Phase; }
    float TimeUntilAudio() const { return m_TimeUntilAudio; }

    void SetAudio(Engine::Node* audio, float delay) {
        m_Audio = audio;
        m_AudioDelay = delay;
    }
    void SetWindup(float frequency, float distance) {
        m_Freq = frequency;
        m_WindupDist = distance;
    }

private:
    Engine::Ref<Engine::Node> m_Audio;
    float m_AudioDelay = 0.0f;  // seconds between a pop and its sound
    float m_Freq = 0.0f;        // phase per unit of horizontal speed
    float m_WindupDist = 0.0f;  // squash at the end of a wind-up

    Engine::Ref<Core::StretchSpring> m_Spring;
    float m_Phase = 0.0f;  // [0, 1)
    float m_TimeUntilAudio = 0.0f;
};

}  // namespace KavoPlayset::Spots::Vehicles
