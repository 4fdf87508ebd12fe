#pragma once

#include <utility>
#include <vector>

#include "platform/math/types.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/grabbable.h"

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Panning {

class PanBounds;
class PanDamper;

/// Makes the pan follow carried pieces and driving vehicles toward the screen's edge: a push that grows as a
/// followed body leaves the central safe area and moves away from where its following began.
class PanTargetTracker final : public Engine::Component {
public:
    using Entry = std::pair<Engine::Ref<Core::Moveable>, Engine::Vector2>;

    static void Describe(Engine::Schema<PanTargetTracker>& schema);

    PanBounds* Bounds();
    Engine::Camera* GetCamera();
    PanDamper* Damper();
    /// The pan body: the one set in the scene, else the first on this object or its children.
    Core::Moveable* GetMoveable();
    void SetTuning(float strength, float safeArea, float responseFade);

    /// Follows a body, offset by the given vector; a missing or followed body is ignored.
    void Add(Core::Moveable* target, Engine::Vector2 offset);
    void Remove(Core::Moveable* target);
    /// Starts the following afresh from where the bodies are now.
    void RecalculateAnchors();
    /// Adds the following push to the pan velocity.
    void ApplyTrackingForce();

    const std::vector<Entry>& Targets() const { return m_Targets; }
    /// The anchor of a followed body; (0, 0) for one not followed.
    Engine::Vector2 Anchor(Core::Moveable* target) const;
    float GetTrackingResponse(Core::Moveable& target);
    Engine::Vector2 ClampTrackingForce(Engine::Vector2 force);

private:
    float OffsetX(Core::Moveable& target) const;
    Engine::Vector2 CalculateAnchor(Core::Moveable& target) const;
    float CalculateAnchorResponse(Core::Moveable& target);
    float CalculateTrackingResponse(Core::Moveable& target);
    float HalfWidth();
    std::vector<Entry>::iterator Find(std::vector<Entry>& entries, const Core::Moveable* target);

    Engine::Ref<PanBounds> m_Bounds;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<PanDamper> m_Damper;
    Engine::Ref<Core::Moveable> m_Moveable;
    float m_Strength = 0;          // push per unit of summed response
    float m_SafeArea = 0;          // share of the visible half width without push, below 1
    float m_ResponseFade = 0;      // distance over which the push fades in, above 0
    std::vector<Entry> m_Targets;  // followed bodies and their offsets
    std::vector<Entry> m_Anchors;  // per body, the x offset nearest the tracker so far, as (x, 0)
};

/// Has the pan follow its object's body while the object is grabbed.
class GrabbedPanTarget final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GrabbedPanTarget>& schema);

    Core::Grabbable* GetGrabbable();
    Core::Moveable* GetMoveable();
    PanTargetTracker* Tracker();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void StopTracking();
    void OnGrab(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);
    void OnRelease(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);

    Engine::Ref<Core::Grabbable> m_Grabbable;
    Engine::Ref<Core::Moveable> m_Moveable;
    Engine::Ref<PanTargetTracker> m_Tracker;
    Engine::Ref<Core::Grabbable> m_Listened;
    Engine::Connection m_GrabConnection;
    Engine::Connection m_ReleaseConnection;
    bool m_IsTracked = false;  // its body is in the tracker from its grab
};

}  // namespace KavoPlayset::Panning
