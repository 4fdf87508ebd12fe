#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/behaviours/rig_behaviour.h"

namespace KavoPlayset::Toggles {
class Toggle;
}

namespace KavoPlayset::Rigs::Behaviours {

/// Steps a toggle once at each activation.
class ToggleOnBehaviour final : public Engine::Component, public IRigBehaviour {
public:
    static void Describe(Engine::Schema<ToggleOnBehaviour>& schema);

    void Activate() override { Trigger(); }
    void Deactivate() override {}
    void UpdateBehaviour() override {}
    void Trigger();

    /// The one set, else the one on this node, kept once found.
    Toggles::Toggle* GetToggle();

private:
    Engine::Ref<Toggles::Toggle> m_Toggle;
};

/// Fires a body reaction when the rig is asked for one, without changing the rig's current behaviour: the
/// reaction does all its work in Activate.
class BodyReactionActivator final : public Engine::Component, public IRigBehaviourMessageReceiver {
public:
    static void Describe(Engine::Schema<BodyReactionActivator>& schema);

    void ReceiveMessage(RigBehaviourMessage& message) override;

    IRigBehaviour* BodyReaction() const;
    void SetBodyReaction(Engine::Component* reaction) { m_BodyReaction = reaction; }

private:
    Engine::Ref<Engine::Component> m_BodyReaction;  // an IRigBehaviour
};

}  // namespace KavoPlayset::Rigs::Behaviours
