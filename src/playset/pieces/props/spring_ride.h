#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/grabbable.h"
#include "playset/pieces/spots/spot_manager.h"

namespace KavoPlayset::Core {
class Rotatable;
class Stretchable;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Spots::Common {

/// Lets a finger pull a spring-mounted ride about within a small circle round where it took hold; the ride's own
/// springs bring it back once let go.
class SpringRideDragger final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SpringRideDragger>& schema);

    /// One frame of the finger's pull, while grabbed.
    void UpdateDragger();

    Core::Rotatable* GetRotatable() const { return m_Rotatable.Get(); }
    Core::Stretchable* GetStretchable() const { return m_Stretchable.Get(); }
    Core::Grabbable* GetGrabbable() const { return m_Grabbable.Get(); }
    bool IsGrabbed() const;
    Engine::Vector2 GrabOrigin() const { return m_GrabOrigin; }

    void SetParts(Core::Rotatable* rotatable, Core::Stretchable* stretchable, Core::Grabbable* grabbable);
    void SetTuning(float strength, float damping, float limit);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnGrab(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);

    Engine::Ref<Core::Rotatable> m_Rotatable;
    Engine::Ref<Core::Stretchable> m_Stretchable;
    Engine::Ref<Core::Grabbable> m_Grabbable;
    float m_Strength = 0.2f;  // force per unit of distance to the target
    float m_Damping = 0.2f;   // fraction of the ride's speed removed per frame while grabbed
    float m_Limit = 0.5f;     // radius round the grab origin that the target keeps within

    Engine::Vector2 m_GrabOrigin{0.0f};
    Engine::Ref<Core::Grabbable> m_ListenedGrabbable;
    Engine::Connection m_GrabConnection;
};

/// Runs a spring ride's finger pull with the other spot drivers.
class SpringRideDriver final : public Engine::Component, public ISpotDriver {
public:
    static void Describe(Engine::Schema<SpringRideDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;
    /// The set dragger, else the first on this node or below.
    SpringRideDragger* RideDragger();

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<SpringRideDragger> m_RideDragger;
};

}  // namespace KavoPlayset::Spots::Common
