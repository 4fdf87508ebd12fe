/*
 * Holds the state, timing and spring values of a flower whose visuals node is scaled open and
 * shut; SetState is the one place where the state changes.
 */
#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::World {

/// A flower that pops open with a springy bounce and closes by shrinking; scene events switch it.
class Flower : public Engine::Component {
public:
    // Activating and Deactivating are animated and end in Active and Inactive; Unknown lasts until
    // the first SetState, at the latest the one in OnStart.
    enum class FlowerState : int32_t { Unknown = 0, Activating = 1, Active = 2, Deactivating = 3, Inactive = 4 };

    static void Describe(Engine::Schema<Flower>& schema);

    FlowerState State() const { return m_State; }
    void SetState(FlowerState state);
    float StateTime() const;
    Engine::Vector3 Scale() const;
    void SetScale(const Engine::Vector3& scale);
    Engine::Node* Visuals() const { return m_Visuals.Get(); }
    void SetVisuals(Engine::Node* visuals) { m_Visuals = visuals; }
    const Engine::Vector3& ScaleVelocity() const { return m_ScaleVelocity; }

    void Toggle();
    void Activate();
    void Deactivate();

    void Reset() override {}

protected:
    void OnStart() override;
    void OnUpdate() override;
    virtual void OnStateWillChange(FlowerState oldState, FlowerState newState) {}
    virtual void OnStateDidChange(FlowerState oldState, FlowerState newState);

private:
    bool UpdateScaleDown();
    bool UpdateBounceScale();

    Engine::Ref<Engine::Node> m_Visuals;
    // The scale at the last state change, from which closing interpolates.
    Engine::Vector3 m_StateStartScale{1.0f};
    float m_StateStartTime = 0.0f;
    FlowerState m_State = FlowerState::Unknown;
    // Carried from frame to frame while opening, and zeroed when an opening begins.
    Engine::Vector3 m_ScaleVelocity{0.0f};
    Engine::Vector3 m_TargetScale{1.0f};
};

}  // namespace Pudlet::World
