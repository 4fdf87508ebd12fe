/*
 * Checks the small things that furnish the hub: the movement hint, loading on sight, touchable
 * props, remembered state, the clock and the flower. Timed behaviour is driven by counting frames,
 * 60 to the second, with margins on both sides of a limit. Touches are fed as input events and
 * take effect in the frame that follows, so a press and a release each need one. WorldState is
 * shared and outlives a single scene, which is how a prop carries its state from one visit to the
 * next.
 */
#include <gtest/gtest.h>

#include "content/resources/resource_reference.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "pudlet/world/clock.h"
#include "pudlet/world/flower.h"
#include "pudlet/world/hub_fixture.h"
#include "pudlet/world/load_on_demand.h"
#include "pudlet/world/movement_hint_controller.h"
#include "pudlet/world/simple_touchable.h"
#include "pudlet/world/world_state.h"

using namespace HubTesting;
using Pudlet::World::MovementHintController;
using HintState = Pudlet::World::MovementHintControllerState;

namespace {

// The renderer and the hint share one material, so the hint's fade acts on what is drawn. Add it
// before the hub is switched on.
MovementHintController& AddHint(Hub& hub) {
    Node& node = Node::Create("MovementHint", hub.Root);
    auto material = std::make_shared<Engine::Material>();
    node.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(material);
    auto& hint = node.AddComponent<MovementHintController>();
    hint.SetMaterial(material);
    return hint;
}

}  // namespace

// 55 frames are 0.92 s and 65 are 1.08 s, on either side of the one second wait. After the tap,
// 540 frames or 9 s must still be quiet, and 610 or about 10.2 s must not: the second wait is ten
// seconds.
TEST(MovementHint, ShowsAfterASecondFadesInAndOutAndWaitsTenSecondsNextTime) {
    Hub hub;
    MovementHintController& hint = AddHint(hub);
    hub.Root->SetActive(true);
    Frames(55);
    EXPECT_EQ(hint.State(), HintState::Hidden);
    Frames(10);
    EXPECT_EQ(hint.State(), HintState::Showing);
    Frames(46);  // 0.75 s of fade in
    EXPECT_FLOAT_EQ(hint.Alpha(), 1.0f);
    Finger(Engine::PointerEvent::Kind::Down, {500, 300});
    Frame();
    Finger(Engine::PointerEvent::Kind::Up, {500, 300});
    Frame();
    EXPECT_EQ(hint.State(), HintState::Hidden);
    EXPECT_FLOAT_EQ(hint.FadeTime(), 0.375f);
    Frames(60 * 9);
    EXPECT_EQ(hint.State(), HintState::Hidden);
    Frames(70);
    EXPECT_EQ(hint.State(), HintState::Showing);
}

TEST(MovementHint, WithNoFadeTimeTheHintStillComesAndGoes) {
    Hub hub;
    MovementHintController& hint = AddHint(hub);
    // Set before the hub wakes. A fade of length 0 invites a division of 0 by 0, and the exact
    // checks of Alpha would fail on the resulting NaN as well as on a fade that got stuck.
    hint.SetFadeTimes(0, 0);
    hub.Root->SetActive(true);
    Frames(65);
    ASSERT_EQ(hint.State(), HintState::Showing);
    Frame();
    EXPECT_FLOAT_EQ(hint.Alpha(), 1.0f);  // a fade of no length is over at once
    // No release follows: the press alone is enough to send the hint away.
    Finger(Engine::PointerEvent::Kind::Down, {500, 300});
    Frame();
    Frame();
    EXPECT_EQ(hint.State(), HintState::Hidden);
    EXPECT_FLOAT_EQ(hint.Alpha(), 0.0f);
}

namespace {

// A load that takes a second, as one from a bundle may.
class SlowLoad final : public Pudlet::World::LoadOnDemand {
protected:
    Engine::Routine LoadAsync() override {
        co_await Engine::Seconds(1);
        FinishLoading();
    }
};

}  // namespace

TEST(LoadOnDemand, ALoadCutShortByDeactivationDoesNotBlockTheNextOne) {
    Hub hub;
    Node& marker = Node::Create("Marker", hub.Root);
    auto& renderer = marker.AddComponent<Engine::MeshRenderer>();
    auto& loader = marker.AddComponent<SlowLoad>();
    hub.Start();
    // Visibility is reported by hand here, so the load starts at a known moment and does not
    // depend on a camera.
    renderer.UpdateVisibility(true);
    ASSERT_TRUE(loader.IsLoading());
    marker.SetActive(false);  // the load's routine dies here
    EXPECT_FALSE(loader.IsLoading());
    marker.SetActive(true);
    // Reported hidden first, so that the following true is a change again and not a repeat of what
    // the loader already knows.
    renderer.UpdateVisibility(false);
    renderer.UpdateVisibility(true);
    EXPECT_TRUE(loader.IsLoading());  // the next visibility starts a load again
    // 70 frames are more than the load's one second, so the second load also runs to its end.
    Frames(70);
    EXPECT_FALSE(loader.IsLoading());
}

TEST(LoadOnDemand, AReferenceToNothingPlacesNothingAndKeepsThePlaceholder) {
    Hub hub;
    Node& marker = Node::Create("Marker", hub.Root);
    auto& renderer = marker.AddComponent<Engine::MeshRenderer>();
    auto& loader = marker.AddComponent<Pudlet::World::LoadOnDemand>();
    loader.SetResourcePrefab(
        std::make_shared<KavoCore::Resources::ResourceReference>(std::string("0123456789abcdef0123456789abcdef")));
    hub.Start();
    renderer.UpdateVisibility(true);
    // The failed load must come to an end, not just place nothing: a loader left in its loading
    // state would never try again.
    Frames(3);
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(loader.InstantiatedPrefab(), nullptr);
}

namespace {

// A lamp on a plain root, with a camera to touch it through: one event lights it, the next puts it out.
struct Lamp {
    Lamp() {
        Engine::Device::SetScreenSize(SCREEN);
        Node& root = Node::Create("Room");
        root.SetActive(false);
        Node& camera = Node::Create("Camera", &root);
        camera.SetTag("MainCamera");
        camera.SetPosition({0, 0, -10});
        Lens = &camera.AddComponent<Engine::Camera>();
        Lens->SetOrthographic(true);
        Lens->SetOrthographicSize(3.2f);
        Node& lamp = Node::Create("Lamp", &root);
        lamp.AddComponent<Engine::BoxCollider2D>().SetSize({2, 2});
        Light = &Node::Create("Light", &lamp);
        Light->SetActive(false);
        Touchable = &lamp.AddComponent<Pudlet::World::SimpleTouchable>();
        std::vector<Engine::SceneEvent> events(2);
        events[0].AddCall({Engine::Ref<Engine::Object>(Light), "SetActive", Engine::Data(true)});
        events[1].AddCall({Engine::Ref<Engine::Object>(Light), "SetActive", Engine::Data(false)});
        Touchable->SetTouchEvents(events);
        Touchable->SetUseWorldState(true);
        Root = &root;
        root.SetActive(true);
        Frame();
    }
    // The tap aims at the world origin, the middle of the lamp's 2 x 2 collider. A new finger id
    // for each tap keeps one from being taken for the last, and the frame between down and up lets
    // the press be seen.
    void Tap() {
        Vector2 at(Lens->WorldToScreenPoint({0, 0, 0}));
        Finger(Engine::PointerEvent::Kind::Down, at, ++FingerId);
        Frame();
        Finger(Engine::PointerEvent::Kind::Up, at, FingerId);
        Frame();
    }
    Node* Root;
    Node* Light;
    Engine::Camera* Lens;
    Pudlet::World::SimpleTouchable* Touchable;
    int FingerId = 0;
};

}  // namespace

// Two lamps built in the same way stand for two visits to one scene. The first must be gone, frame
// included, before the second is made, because the saving happens as it is torn down.
TEST(SimpleTouchable, ALampRemembersItsLastEventAcrossAVisit) {
    {
        Lamp lamp;
        lamp.Tap();
        EXPECT_TRUE(lamp.Light->ActiveSelf());
        Node::Destroy(*lamp.Root);  // the scene unloads: the lamp saves its last event
        Frame();
    }
    Lamp again;
    EXPECT_TRUE(again.Light->ActiveSelf());  // event 0 again at the start
    // The remembered event counts as done, so the tap goes on to event 1 and puts the light out. A
    // lamp that only restored the light but not its place in the list would run event 0 again and
    // stay lit.
    again.Tap();
    EXPECT_FALSE(again.Light->ActiveSelf());                                // then event 1
    EXPECT_TRUE(Pudlet::World::WorldState::Current()->SaveData().empty());  // the entry went as it was read
}

TEST(SimpleTouchable, DisablingForgetsAHeldTouchSoTheNextOneIsTaken) {
    Lamp lamp;
    Vector2 at(lamp.Lens->WorldToScreenPoint({0, 0, 0}));
    Finger(Engine::PointerEvent::Kind::Down, at, 1);
    Frame();
    ASSERT_TRUE(lamp.Touchable->Touch());
    lamp.Touchable->GetNode().SetActive(false);
    // The release comes while the lamp is inactive, so the lamp cannot learn of it. If it still
    // held the old touch after waking, it would turn the next tap away.
    Finger(Engine::PointerEvent::Kind::Up, at, 1);
    Frame();
    lamp.Touchable->GetNode().SetActive(true);
    EXPECT_FALSE(lamp.Touchable->Touch());
    lamp.Tap();
    EXPECT_TRUE(lamp.Light->ActiveSelf());
}

// Saving a key again replaces its value. ClearAll(true) empties the store and also suspends it, so
// the save of b that follows is dropped; ClearAll(false) empties it and lets saving work again.
TEST(WorldState, SavesRestoresClearsAndSuspends) {
    auto* state = Pudlet::World::WorldState::Current();
    state->Save("a", int32_t{1});
    state->Save("a", int32_t{2});
    EXPECT_EQ(std::get<int32_t>(*state->Restore("a", false)), 2);
    state->ClearAll(true);
    state->Save("b", int32_t{3});
    EXPECT_FALSE(state->Restore("b", false));
    EXPECT_FALSE(state->Restore("a", false));
    state->ClearAll(false);
    state->Save("b", int32_t{3});
    EXPECT_TRUE(state->Restore("b", false));
    // The pointer taken at the top must not be used past this point; Current is asked again and
    // gives an empty state.
    Pudlet::World::WorldState::Destroy();
    Frame();
    EXPECT_TRUE(Pudlet::World::WorldState::Current()->SaveData().empty());
}

// The hour hand turns 30 degrees an hour and moves on with the minutes: 3.5 * 30 = 105. Clockwise
// is negative, and 15:30 gives the same angle as 3:30. The minute hand turns 6 degrees a minute:
// 30 * 6 = 180. Text that is no time makes ParseTime return false.
TEST(Clock, HandsForAFixedTime) {
    EXPECT_FLOAT_EQ(Pudlet::World::Clock::HourHandAngle(3, 30, 0), -105);
    EXPECT_FLOAT_EQ(Pudlet::World::Clock::HourHandAngle(15, 30, 0), -105);
    EXPECT_FLOAT_EQ(Pudlet::World::Clock::MinuteHandAngle(30, 0), -180);
    Engine::DateTime t;
    EXPECT_TRUE(Pudlet::World::Clock::ParseTime("3:30:00", t));
    EXPECT_EQ(t.Hour, 3);
    EXPECT_FALSE(Pudlet::World::Clock::ParseTime("noon", t));
}

TEST(Flower, OpensWithAnOvershootAndAToggleDuringTheBounceClosesItIn015Seconds) {
    Hub hub;
    Node& node = Node::Create("Flower", hub.Root);
    Node& petals = Node::Create("Petals", &node);
    auto& flower = node.AddComponent<Pudlet::World::Flower>();
    flower.SetVisuals(&petals);
    hub.Root->SetActive(true);
    Frames(12);
    EXPECT_EQ(flower.State(), Pudlet::World::Flower::FlowerState::Inactive);
    EXPECT_FALSE(petals.ActiveSelf());
    flower.Toggle();
    // The overshoot lasts only a few frames, so the largest scale is collected along the way and
    // not read at the end.
    float largest = 0;
    for (int i = 0; i < 10; ++i) {
        Frame();
        largest = std::max(largest, petals.LocalScale().x);
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_EQ(flower.State(), Pudlet::World::Flower::FlowerState::Activating);
    // Ten frames are 0.167 s, just enough for a close of 0.15 s, so it has to begin at once and
    // not wait for the bounce to finish. The petals end at a scale of 0.01, not 0.
    flower.Toggle();
    Frames(10);
    EXPECT_EQ(flower.State(), Pudlet::World::Flower::FlowerState::Inactive);
    EXPECT_NEAR(petals.LocalScale().x, 0.01f, 1e-4f);
}
