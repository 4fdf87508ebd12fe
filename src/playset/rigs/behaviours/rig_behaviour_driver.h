#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/behaviours/rig_behaviour.h"
#include "playset/rigs/rigs/part_interfaces.h"

namespace KavoPlayset::Rigs {
class RigDriver;
}

namespace KavoPlayset::Rigs::Behaviours {

/// Holds a rig's current behaviour and runs it as one of the rig's part drivers; it is also the rig's dispatcher,
/// handing each message at once to every receiver on the rig.
class RigBehaviourDriver final : public Engine::Component, public IPartDriver, public IRigBehaviourMessageDispatcher {
public:
    static void Describe(Engine::Schema<RigBehaviourDriver>& schema);

    IRigBehaviour* Behaviour() const;
    void SetBehaviour(IRigBehaviour* behaviour) { SetBehaviour(behaviour, false); }
    /// Deactivates the current behaviour and activates the new one, unless it is the current one and force is
    /// false. The stamp is taken after Activate, so a switch made inside Activate is overwritten by none.
    void SetBehaviour(IRigBehaviour* behaviour, bool force);

    /// Delivers the message to every receiver on the rig, in hierarchy order, before returning; a receiver may
    /// dispatch again, and that delivery completes first.
    void DispatchMessage(RigBehaviourMessage& message) override;

    int DriverPriority() const override { return m_DriverPriority; }
    void UpdateDriver() override;

    /// The nearest rig driver on this node or above, kept once found.
    Rigs::RigDriver* GetRigDriver();
    /// Frame time, in seconds, of the latest activation.
    float TimeBehaviourActivated() const { return m_TimeBehaviourActivated; }
    void SetTimeBehaviourActivated(float seconds) { m_TimeBehaviourActivated = seconds; }
    float TimeSinceBehaviourActivated() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    const std::vector<Engine::Ref<IRigBehaviourMessageReceiver>>& Receivers();

    Engine::Ref<Engine::Component> m_Behaviour;  // an IRigBehaviour; the one set in the scene data starts
    int m_DriverPriority = 0;                    // -10..10, higher first

    Engine::Ref<Rigs::RigDriver> m_RigDriver;
    std::vector<Engine::Ref<IRigBehaviourMessageReceiver>> m_Receivers;  // gathered at the first dispatch, kept
    bool m_ReceiversGathered = false;
    float m_TimeBehaviourActivated = 0;  // seconds
};

}  // namespace KavoPlayset::Rigs::Behaviours
