// The behaviour driver: one current behaviour, switched with deactivation and activation, and messages delivered
// synchronously and re-entrantly to every receiver gathered at the first dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "playset/rigs/behaviours/rig_behaviour_driver.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/rigs/rigs/rig_driver.h"
#include "playset/rigs/rigs/rig_manager.h"
#include "rig_fixture.h"

using namespace KavoPlayset::Rigs;
using namespace KavoPlayset::Rigs::Behaviours;
using namespace RigTesting;
using Engine::Node;
using Log = std::vector<std::string>;

namespace {

// Checks the behaviour driver through behaviours and receivers that write each call into a shared
// log, so that a test compares whole sequences and an extra or misplaced call fails it. Tests
// clear the log after their setup, which makes calls of its own. The driver is switched directly,
// updated directly or through the rig manager, and used as the dispatcher of messages. The log
// passed in here is kept by address and must outlive the calls made on the behaviour.
LoggedBehaviour& MakeBehaviour(const std::string& name, Node& parent, Log& log) {
    LoggedBehaviour& behaviour = Node::Create(name, &parent).AddComponent<LoggedBehaviour>();
    behaviour.Log = &log;
    return behaviour;
}

// Advances the frame clock by one frame at 60 per second.
void NextFrame() {
    Engine::Time::BeginFrame(1.0f / 60);
}

}  // namespace

TEST(RigBehaviourDriver, EnablingRestartsTheCurrentBehaviourAndSwitchingItAgainNeedsForce) {
    Node& rig = Node::Create("Rig");
    rig.SetActive(false);
    rig.AddComponent<RigDriver>();
    Log log;
    LoggedBehaviour& idle = MakeBehaviour("Idle", rig, log);
    LoggedBehaviour& look = MakeBehaviour("Look", rig, log);
    RigBehaviourDriver& driver = rig.AddComponent<RigBehaviourDriver>();
    driver.SetEnabled(false);
    driver.SetBehaviour(&idle);  // switched while disabled: activated here all the same
    log.clear();
    rig.SetActive(true);
    // The behaviour was already activated while the driver was disabled, so enabling first
    // deactivates it and then starts it afresh. Activating the node alone logs nothing, as the
    // single pair below shows.
    driver.SetEnabled(true);
    EXPECT_EQ(log, (Log{"Idle:deactivate", "Idle:activate"}));

    // Without a new frame the forced switch below would get the same time stamp, and the
    // greater-than check would fail.
    NextFrame();
    float stamp = driver.TimeBehaviourActivated();
    log.clear();
    driver.SetBehaviour(&idle);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(driver.TimeBehaviourActivated(), stamp);
    // Force runs the full restart on the same behaviour and renews the stamp. The time since
    // activation is exactly 0 because both readings come from the same frame.
    driver.SetBehaviour(&idle, true);
    EXPECT_EQ(log, (Log{"Idle:deactivate", "Idle:activate"}));
    EXPECT_GT(driver.TimeBehaviourActivated(), stamp);
    EXPECT_EQ(driver.TimeSinceBehaviourActivated(), 0.0f);

    log.clear();
    driver.SetBehaviour(&look);
    driver.UpdateDriver();
    // Disabling logs one deactivate and enabling logs another before its activate, so a behaviour
    // must bear being deactivated twice in a row.
    driver.SetEnabled(false);
    driver.SetEnabled(true);
    driver.SetBehaviour(nullptr);
    // With no behaviour set the update does nothing: the log ends with the deactivate from the
    // switch to null.
    driver.UpdateDriver();
    EXPECT_EQ(log, (Log{"Idle:deactivate", "Look:activate", "Look:update", "Look:deactivate", "Look:deactivate",
                        "Look:activate", "Look:deactivate"}));
    EXPECT_EQ(driver.Behaviour(), nullptr);
}

TEST(RigBehaviourDriver, RunsItsBehaviourInTheRigsPartDriverOrder) {
    Node& scene = Node::Create("Scene");
    RigManager& manager = scene.AddComponent<RigManager>();
    Node& rig = Node::Create("Rig");
    rig.AddComponent<RigDriver>();
    Log log;
    // The larger number runs first. The behaviour driver is added last but runs between 1 and -1,
    // so the order does not follow that of adding.
    MakePartDriver("Early", 1, rig, log);
    MakePartDriver("Late", -1, rig, log);
    LoggedBehaviour& idle = MakeBehaviour("Idle", rig, log);
    RigBehaviourDriver& driver = rig.AddComponent<RigBehaviourDriver>();
    driver.SetBehaviour(&idle);
    log.clear();
    manager.UpdateRigs();
    EXPECT_EQ(log, (Log{"Early", "Idle:update", "Late"}));
    driver.SetEnabled(false);
    log.clear();
    manager.UpdateRigs();
    EXPECT_EQ(log, (Log{"Early", "Late"}));
}

TEST(RigBehaviourDriver, DeliversToReceiversInHierarchyOrderGatheredOnceAndReEntrantly) {
    Node& rig = Node::Create("Rig");
    RigBehaviourDriver& driver = rig.AddComponent<RigBehaviourDriver>();
    Log log;
    LoggedReceiver& first = rig.AddComponent<LoggedReceiver>();
    first.Tag = "1";
    LoggedReceiver& second = rig.AddComponent<LoggedReceiver>();
    second.Tag = "2";
    second.SetEnabled(false);  // disabled receivers on active nodes are still told
    Node& child = Node::Create("Child", &rig);
    LoggedReceiver& third = child.AddComponent<LoggedReceiver>();
    Node& hidden = Node::Create("Hidden", &rig);
    hidden.AddComponent<LoggedReceiver>().Log = &log;
    hidden.SetActive(false);
    for (LoggedReceiver* receiver : {&first, &second, &third})
        receiver->Log = &log;

    // The first receiver's reaction sends a further message, delivered in full before the second hears the first.
    bool nested = false;
    // A receiver logs before it reacts. The inner dispatch reaches this receiver too, so the flag
    // must be set before dispatching or the reaction would call itself without end. The log reads
    // Rig1 for the outer message, then Rig1, Rig2, Child for the inner one, then Rig2, Child for
    // the rest of the outer one.
    first.React = [&](RigBehaviourMessage&) {
        if (nested)
            return;
        nested = true;
        TimeoutMessage inner;
        driver.DispatchMessage(inner);
    };
    TimeoutMessage message;
    driver.DispatchMessage(message);
    EXPECT_EQ(log, (Log{"Rig1", "Rig1", "Rig2", "Child", "Rig2", "Child"}));

    // Receivers that arrive later are never told; one destroyed since is passed over.
    hidden.SetActive(true);
    Node::Create("Later", &rig).AddComponent<LoggedReceiver>().Log = &log;
    Node::DestroyImmediate(child);
    log.clear();
    driver.DispatchMessage(message);
    EXPECT_EQ(log, (Log{"Rig1", "Rig2"}));
}

TEST(RigBehaviourMessage, TheSenderReadsTheResultAfterDispatchAndMessagesWithoutADispatcherAreDropped) {
    Node& rig = Node::Create("Rig");
    rig.AddComponent<RigBehaviourDriver>();
    LoggedReceiver& receiver = rig.AddComponent<LoggedReceiver>();
    // The message arrives by reference, so the flag set here is the one the sender reads. The cast
    // leaves messages of other types alone.
    receiver.React = [](RigBehaviourMessage& message) {
        if (auto* face = dynamic_cast<TriggerFaceReactionMessage*>(&message))
            face->Success = true;
    };
    Log log;
    LoggedBehaviour& sender = MakeBehaviour("Sender", rig, log);
    TriggerFaceReactionMessage face;
    // The sender sits on a child node and the driver on its parent, so the dispatcher is found
    // further up the tree. Delivery is over when the call returns, and the result can be read at
    // once.
    RigBehaviourMessage::Dispatch(sender, face);
    EXPECT_TRUE(face.Success);

    // This node has a tree of its own with no driver in it, so the message reaches nobody and
    // Success keeps its initial false.
    LoggedBehaviour& loner = MakeBehaviour("Loner", Node::Create("Elsewhere"), log);
    TriggerFaceReactionMessage unheard;
    RigBehaviourMessage::Dispatch(loner, unheard);
    EXPECT_FALSE(unheard.Success);
    // A focus message without a target must answer this question without touching the null
    // pointer.
    EXPECT_FALSE(LookTargetFocusMessage(nullptr).IsEdible());
}
