/*
 * Checks what activities have in common: which baby is active, which objects the scene controller
 * shows for it, where a shake pulls a body part, and how the continue button guards against stray
 * taps. The node trees are built by hand under an inactive root, which is switched on once they
 * are complete. Button tests then feed touches through the global input and step frames, so the
 * delays between taps are counted in frames. The active baby is static state, so a test that
 * depends on it sets it first.
 */
#include <gtest/gtest.h>

#include "foundation/behaviours/bounce_scale_behaviour.h"
#include "foundation/layout/artboard.h"
#include "foundation/scene_fixture.h"
#include "foundation/touch/touch_area.h"
#include "foundation/touch/touch_area_observer.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/activity/activity_scene_controller.h"
#include "pudlet/activity/baby_shaker.h"
#include "pudlet/activity/continue_button.h"

using Engine::Node;
using Engine::Vector2;
using FoundationTesting::Frames;
using Pudlet::Activity::ActivityBabyChooser;
using Pudlet::Activity::ContinueButton;
using Pudlet::BabyPuppet::BabyName;

namespace {

// The press relies on the event's default kind; only the release sets one. A frame runs after
// each, so press and release are handled separately and one tap takes 2 frames. The position is in
// screen pixels.
void Tap(Vector2 at, int finger) {
    Engine::PointerEvent event;
    event.FingerId = finger;
    event.Position = at;
    Engine::Input::Feed(event);
    Frames(1);
    event.Type = Engine::PointerEvent::Kind::Up;
    Engine::Input::Feed(event);
    Frames(1);
}

// A continue button as its template has it: faces under "Artboard/Meshes", a tap area, and a counter for firing.
struct Button {
    Button() {
        Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
        Node& root = Node::Create("Continue Button");
        // Kept inactive while the tree is built, so that the button starts with its faces and its
        // tap area already in place.
        root.SetActive(false);
        Node& artboard = Node::Create("Artboard", &root);
        artboard.AddComponent<KavoLayout::Artboard>();
        Node& meshes = Node::Create("Meshes", &artboard);
        for (const char* name : {"Continue", "Confirm"})
            Node::Create(name, &meshes).AddComponent<KavoUtils::BounceScaleBehaviour>();
        Node& tap = Node::Create("Tap", &root);
        auto& area = tap.AddComponent<KavoTouch::TouchArea>();
        // With this set, the tests can tap at any point without working out the button's bounds.
        area.TouchAnywhere = true;
        area.SetPriority(100);
        tap.AddComponent<KavoTouch::TouchAreaObserver>();
        Control = &root.AddComponent<ContinueButton>();
        root.SetActive(true);
        // The action captures this, so a Button must stay where it was built and outlive any tap
        // that can fire it.
        Control->SetAction([this] { ++Fired; });
        Frames(1);
    }
    ContinueButton* Control;
    int Fired = 0;
};

}  // namespace

// Repeated reads tell a kept choice from a new draw each time: with four equally likely babies,
// ten chance matches would come up about once in a million runs. An explicit choice then replaces
// the drawn one.
TEST(ActivityBabyChooser, TheFirstReadDrawsABabyAndKeepsIt) {
    BabyName first = ActivityBabyChooser::ActiveBaby();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ActivityBabyChooser::ActiveBaby(), first);
    ActivityBabyChooser::SetActiveBaby(BabyName::Flinny);
    EXPECT_EQ(ActivityBabyChooser::ActiveBaby(), BabyName::Flinny);
}

TEST(ActivitySceneController, ShowsOnlyTheActiveBabysObjectsAndSurvivesADispatcherGoneAtQuit) {
    ActivityBabyChooser::SetActiveBaby(BabyName::Tazzle);
    Node& root = Node::Create("Activity");
    root.SetActive(false);
    std::vector<Node*> copies;
    for (int i = 0; i < 4; ++i) {
        Node& copy = Node::Create("Baby" + std::to_string(i), &root);
        copy.AddComponent<ActivityBabyChooser>().SetName(static_cast<BabyName>(i));
        copies.push_back(&copy);
    }
    auto& controller = root.AddComponent<Pudlet::Activity::ActivitySceneController>();
    root.SetActive(true);
    EXPECT_EQ(controller.GetPuppet(), nullptr);  // no puppet here: observer registration is skipped
    // Tazzle has the value 1, so only the second copy may stay on. ActiveSelf reads the copy's own
    // switch, not its parent's.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copies[static_cast<size_t>(i)]->ActiveSelf(), i == 1);
    EXPECT_EQ(Pudlet::Activity::ActivitySceneController::Current(), nullptr);
    EXPECT_FALSE(controller.OnTouchBegan(std::make_shared<KavoTouch::Touch>(1, 0.0f)));
    Engine::World::Get().Quit();  // the dispatcher is gone before the controller is disabled
    // Getting this far is the check: a crash while quitting would end the test before it.
    SUCCEED();
}

TEST(BabyShaker, WithoutMotionEachPartIsPulledToWhereItIs) {
    EXPECT_EQ(Pudlet::Activity::BabyShaker::ShakeTarget({1, 2}, {0, 0}, {0, 0}, 0.5f), Vector2(1, 2));
    // Beyond the limit the pull reaches farther along the shake.
    Vector2 target = Pudlet::Activity::BabyShaker::ShakeTarget({0, 0}, {0, 0}, {1, 0}, 0.5f);
    // The shake is 1 long, twice the limit of 0.5, and the target lands at 1.5, half a unit beyond
    // the shake itself.
    EXPECT_FLOAT_EQ(target.x, 1.5f);
}

TEST(ContinueButton, TwoQuickTapsDisarmTwoSlowerOnesFireAndOneAloneTimesOut) {
    Button button;
    ASSERT_EQ(button.Control->State(), ContinueButton::States::Showing);
    Tap({500, 300}, 1);
    EXPECT_EQ(button.Control->State(), ContinueButton::States::Armed);
    Tap({500, 300}, 2);  // 2 frames later: within the 0.2 s guard
    EXPECT_EQ(button.Control->State(), ContinueButton::States::Showing);
    EXPECT_EQ(button.Fired, 0);
    // This tap arms the button again, and then nothing follows. At 60 frames a second, 110 frames
    // are about 1.83 s, just over the time it stays armed.
    Tap({500, 300}, 3);
    Frames(110);  // past 1.75 s
    EXPECT_EQ(button.Control->State(), ContinueButton::States::Showing);
    Tap({500, 300}, 4);
    // The taps are now 22 frames apart, about 0.37 s at 60 frames a second: later than the 0.2 s
    // guard but well before the 1.75 s timeout.
    Frames(20);
    Tap({500, 300}, 5);
    EXPECT_EQ(button.Control->State(), ContinueButton::States::Fired);
    EXPECT_EQ(button.Fired, 1);
}

TEST(ContinueButton, ShowAndHideOnlyFromTheirStates) {
    Button button;
    button.Control->Show();
    EXPECT_EQ(button.Control->State(), ContinueButton::States::Showing);
    button.Control->HideImmediate();
    // Hiding a button that is already hidden must leave it Hidden and not start another hide. No
    // frames are stepped in this test, so each state is read straight after the call.
    button.Control->Hide();
    EXPECT_EQ(button.Control->State(), ContinueButton::States::Hidden);
    button.Control->Show();
    EXPECT_EQ(button.Control->State(), ContinueButton::States::Showing);
}
