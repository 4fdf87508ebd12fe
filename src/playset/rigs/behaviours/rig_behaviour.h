#pragma once

namespace KavoPlayset::Rigs::Behaviours {

class RigBehaviourMessage;

/// One thing a rig does at a time: switched on, run once a frame while current, switched off. Deactivate may
/// come while the behaviour is not active.
class IRigBehaviour {
public:
    virtual ~IRigBehaviour() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void UpdateBehaviour() = 0;
};

/// Hands a message at once to every receiver of its rig.
class IRigBehaviourMessageDispatcher {
public:
    virtual ~IRigBehaviourMessageDispatcher() = default;
    virtual void DispatchMessage(RigBehaviourMessage& message) = 0;
};

/// Reacts to the messages of its rig.
class IRigBehaviourMessageReceiver {
public:
    virtual ~IRigBehaviourMessageReceiver() = default;
    virtual void ReceiveMessage(RigBehaviourMessage& message) = 0;
};

}  // namespace KavoPlayset::Rigs::Behaviours
