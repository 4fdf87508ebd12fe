#pragma once

#include "platform/scene/ref.h"

namespace KavoPlayset::Eating {
class IEdible;
}
namespace KavoPlayset::Looking {
class ILookTarget;
}

namespace KavoPlayset::Rigs::Behaviours {

class IRigBehaviour;

/// What asks a rig to change what it does. A sender makes one for a single dispatch; receivers tell the kinds
/// apart by an is-a test.
class RigBehaviourMessage {
public:
    virtual ~RigBehaviourMessage() = default;

    /// Hands the message to the first dispatcher on the sender's node or above; dropped without one.
    static void Dispatch(IRigBehaviour& sender, RigBehaviourMessage& message);
};

/// Something to look at has been found.
class LookTargetFocusMessage final : public RigBehaviourMessage {
public:
    explicit LookTargetFocusMessage(Looking::ILookTarget* target);

    /// The first edible on the target's node or above is edible now; false without a target.
    static bool IsTargetEdible(Looking::ILookTarget* target);

    Looking::ILookTarget* Target() const { return m_Target; }
    bool IsEdible() const { return m_IsEdible; }

private:
    Looking::ILookTarget* m_Target;  // lives at least as long as the dispatch
    bool m_IsEdible;
};

/// The look target is gone or has been out of sight too long.
class LookTargetDefocusMessage final : public RigBehaviourMessage {};

/// A timed behaviour has run its time.
class TimeoutMessage final : public RigBehaviourMessage {};

/// The rig has just eaten.
class TriggerEatReactionMessage final : public RigBehaviourMessage {
public:
    explicit TriggerEatReactionMessage(Eating::IEdible* edible) : m_Edible(edible) {}
    Eating::IEdible* Edible() const { return m_Edible; }

private:
    Eating::IEdible* m_Edible;
};

/// A request to pull a face; the receiver that starts one sets Success, which the sender reads afterwards.
class TriggerFaceReactionMessage final : public RigBehaviourMessage {
public:
    bool Success = false;
};

/// Night (true) or day (false).
class TriggerSleepMessage final : public RigBehaviourMessage {
public:
    explicit TriggerSleepMessage(bool isSleep) : m_IsSleep(isSleep) {}
    bool IsSleep() const { return m_IsSleep; }

private:
    bool m_IsSleep;
};

/// A tap that gave no face reaction asks for a body reaction.
class TriggerBodyReactionMessage final : public RigBehaviourMessage {};

/// A behaviour has finished; nothing answers it.
class BehaviourCompleteMessage final : public RigBehaviourMessage {
public:
    explicit BehaviourCompleteMessage(IRigBehaviour* behaviour) : m_Behaviour(behaviour) {}
    IRigBehaviour* Behaviour() const { return m_Behaviour; }
    void SetBehaviour(IRigBehaviour* behaviour) { m_Behaviour = behaviour; }

private:
    IRigBehaviour* m_Behaviour;
};

}  // namespace KavoPlayset::Rigs::Behaviours
