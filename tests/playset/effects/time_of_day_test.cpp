// Day and night: the manager's walk over its listeners, the switch, and the listeners that ease sound, tint,
// fade and place toward the time of day.
#include <gtest/gtest.h>

#include <functional>

#include "audio_fixture.h"
#include "foundation/touch/touch.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/audio/music_on_enable.h"
#include "playset/rigs/behaviours/rig_behaviour_driver.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/rigs/effects/material_colorer.h"
#include "playset/rigs/time/time_state_listeners.h"
#include "playset/rigs/time/time_state_manager.h"
#include "playset/rigs/time/time_state_sleeper.h"
#include "playset/rigs/time/time_state_switcher.h"
#include "playset/sockets/socket_fixture.h"

using namespace Engine;
using namespace KavoPlayset;
using namespace KavoPlayset::Time;
using EffectsTesting::Frame;
using EffectsTesting::Frames;

namespace {

/// Writes down the sleep messages its rig receives.
class SleepLog final : public Component, public Rigs::Behaviours::IRigBehaviourMessageReceiver {
public:
    // One entry for each sleep message in the order received, true for sleep and false for wake.
    // Messages of other kinds fail the cast and leave no trace.
    std::vector<bool> Told;
    void ReceiveMessage(Rigs::Behaviours::RigBehaviourMessage& message) override {
        if (auto* sleep = dynamic_cast<Rigs::Behaviours::TriggerSleepMessage*>(&message))
            Told.push_back(sleep->IsSleep());
    }
};

class TestListener final : public Component, public ITimeStateListener {
public:
    // Must be set before the manager tells this listener anything, since calling an empty
    // std::function throws.
    std::function<void(TimeState)> Told;
    void TimeStateChanged(TimeState state) override { Told(state); }
};

TimeStateManager& MakeManager() {
    return Node::Create("Time").AddComponent<TimeStateManager>();
}

/// A renderer on the default material of its own, with a colourer of its "_Color".
Effects::Color::MaterialColorer& MakeColorer(std::shared_ptr<Material> material = nullptr) {
    Node& node = Node::Create("Tinted");
    // Inactive during setup, so the colourer is first enabled with its renderer, property name and
    // colour already set.
    node.SetActive(false);
    auto& renderer = node.AddComponent<MeshRenderer>();
    // Without a material passed in, each call makes a new one, so tinting one renderer cannot
    // colour another in the same test.
    renderer.SetSharedMaterial(material ? material : std::make_shared<Material>(Shader::Default()));
    auto& colorer = node.AddComponent<Effects::Color::MaterialColorer>();
    colorer.SetRenderer(&renderer);
    colorer.SetPropertyName("_Color");
    colorer.SetColor(Color(1.0f));
    node.SetActive(true);
    return colorer;
}

}  // namespace

TEST(TimeStateManager, TellsEveryListenerInOrderOverTheListAsItWasWhenTheWalkBegan) {
    TimeStateManager& manager = MakeManager();
    EXPECT_EQ(TimeStateManager::Instance(), &manager);
    EXPECT_EQ(manager.GetTimeState(), TimeState::Day);
    std::vector<std::string> told;
    auto& a = Node::Create("A").AddComponent<TestListener>();
    auto& b = Node::Create("B").AddComponent<TestListener>();
    auto& c = Node::Create("C").AddComponent<TestListener>();
    auto& late = Node::Create("Late").AddComponent<TestListener>();
    late.Told = [&](TimeState) { told.push_back("Late"); };
    b.Told = [&](TimeState) { told.push_back("B"); };
    c.Told = [&](TimeState) { told.push_back("C"); };
    // The first listener changes the list in the middle of the walk: it removes one still waiting
    // its turn and adds a new one at the end.
    a.Told = [&](TimeState state) {
        told.push_back(state == TimeState::Night ? "A:Night" : "A:Day");
        manager.Remove(&b);
        manager.Add(&late);
    };
    manager.Add(&a);
    manager.Add(&b);
    manager.Add(&c);
    manager.SetTime(TimeState::Night);
    EXPECT_EQ(manager.GetTimeState(), TimeState::Night);
    // B is missing because a removed listener is not told, even when the walk had yet to reach it.
    // Late is missing because it joined after the walk began. A walk over a plain copy would still
    // have told B.
    EXPECT_EQ(told, (std::vector<std::string>{"A:Night", "C"}));

    told.clear();
    // The new callback leaves the list alone, so the second walk shows the list as the first one
    // left it, with Late at the end.
    a.Told = [&](TimeState) { told.push_back("A"); };
    manager.SetTime(TimeState::Night);  // the same state again is told again
    EXPECT_EQ(told, (std::vector<std::string>{"A", "C", "Late"}));
}

TEST(TimeStateSwitcher, ATapSetsTheTimeAndALongHoldDoesNot) {
    TimeStateManager& manager = MakeManager();
    Node& moon = Node::Create("Moon");
    moon.SetActive(false);
    moon.AddComponent<Core::Moveable>();
    auto& grabbable = moon.AddComponent<Core::Grabbable>();
    auto& switcher = moon.AddComponent<TimeStateSwitcher>();
    switcher.SetGrabbable(&grabbable);
    switcher.SetTimeState(TimeState::Night);
    moon.SetActive(true);
    // Switching off and on before the first touch checks that the switcher listens to its
    // grabbable again after having let go of it.
    switcher.SetEnabled(false);
    switcher.SetEnabled(true);
    Camera& camera = SocketTesting::MakeCamera();

    // The touch is dated one second back, so that releasing it at once counts as a long hold
    // without the test having to wait.
    auto hold = std::make_shared<KavoTouch::Touch>(1, Engine::Time::Now() - 1.0f);
    grabbable.Grab(&camera, hold);
    grabbable.Release(hold);
    EXPECT_EQ(manager.GetTimeState(), TimeState::Day);

    auto tap = std::make_shared<KavoTouch::Touch>(2, Engine::Time::Now());
    grabbable.Grab(&camera, tap);
    grabbable.Release(tap);
    EXPECT_EQ(manager.GetTimeState(), TimeState::Night);

    switcher.SetEnabled(false);
    // The time is Night by now, so the target is turned to Day. Otherwise a disabled switcher that
    // still listened would set Night again and go unnoticed.
    switcher.SetTimeState(TimeState::Day);
    grabbable.Grab(&camera, tap);
    grabbable.Release(tap);
    EXPECT_EQ(manager.GetTimeState(), TimeState::Night);
}

TEST(TimeStateAudioController, HalvesTheDistanceEachFrameAndLandsOnSilenceExactly) {
    TimeStateManager& manager = MakeManager();
    Node& node = Node::Create("Crickets");
    node.SetActive(false);
    auto& point = node.AddComponent<Audio::MusicOnEnable>();
    point.SetVolume(1.0f);
    auto& controller = node.AddComponent<TimeStateAudioController>();
    controller.SetAudio(&point);
    // Each step covers half of what is left: from 1.0 toward 0.2 the volume reads 0.6, then 0.4,
    // then 0.3.
    controller.FadeResponse = 0.5f;
    controller.VolumeTargets = {{TimeState::Day, 1.0f}, {TimeState::Night, 0.2f}};
    node.SetActive(true);

    manager.SetTime(TimeState::Night);
    EXPECT_FLOAT_EQ(point.Volume(), 0.6f);  // the first step runs inside the change
    Frame();
    EXPECT_FLOAT_EQ(point.Volume(), 0.4f);
    Frames(30);
    EXPECT_NEAR(point.Volume(), 0.2f, 1e-4f);
    // A target other than silence is only approached. After 31 steps the volume is within the
    // tolerance of 0.2 but has not been set to it.
    EXPECT_NE(point.Volume(), 0.2f);

    controller.VolumeTargets.push_back({TimeState::Night, 0.0f});  // the last match wins
    // The controller picks its target when it is told of a time, so Night is set again to make it
    // read the entry just added.
    manager.SetTime(TimeState::Night);
    Frames(30);
    // Halving alone would leave about 0.2 / 2^31, or 9e-11, after these steps. Exactly 0 shows
    // that the fade to silence is finished off and not left to trail away.
    EXPECT_EQ(point.Volume(), 0.0f);
    EXPECT_EQ(controller.TargetVolume(), 0.0f);
}

TEST(TimeStateColorer, TintsOnASpringAndTurnsBackMidWayWithoutRestarting) {
    TimeStateManager& manager = MakeManager();
    Effects::Color::MaterialColorer& colorer = MakeColorer();
    Node& node = Node::Create("Dusk");
    auto& tint = node.AddComponent<TimeStateColorer>();
    tint.MaterialColorer = &colorer;
    tint.TintTime = TimeState::Night;
    tint.TintColor = Color(0.2f, 0.2f, 0.6f, 1.0f);
    tint.Response = 0.1f;
    tint.Damping = 0.6f;

    manager.SetTime(TimeState::Night);
    // The first step of the spring runs inside SetTime, before any frame: a distance of 1 times
    // the response of 0.1.
    EXPECT_FLOAT_EQ(tint.Progress(), 0.1f);
    // The progress blends from the colourer's own white to the tint, so red goes from 1.0 toward
    // 0.2 and reads 1 - 0.8 * 0.1 = 0.92.
    EXPECT_FLOAT_EQ(colorer.GetColor().r, 1.0f - 0.8f * 0.1f);
    Frames(4);
    float halfWay = tint.Progress();
    EXPECT_GT(halfWay, 0.2f);
    EXPECT_LT(halfWay, 0.9f);

    manager.SetTime(TimeState::Day);  // only records: the running spring turns round
    EXPECT_EQ(tint.Progress(), halfWay);
    // The spring still carries upward speed when it is turned, so it may climb a little before it
    // falls. The highest value is tracked to show that it never completes the night tint first.
    float highest = halfWay;
    for (int i = 0; i < 300; ++i) {
        Frame();
        highest = std::max(highest, tint.Progress());
    }
    EXPECT_LT(highest, 1.0f);
    // Both ends are compared exactly: once the spring comes to rest, progress and colour are the
    // end values themselves, not close ones.
    EXPECT_EQ(tint.Progress(), 0.0f);
    EXPECT_EQ(colorer.GetColor(), Color(1.0f));

    manager.SetTime(TimeState::Night);
    Frames(300);
    EXPECT_EQ(tint.Progress(), 1.0f);
    EXPECT_EQ(colorer.GetColor(), tint.TintColor);
}

TEST(TimeStateColorer, AChangeToldAfterTheLastStepIsEasedIntoAndADeactivatedOneAnimatesAgain) {
    TimeStateManager& manager = MakeManager();
    // Every colourer made here has the same response and damping and its own material, so the
    // frame count measured on one holds for the next.
    auto make = [](const char* name) -> TimeStateColorer& {
        Node& node = Node::Create(name);
        auto& tint = node.AddComponent<TimeStateColorer>();
        tint.MaterialColorer = &MakeColorer();
        tint.TintTime = TimeState::Night;
        tint.TintColor = Color(0.2f, 0.2f, 0.6f, 1.0f);
        tint.Response = 0.1f;
        tint.Damping = 0.6f;
        return tint;
    };
    // How many frames the spring needs to land on the night tint.
    TimeStateColorer& probe = make("Probe");
    manager.SetTime(TimeState::Night);
    int landing = 0;
    while (probe.Progress() != 1.0f && landing < 1000) {
        Frame();
        ++landing;
    }
    ASSERT_LT(landing, 1000);
    // The probe has served its purpose, and switched off it no longer takes part in the time
    // changes that follow.
    probe.SetEnabled(false);

    // Day told between the last step and the frame that would end the spring: it eases back, it does not snap.
    TimeStateColorer& tint = make("Dusk");
    manager.SetTime(TimeState::Night);
    // One frame short of the measured landing, the tint is nearly complete and its spring is about
    // to finish. That is the narrow moment in which a change could be lost.
    Frames(landing - 1);
    manager.SetTime(TimeState::Day);
    Frame();
    // A single frame after Day is told, the tint must still be mostly there. A jump straight to
    // the day colour would read 0 here.
    EXPECT_GT(tint.Progress(), 0.5f);
    Frames(300);
    EXPECT_EQ(tint.Progress(), 0.0f);

    // Switched off mid-way, its spring dies with its node; switched on again it still follows the time.
    manager.SetTime(TimeState::Night);
    Frames(3);
    // Deactivating the node ends the routine in mid-run. If the colourer still believed its spring
    // to be running, the next change would only be recorded and nothing would move again.
    tint.GetNode().SetActive(false);
    tint.GetNode().SetActive(true);
    float stopped = tint.Progress();
    manager.SetTime(TimeState::Night);
    // No frame has passed since the change, so the progress can only have grown through the first
    // step of a newly started spring.
    EXPECT_GT(tint.Progress(), stopped);
    Frames(300);
    EXPECT_EQ(tint.Progress(), 1.0f);
}

TEST(TimeStateFader, FadesTheSharedMaterialInAtItsTimeAndOutAtTheOther) {
    TimeStateManager& manager = MakeManager();
    auto material = std::make_shared<Material>(Shader::Default());
    // The alpha of 0 matches the manager's starting time of Day, since the fader is opaque at
    // Night. The other three channels differ, so an overwritten colour would show.
    material->SetColor(Color(0.5f, 0.4f, 0.3f, 0.0f));
    Node& node = Node::Create("Stars");
    auto& renderer = node.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(material);
    node.SetActive(false);
    auto& fader = node.AddComponent<TimeStateFader>();
    fader.Renderer = &renderer;
    fader.OpaqueTime = TimeState::Night;
    fader.Response = 0.2f;
    fader.Damping = 0.5f;
    node.SetActive(true);

    manager.SetTime(TimeState::Day);  // the state it already had: no fade
    EXPECT_EQ(material->GetColor().a, 0.0f);
    for (float target : {1.0f, 0.0f}) {
        manager.SetTime(target == 1.0f ? TimeState::Night : TimeState::Day);
        int frames = 0;
        // Read after the time change, so a step made inside SetTime would not count toward the
        // largest step. Only changes from frame to frame are measured.
        float previous = material->GetColor().a;
        float largestStep = 0.0f;
        // The loop ends only when alpha equals the target exactly. A fade that merely came close
        // would run into the cap of 200 and fail the check on frames.
        while (material->GetColor().a != target && frames < 200) {
            Frame();
            largestStep = std::max(largestStep, std::abs(material->GetColor().a - previous));
            previous = material->GetColor().a;
            ++frames;
        }
        // More than five frames and no step of a half or more together rule out a fade that jumps,
        // in either direction.
        EXPECT_GT(frames, 5) << target;
        EXPECT_LT(frames, 200) << target;
        EXPECT_LT(largestStep, 0.5f) << target;
        EXPECT_EQ(material->GetColor().r, 0.5f);
    }
}

TEST(TimeStateMover, GlidesToTheLastMatchingTargetAndArrivesExactly) {
    TimeStateManager& manager = MakeManager();
    Node& near = Node::Create("Near");
    near.SetPosition({1.0f, 1.0f, 0.0f});
    Node& far = Node::Create("Far");
    far.SetPosition({-4.0f, 2.5f, 0.0f});
    Node& node = Node::Create("Cloud");
    node.SetActive(false);
    auto& body = node.AddComponent<Core::Moveable>();
    auto& mover = node.AddComponent<TimeStateMover>();
    mover.Moveable = &body;
    mover.Response = 0.1f;
    mover.Damping = 0.7f;
    // Two targets share the same time, and they lie on opposite sides of the start. The sign of x
    // therefore tells which one the body is heading for.
    mover.Targets = {{TimeState::Night, &near}, {TimeState::Night, &far}};
    node.SetActive(true);

    manager.SetTime(TimeState::Day);  // no target for day, none before: it stays
    Frame();
    EXPECT_EQ(body.Position(), Vector2(0.0f, 0.0f));
    // With no entry for Day and none chosen earlier, the mover holds no target at all, which is
    // different from holding one at the body's own place.
    EXPECT_FALSE(mover.MoveTarget());

    manager.SetTime(TimeState::Night);
    EXPECT_EQ(mover.MoveTarget()->TargetTransform.Get(), &far);
    Frames(5);
    // Near lies at x = 1, so a body left of -1 after five frames can only be on its way to the
    // later entry at x = -4.
    EXPECT_LT(body.Position().x, -1.0f);
    Frames(300);
    EXPECT_EQ(body.Position(), Vector2(-4.0f, 2.5f));
}

TEST(TimeStateSleeper, SendsSleepAtNightAndWakeByDayAtEveryChangeItIsTold) {
    TimeStateManager& manager = MakeManager();
    Node& rig = Node::Create("Rig");
    auto& driver = rig.AddComponent<Rigs::Behaviours::RigBehaviourDriver>();
    // The log sits on the driver's node, where it hears what the driver passes on. The sleeper
    // does not know of it and speaks only to the dispatcher.
    auto& log = rig.AddComponent<SleepLog>();
    Node& part = Node::Create("Sleeper", &rig);
    part.SetActive(false);
    auto& sleeper = part.AddComponent<TimeStateSleeper>();
    // Set while the part is inactive, so the dispatcher is in place before the sleeper is first
    // enabled and begins to listen for the time.
    sleeper.SetMessageDispatcher(&driver);
    part.SetActive(true);
    Node::Create("Lone").AddComponent<TimeStateSleeper>();  // without a dispatcher it sends nothing

    for (TimeState state : {TimeState::Night, TimeState::Night, TimeState::Day})
        manager.SetTime(state);
    // Two entries of true show that the sleeper does not compare with the previous time: Night
    // told twice sends sleep twice, and Day then sends one wake.
    EXPECT_EQ(log.Told, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(sleeper.MessageDispatcher(), &driver);

    sleeper.SetEnabled(false);
    manager.SetTime(TimeState::Night);
    // The log still holds the three messages from before, so a disabled sleeper is no longer told
    // of changes or no longer passes them on.
    EXPECT_EQ(log.Told.size(), 3u);
}
