// The switcher's state machine and the small behaviours that end, switch or step by time and by activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "playset/rigs/behaviours/compound_behaviour.h"
#include "playset/rigs/behaviours/reaction_behaviours.h"
#include "playset/rigs/behaviours/rig_behaviour_driver.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/rigs/behaviours/rig_behaviour_switcher.h"
#include "playset/rigs/behaviours/timed_behaviours.h"
#include "playset/rigs/looking/look_target.h"
#include "playset/rigs/toggles/toggle.h"
#include "rig_fixture.h"

using namespace KavoPlayset::Rigs::Behaviours;
using namespace RigTesting;
using Engine::Node;
using Log = std::vector<std::string>;

namespace {

// Checks how messages and time move a rig from one behaviour to another. SwitchedRig builds the
// states as child nodes with a driver and a switcher on the root: messages go to the driver, the
// switcher hears them and sets the driver's next behaviour, and tests read the result as a node
// name or from the call log. Later tests add behaviours to the root and set the fixed or frame
// clock by hand, since time stands still otherwise. This look target gives focus messages
// something to point at.
class FixedTarget final : public Engine::Component, public KavoPlayset::Looking::ILookTarget {
public:
    static void Describe(Engine::Schema<FixedTarget>&) {}
    Engine::Vector2 Position() const override { return {0.0f, 0.0f}; }
    bool IsActive() const override { return true; }
};

ENGINE_REGISTER(FixedTarget, "Tests.FixedTarget");

/// A rig whose states are logged behaviours, idle to begin with.
struct SwitchedRig {
    Node& Root = Node::Create("Rig");
    // Each state keeps a pointer to this log, so a SwitchedRig must not be copied or moved while
    // its behaviours are in use.
    Log Calls;
    RigBehaviourDriver* Driver = nullptr;
    RigBehaviourSwitcher* Switcher = nullptr;
    LoggedBehaviour* Idle = nullptr;
    LoggedLookBehaviour* Look = nullptr;
    LoggedBehaviour* Eat = nullptr;
    LoggedBehaviour* Face = nullptr;
    LoggedBehaviour* Sleep = nullptr;

    explicit SwitchedRig(bool withEat = true) {
        // The root stays inactive until the switcher knows its states, so it does not wake up half
        // configured.
        Root.SetActive(false);
        Idle = &State<LoggedBehaviour>("Idle");
        Look = &State<LoggedLookBehaviour>("Look");
        Eat = withEat ? &State<LoggedBehaviour>("Eat") : nullptr;
        Face = &State<LoggedBehaviour>("Face");
        Sleep = &State<LoggedBehaviour>("Sleep");
        Driver = &Root.AddComponent<RigBehaviourDriver>();
        Switcher = &Root.AddComponent<RigBehaviourSwitcher>();
        Switcher->SetIdleState(Idle);
        Switcher->SetLookState(Look);
        Switcher->SetEatReactionState(Eat);
        Switcher->SetFaceReactionState(Face);
        Switcher->SetSleepState(Sleep);
        Root.SetActive(true);
        // Starting idle logs an activate, which is cleared next so that tests see just the calls
        // they cause.
        Driver->SetBehaviour(Idle);
        Calls.clear();
    }

    template <class T>
    T& State(const std::string& name) {
        // The node's name does double duty: Current returns it and the log entries begin with it.
        T& state = Node::Create(name, &Root).AddComponent<T>();
        state.Log = &Calls;
        return state;
    }

    std::string Current() const {
        // The driver hands out a behaviour interface, which has to be cast across to Component to
        // reach its node. A null behaviour casts to null and reads as none. Behaviours added to
        // the root itself read as Rig.
        auto* component = dynamic_cast<Engine::Component*>(Driver->Behaviour());
        return component ? component->GetNode().Name() : "none";
    }

    void Send(RigBehaviourMessage& message) { Driver->DispatchMessage(message); }
};

}  // namespace

TEST(RigBehaviourSwitcher, FollowsItsTransitionTable) {
    struct Step {
        const char* from;
        const char* message;
        const char* to;
        // What the face message reports back. For the other messages it stays false, because
        // nothing is asked of them.
        bool success;
    };
    // Every state is entered from idle first, then sent the message.
    const Step table[] = {
        {"Idle", "focus", "Look", false},   {"Idle", "eat", "Eat", false},      {"Idle", "face", "Face", true},
        {"Idle", "night", "Sleep", false},  {"Idle", "day", "Idle", false},     {"Look", "defocus", "Idle", false},
        {"Look", "timeout", "Idle", false}, {"Look", "eat", "Eat", false},      {"Look", "face", "Look", false},
        {"Look", "night", "Sleep", false},  {"Look", "day", "Look", false},     {"Eat", "focus", "Look", false},
        {"Eat", "timeout", "Idle", false},  {"Eat", "face", "Eat", false},      {"Face", "eat", "Eat", false},
        {"Face", "face", "Face", false},    {"Face", "defocus", "Idle", false}, {"Sleep", "face", "Face", true},
        {"Sleep", "day", "Idle", false},    {"Sleep", "focus", "Look", false},  {"Sleep", "timeout", "Idle", false},
        {"Sleep", "body", "Sleep", false},
    };
    for (const Step& step : table) {
        // A new rig for each row keeps one transition from leaving its state behind for the next.
        SwitchedRig rig;
        FixedTarget& target = Node::Create("Target").AddComponent<FixedTarget>();
        auto send = [&](const std::string& name) {
            // Created for every call, so the lambda can return its flag whichever message is sent.
            // The other messages live just for their own branch, which is enough because dispatch
            // finishes before it returns.
            TriggerFaceReactionMessage face;
            if (name == "focus") {
                LookTargetFocusMessage message(&target);
                rig.Send(message);
            } else if (name == "defocus") {
                LookTargetDefocusMessage message;
                rig.Send(message);
            } else if (name == "timeout") {
                TimeoutMessage message;
                rig.Send(message);
            } else if (name == "eat") {
                TriggerEatReactionMessage message(nullptr);
                rig.Send(message);
            } else if (name == "face") {
                rig.Send(face);
            } else if (name == "night" || name == "day") {
                TriggerSleepMessage message(name == "night");
                rig.Send(message);
            } else {
                // Any name not matched above ends up here, so a misspelt row would send a body
                // message.
                TriggerBodyReactionMessage message;
                rig.Send(message);
            }
            return face.Success;
        };
        const std::string from = step.from;
        // The starting state is reached by a real message and not set on the driver, so the
        // switcher takes part in the first step too. For Eat this sends eat from Idle, and Sleep
        // is what remains for night.
        if (from != "Idle")
            send(from == "Look" ? "focus" : from == "Eat" ? "eat" : from == "Face" ? "face" : "night");
        // If the first step fails, the row's own result would mean nothing, so the test stops
        // here.
        ASSERT_EQ(rig.Current(), from);
        bool success = send(step.message);
        EXPECT_EQ(rig.Current(), step.to) << step.from << " + " << step.message;
        EXPECT_EQ(success, step.success) << step.from << " + " << step.message;
        if (std::string(step.message) == "focus") {
            // The switch alone is not enough: the target carried by the message must have reached
            // the look behaviour.
            EXPECT_EQ(rig.Look->Target(), &target);
        }
    }
}

TEST(RigBehaviourSwitcher, MissingStatesMakeTheirStepsDoNothingOrFallBackToIdle) {
    SwitchedRig rig(false);
    TriggerEatReactionMessage eat(nullptr);
    // Starting from Look makes the fallback visible, since a rig that was idle already would look
    // the same whether or not it switched.
    rig.Driver->SetBehaviour(rig.Look);
    rig.Send(eat);
    EXPECT_EQ(rig.Current(), "Idle");  // no eat reaction: idle instead

    // A second eat message keeps the running reaction.
    SwitchedRig full;
    full.Send(eat);
    // With the first switch cleared away, an empty log proves that the second message neither
    // deactivates nor restarts the reaction.
    full.Calls.clear();
    full.Send(eat);
    EXPECT_TRUE(full.Calls.empty());

    // Without a look behaviour a focus does nothing at all.
    SwitchedRig blind;
    // The look state is destroyed after the switcher was given it, so the switcher has to notice a
    // state that has gone as well as one that was never set.
    Node::DestroyImmediate(blind.Look->GetNode());
    LookTargetFocusMessage focus(nullptr);
    blind.Send(focus);
    EXPECT_EQ(blind.Current(), "Idle");
    EXPECT_FALSE(blind.Switcher->IsSleeping());
    EXPECT_TRUE(blind.Switcher->IsIdle());
}

TEST(TimeoutBehaviour, AsksToTimeOutAtEveryUpdateOnceTheFixedStepTimeHasPassedItsDuration) {
    SwitchedRig rig;
    TimeoutBehaviour& timeout = rig.Root.AddComponent<TimeoutBehaviour>();
    // The clock is set before the switch because activation records the start time.
    Engine::Time::SetFixedTime(1.0);
    rig.Driver->SetBehaviour(&timeout);
    timeout.UpdateBehaviour();
    EXPECT_EQ(rig.Current(), "Rig");  // still running: no time has passed
    Engine::Time::SetFixedTime(1.02);
    // At 0.02 past the start the behaviour sends its timeout, and the switcher answers by going to
    // Idle, though this behaviour is not one of its states.
    timeout.UpdateBehaviour();
    EXPECT_EQ(rig.Current(), "Idle");

    timeout.SetDuration(0.5f);
    // Activated by hand, without the driver, so the start moves to 1.02. At 1.5 the elapsed time
    // is 0.48, just under the duration of 0.5.
    timeout.Activate();
    Engine::Time::SetFixedTime(1.5);
    EXPECT_NEAR(timeout.TimeSinceActivated(), 0.48f, 1e-5f);
    rig.Driver->SetBehaviour(rig.Look);
    // A timeout sent too early would show here, because Look answers one by going to Idle.
    timeout.UpdateBehaviour();
    EXPECT_EQ(rig.Current(), "Look");
}

TEST(SetBehaviourAfterDelay, SwitchesTheDriverOnceTheFrameTimeHasPassedTheDelay) {
    SwitchedRig rig;
    SetBehaviourAfterDelay& delayed = rig.Root.AddComponent<SetBehaviourAfterDelay>();
    delayed.SetBehaviourDriver(rig.Driver);
    delayed.SetBehaviour(rig.Sleep);
    delayed.SetDelay(0.01f);
    rig.Driver->SetBehaviour(&delayed);
    // No frame has begun since activation, so the elapsed time is 0 and the delay of 0.01 is not
    // over. One frame of about 0.0167 is enough.
    delayed.UpdateBehaviour();
    EXPECT_EQ(rig.Current(), "Rig");
    Engine::Time::BeginFrame(1.0f / 60);
    delayed.UpdateBehaviour();
    EXPECT_EQ(rig.Current(), "Sleep");
}

TEST(CompoundBehaviour, RunsItsMembersInOrderAndSkipsWhatIsNoBehaviour) {
    SwitchedRig rig;
    CompoundBehaviour& compound = rig.Root.AddComponent<CompoundBehaviour>();
    // The driver is a component but no behaviour, and the third entry is null. Both are passed
    // over without stopping the members after them.
    compound.SetBehaviours({rig.Face, rig.Driver, nullptr, rig.Idle});
    rig.Calls.clear();
    compound.Activate();
    compound.UpdateBehaviour();
    compound.Deactivate();
    // The order is that of the list, not of creation, where Idle came before Face. Deactivation
    // runs the same way round and not in reverse.
    EXPECT_EQ(rig.Calls, (Log{"Face:activate", "Idle:activate", "Face:update", "Idle:update", "Face:deactivate",
                              "Idle:deactivate"}));
}

TEST(ReactionBehaviours, ATogglesStepsAtEachActivationAndABodyReactionFiresWithoutASwitch) {
    SwitchedRig rig;
    Node& shelf = Node::Create("Shelf", &rig.Root);
    for (const char* name : {"A", "B", "C"})
        Node::Create(name, &shelf);
    KavoPlayset::Toggles::Toggle& toggle = shelf.AddComponent<KavoPlayset::Toggles::Toggle>();
    ToggleOnBehaviour& stepper = shelf.AddComponent<ToggleOnBehaviour>();
    // With three children the index goes from 0 to 1, 2, back to 0 and then 1, so the fourth
    // activation shows the wrap-around.
    stepper.Activate();
    stepper.Activate();
    stepper.Activate();
    stepper.Activate();
    EXPECT_EQ(toggle.ActiveIndex(), 1);
    EXPECT_TRUE(shelf.Child(1).ActiveSelf());
    EXPECT_FALSE(shelf.Child(0).ActiveSelf());

    BodyReactionActivator& activator = rig.Root.AddComponent<BodyReactionActivator>();
    activator.SetBodyReaction(rig.Face);
    // Receivers are gathered at a driver's first dispatch, so the activator has to be on the rig
    // before this one sends anything.
    RigBehaviourDriver& fresh = rig.Root.AddComponent<RigBehaviourDriver>();  // gathers the activator too
    TriggerBodyReactionMessage body;
    TimeoutMessage other;
    rig.Calls.clear();
    // Handed over directly, a message of another type must leave the log empty.
    activator.ReceiveMessage(other);
    fresh.DispatchMessage(body);
    EXPECT_EQ(rig.Calls, (Log{"Face:activate"}));
    // Current reads the rig's first driver. The face behaviour was activated on its own, so Idle
    // was not deactivated and remains the current one.
    EXPECT_EQ(rig.Current(), "Idle");
}
