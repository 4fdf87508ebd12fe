#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/grabbable.h"
#include "playset/pieces/spots/spot_manager.h"

namespace Engine {
class Node;
}

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Sockets {
class SnappingForce;
}

namespace KavoPlayset::Spots::Common {

/// A panel that slides along one axis between two stops: dragged by a finger, flung by a tap, pushed by landings.
class SlidingPanel final : public Engine::Component {
public:
    enum class Orientations { Horizontal = 0, Vertical = 1 };

    /// The effective mass is never below this.
    static constexpr float MIN_MASS = 1.0f;

    static void Describe(Engine::Schema<SlidingPanel>& schema);

    /// One frame: friction, the finger's drag, the move, then the stops.
    void UpdateSlider();
    void ApplyForce(Engine::Vector2 force);
    /// The local velocity, with all but the axis component cleared.
    void SetVelocity(Engine::Vector2 velocity);
    /// Flings the panel towards the farther stop.
    void ApplyTap();
    /// While resting at a stop, the drag may pull the panel away from it but not further past it.
    Engine::Vector2 ClampedDragForce(Engine::Vector2 force);

    Core::Moveable* GetMoveable();
    Core::Grabbable* GetGrabbable();
    Sockets::SnappingForce* GetSnappingForce();
    float Mass() const;
    Engine::Vector2 StopA() const { return Axis() * m_StopA; }
    Engine::Vector2 StopB() const { return Axis() * m_StopB; }
    /// Where the panel stands between the stops, 0 to 1.
    float Progress();
    bool IsStopped() const { return m_IsStopped; }

    Orientations Orientation() const { return m_Orientation; }
    void SetOrientation(Orientations orientation) { m_Orientation = orientation; }
    void SetMass(float mass) { m_Mass = mass; }
    void SetDragStiffness(float stiffness) { m_DragStiffness = stiffness; }
    void SetFriction(float friction) { m_Friction = friction; }
    void SetStops(float a, float b) {
        m_StopA = a;
        m_StopB = b;
    }
    void SetTapStrength(float strength) { m_TapStrength = strength; }
    void SetImpactAudio(Engine::Node* audio, float volumeRange) {
        m_ImpactAudio = audio;
        m_ImpactVolumeRange = volumeRange;
    }
    void SetSwipeAudio(Engine::Node* audio, float volumeRange) {
        m_SwipeAudio = audio;
        m_SwipeVolumeRange = volumeRange;
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnRelease(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);
    void OnForceAt(Engine::Vector2 force, Engine::Vector2 point);

    Engine::Vector2 Axis() const;
    float AxisOf(Engine::Vector2 vector) const;
    Engine::Vector2 WithAxis(Engine::Vector2 vector, float value) const;
    void ApplyStops();
    void PlayAudio(Engine::Node* audio, float range, float minimum);

    Orientations m_Orientation = Orientations::Horizontal;
    float m_Mass = 0.0f;           // 1 to 100
    float m_DragStiffness = 0.0f;  // fraction of the finger's distance per frame
    float m_Friction = 0.0f;       // fraction of the velocity lost per frame; also a tap's gain
    float m_StopA = 0.0f;          // along the axis, in the parent's space
    float m_StopB = 0.0f;
    float m_TapStrength = 0.0f;
    Engine::Ref<Engine::Node> m_ImpactAudio;
    float m_ImpactVolumeRange = 0.0f;  // impact speed that yields full volume
    Engine::Ref<Engine::Node> m_SwipeAudio;
    float m_SwipeVolumeRange = 0.0f;  // swipe speed that yields full volume
    Engine::Color m_GizmoColor{0.0f, 0.0f, 0.0f, 1.0f};

    Engine::Ref<Core::Grabbable> m_Grabbable;
    Engine::Ref<Core::Moveable> m_Moveable;
    Engine::Ref<Sockets::SnappingForce> m_SnappingForce;
    Engine::Ref<Core::Grabbable> m_ListenedGrabbable;
    Engine::Ref<Sockets::SnappingForce> m_ListenedForce;
    Engine::Connection m_ReleaseConnection;
    Engine::Connection m_ForceConnection;
    bool m_IsStopped = false;
};

/// Runs a sliding panel's frame with the other spot drivers.
class SlidingPanelDriver final : public Engine::Component, public ISpotDriver {
public:
    static void Describe(Engine::Schema<SlidingPanelDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;
    /// The set panel, else the first on this node or below.
    SlidingPanel* Panel();

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<SlidingPanel> m_SlidingPanel;
};

}  // namespace KavoPlayset::Spots::Common

ENGINE_ENUM(KavoPlayset::Spots::Common::SlidingPanel::Orientations,
            {{"Horizontal", KavoPlayset::Spots::Common::SlidingPanel::Orientations::Horizontal},
             {"Vertical", KavoPlayset::Spots::Common::SlidingPanel::Orientations::Vertical}});
