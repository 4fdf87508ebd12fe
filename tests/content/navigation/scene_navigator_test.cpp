/*
 * Drives the scene navigator through loads, navigations, refusals, chaining, cancelling and failed
 * loads, in a small world that a test steps frame by frame. Requests only queue work, and the
 * frames run afterwards carry it out, so the number of frames between a call and its checks is
 * part of each scenario. The scene roots and the event handlers write into one shared list of
 * calls, which lets a single joined string pin the order of everything that happened. Other checks
 * look at the engine's own scenes and nodes, to see what is hidden, destroyed or left behind.
 */
#include <gtest/gtest.h>

#include "content/navigation/empty_transition.h"
#include "content/resources/content_test_fixtures.h"
#include "navigation_fixture.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

using namespace KavoNavigation;
using Testing::Calls;
using Testing::NavigationWorld;

namespace {

// The space goes in front of an item once the text has something in it, so {"a", "b"} gives "a b"
// and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : " ") + item;
    return text;
}

// Looks at the first root alone, so the scene must still have one; a scene emptied by unloading
// has a root count of 0.
SceneController* ControllerOf(Engine::Scene& scene) {
    return scene.Root(0).GetComponent<SceneController>();
}

}  // namespace

TEST(SceneNavigator, FirstSceneBecomesCurrentAndLaterOnesRegisterHidden) {
    NavigationWorld world;
    Engine::Scene& home = world.Open("Home");
    SceneNavigator& navigator = world.Navigator();
    EXPECT_EQ(navigator.CurrentScene(), NavigationWorld::Ref("Home"));
    // With no scene to leave, the first one gets the in half only, and both calls have been made
    // by the time Open returns, before any frame is run.
    EXPECT_EQ(Joined(Calls()), "Home:will-in Home:did-in");
    EXPECT_EQ(ControllerOf(home)->Scene().ScenePath(), "Scenes/Home");

    navigator.LoadScene(NavigationWorld::Ref("Park"));
    navigator.LoadScene(NavigationWorld::Ref("Park"));  // already queued: no second entry
    EXPECT_TRUE(navigator.SceneIsQueuedForLoading(NavigationWorld::Ref("Park")));
    // No frame has run since the request, so the load is still waiting in the queue and its
    // progress is exactly 0.
    EXPECT_EQ(navigator.SceneLoadProgress(NavigationWorld::Ref("Park")), 0.0f);
    world.Frames(3);
    EXPECT_TRUE(navigator.SceneIsLoaded(NavigationWorld::Ref("Park")));
    EXPECT_EQ(navigator.SceneLoadProgress(NavigationWorld::Ref("Park")), 1.0f);
    Engine::Scene* park = Engine::World::Get().FindScene(NavigationWorld::AssetPath("Park"));
    ASSERT_NE(park, nullptr);
    // A scene loaded without navigation stays hidden and leaves Home current; it is shown only
    // once something navigates to it.
    EXPECT_FALSE(park->Root(0).ActiveSelf());
    EXPECT_EQ(navigator.CurrentScene(), NavigationWorld::Ref("Home"));
    EXPECT_FALSE(navigator.SceneIsLoaded(SceneReference{}));
}

TEST(SceneNavigator, NavigationTellsEveryoneInOrderAndCleansUp) {
    NavigationWorld world;
    world.Open("Home");
    SceneNavigator& navigator = world.Navigator();
    world.Frame();
    // Opening Home has already noted its own will-in and did-in, so the list is emptied to hold
    // the navigation's calls alone.
    Calls().clear();
    navigator.OnSceneWillTransitionOut.Subscribe(
        [](SceneController*, SceneTransition*) { Calls().push_back("event:will-out"); });
    navigator.OnSceneDidTransitionOut.Subscribe(
        [](SceneController*, SceneTransition*) { Calls().push_back("event:did-out"); });
    navigator.OnWillNavigateToScene.Subscribe([](SceneController*) { Calls().push_back("event:will-navigate"); });
    navigator.OnSceneWillTransitionIn.Subscribe(
        [](SceneController*, SceneTransition*) { Calls().push_back("event:will-in"); });
    // Notes the navigator's state at the moment of the call. The expected "(ready)" pins that the
    // navigator is free again before this event goes out, which is what lets a handler start
    // another navigation from here.
    navigator.OnSceneDidTransitionIn.Subscribe([&navigator](SceneController*, SceneTransition*) {
        Calls().push_back(navigator.IsReady() ? "event:did-in(ready)" : "event:did-in(busy)");
    });
    navigator.OnDidNavigateToScene.Subscribe([](SceneController*) { Calls().push_back("event:did-navigate"); });

    navigator.NavigateToScene(NavigationWorld::Ref("Park"));
    EXPECT_TRUE(navigator.IsBusy());
    // Given a target only, the navigator makes these helpers itself and hangs them under its own
    // node at once, before the first frame.
    EXPECT_EQ(navigator.GetNode().ChildCount(), 3u);  // two empty transitions and an empty indicator
    EXPECT_NE(navigator.GetNode().Find("EmptyTransitionIn"), nullptr);
    EXPECT_NE(navigator.GetNode().Find("EmptyTransitionOut"), nullptr);
    world.Frames(6);

    // The order is mirrored: for a "will" step the scene hears first and the event follows, for a
    // "did" step the event comes first. Home is destroyed after its did-out and before
    // will-navigate, so handlers of will-navigate can no longer count on the old scene.
    EXPECT_EQ(Joined(Calls()),
              "Home:will-out event:will-out event:did-out Home:did-out Home:destroyed event:will-navigate "
              "Park:will-in event:will-in event:did-in(ready) Park:did-in event:did-navigate");
    EXPECT_TRUE(navigator.IsReady());
    EXPECT_EQ(navigator.CurrentScene(), NavigationWorld::Ref("Park"));
    EXPECT_EQ(navigator.PreviousScene(), NavigationWorld::Ref("Home"));
    EXPECT_FALSE(navigator.SceneIsLoaded(NavigationWorld::Ref("Home")));
    // The transitions and the indicator go with the finished navigation; a child left here would
    // pile up with each further one.
    EXPECT_EQ(navigator.GetNode().ChildCount(), 0u);
    EXPECT_TRUE(Engine::World::Get().FindScene(NavigationWorld::AssetPath("Park"))->Root(0).ActiveSelf());
    EXPECT_EQ(Engine::World::Get().FindScene(NavigationWorld::AssetPath("Home"))->RootCount(),
              0u);  // emptied, still listed
}

TEST(SceneNavigator, KeepingThePreviousSceneAllowsGoingBackWithoutALoad) {
    NavigationWorld world;
    world.Open("Home");
    SceneNavigator& navigator = world.Navigator();
    // With both trailing arguments false, Home is hidden but stays loaded, where the call with a
    // target alone destroyed it.
    navigator.NavigateToScene(NavigationWorld::Ref("Park"), nullptr, nullptr, nullptr, false, false);
    world.Frames(6);
    ASSERT_EQ(navigator.CurrentScene(), NavigationWorld::Ref("Park"));
    EXPECT_TRUE(navigator.SceneIsLoaded(NavigationWorld::Ref("Home")));
    EXPECT_FALSE(Engine::World::Get().FindScene(NavigationWorld::AssetPath("Home"))->Root(0).ActiveSelf());

    navigator.NavigateToScene(NavigationWorld::Ref("Home"), nullptr, nullptr, nullptr, false, false);
    // Home is still loaded, so going back puts nothing in the queue, and fewer frames are enough
    // than for a navigation that loads.
    EXPECT_FALSE(navigator.SceneIsQueuedForLoading(NavigationWorld::Ref("Home")));
    world.Frames(4);
    EXPECT_EQ(navigator.CurrentScene(), NavigationWorld::Ref("Home"));
    EXPECT_TRUE(Engine::World::Get().FindScene(NavigationWorld::AssetPath("Home"))->Root(0).ActiveSelf());
    EXPECT_FALSE(Engine::World::Get().FindScene(NavigationWorld::AssetPath("Park"))->Root(0).ActiveSelf());
}

TEST(SceneNavigator, RefusedNavigationDestroysWhatItWasGivenAndSaysWhy) {
    NavigationWorld world;
    world.Open("Home");
    SceneNavigator& navigator = world.Navigator();
    // Installed after Home is open, so the count of warnings below covers the refused navigation
    // only.
    auto log = ContentTests::LogCapture::Install();

    // To the current scene.
    Engine::Ref<EmptyTransition> out = EmptyTransition::Create();
    Engine::Ref<EmptyLoadProgressIndicator> indicator = EmptyLoadProgressIndicator::Create();
    EXPECT_FALSE(navigator.CanNavigateToScene(NavigationWorld::Ref("Home")));
    // A refused call still takes charge of the objects handed to it. The two references read as
    // empty a frame later because their objects were destroyed, so a caller must not use them
    // again after a refusal.
    navigator.NavigateToScene(NavigationWorld::Ref("Home"), out.Get(), nullptr, indicator.Get());
    world.Frame();
    EXPECT_FALSE(out);
    EXPECT_FALSE(indicator);
    std::vector<std::string> warnings = log->Texts(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "SceneNavigator : NavigateToScene \"Scenes/Home\" aborted because it is the current scene or a "
              "navigation is already in progress.");

    // While another navigation runs.
    navigator.NavigateToScene(NavigationWorld::Ref("Park"));
    Engine::Ref<EmptyTransition> late = EmptyTransition::Create();
    // No frame has run since the navigation to Park began, so it is surely still under way. This
    // form reports the refusal through its result, while the next call shows it through the
    // destroyed transition.
    EXPECT_FALSE(navigator.TryNavigateToScene(NavigationWorld::Ref("Zoo")));
    navigator.NavigateToScene(NavigationWorld::Ref("Zoo"), late.Get());
    world.Frames(6);
    EXPECT_FALSE(late);
    EXPECT_EQ(navigator.CurrentScene(), NavigationWorld::Ref("Park"));
    // The refusal comes before any loading: six frames later Zoo has not been loaded in the
    // background either.
    EXPECT_FALSE(navigator.SceneIsLoaded(NavigationWorld::Ref("Zoo")));
}

TEST(SceneNavigator, ADidInHandlerMayStartTheNextNavigation) {
    NavigationWorld world;
    world.Open("Home");
    SceneNavigator& navigator = world.Navigator();
    bool chained = false;
    // The handler runs for Park's arrival and again for Zoo's, so the flag lets only the first of
    // them start a navigation.
    navigator.OnSceneDidTransitionIn.Subscribe([&](SceneController*, SceneTransition*) {
        if (chained)
            return;
        chained = true;
        navigator.NavigateToScene(NavigationWorld::Ref("Zoo"));
    });
    navigator.NavigateToScene(NavigationWorld::Ref("Park"));
    // Room for two navigations in a row, at the six frames the other tests give to one.
    world.Frames(12);
    EXPECT_TRUE(chained);
    EXPECT_TRUE(navigator.IsReady());
    EXPECT_EQ(navigator.CurrentScene(), NavigationWorld::Ref("Zoo"));
    EXPECT_EQ(navigator.PreviousScene(), NavigationWorld::Ref("Park"));
    // The end of the first navigation and the start of the second overlap inside the handler, yet
    // the helpers of both must be gone.
    EXPECT_EQ(navigator.GetNode().ChildCount(), 0u);
}

TEST(SceneNavigator, JumpingTheQueueAndCancelling) {
    NavigationWorld world;
    world.Open("Home");
    SceneNavigator& navigator = world.Navigator();
    navigator.LoadScene(NavigationWorld::Ref("A"));
    navigator.LoadScene(NavigationWorld::Ref("B"));
    navigator.LoadScene(NavigationWorld::Ref("C"));
    navigator.CancelSceneLoad(NavigationWorld::Ref("B"));
    // C is already waiting, but the second argument moves it to the front instead of being ignored
    // as a repeat. The queue goes from A, B, C to A, C by the cancel, and to C, A here.
    navigator.LoadScene(NavigationWorld::Ref("C"), true);
    world.Frame();  // the pump starts and takes C first
    EXPECT_TRUE(navigator.SceneIsLoading(NavigationWorld::Ref("C")));
    navigator.CancelSceneLoad(NavigationWorld::Ref("C"));  // a running load goes on
    world.Frames(6);
    EXPECT_TRUE(navigator.SceneIsLoaded(NavigationWorld::Ref("C")));
    EXPECT_TRUE(navigator.SceneIsLoaded(NavigationWorld::Ref("A")));
    EXPECT_FALSE(navigator.SceneIsLoaded(NavigationWorld::Ref("B")));
}

TEST(SceneNavigator, UnloadingTheCurrentSceneLetsTheNextControllerBecomeCurrent) {
    NavigationWorld world;
    world.Open("Home");
    SceneNavigator& navigator = world.Navigator();
    navigator.UnloadScene(NavigationWorld::Ref("Home"));
    // Checked without running a frame: the unload clears the current scene at once, and that
    // leaves the place open for the next controller, as at the start.
    EXPECT_EQ(navigator.CurrentScene(), SceneReference{});
    world.Open("Park");
    EXPECT_EQ(navigator.CurrentScene(), NavigationWorld::Ref("Park"));
}

TEST(SceneNavigator, ATargetWithoutAControllerHoldsTheNavigationWithTheOldSceneShown) {
    NavigationWorld world;
    Engine::Scene& home = world.Open("Home");
    SceneNavigator& navigator = world.Navigator();
    navigator.NavigateToScene(NavigationWorld::Ref("Bare"));
    // Far more frames than a navigation needs, which shows that it is waiting for a controller and
    // not merely slow.
    world.Frames(40);
    EXPECT_TRUE(navigator.IsBusy());
    EXPECT_TRUE(home.Root(0).ActiveSelf());
    // Park itself could be loaded; it is refused because the waiting navigation keeps the
    // navigator busy.
    EXPECT_FALSE(navigator.CanNavigateToScene(NavigationWorld::Ref("Park")));
}

TEST(SceneNavigator, ASceneThatCannotLoadGivesUpAndShowsTheOldSceneAgain) {
    NavigationWorld world;
    Engine::Scene& home = world.Open("Home");
    SceneNavigator& navigator = world.Navigator();
    // A GUID the scene map does not know, as a missing or damaged bundle leaves it.
    navigator.NavigateToScene(SceneReference{"0000000000000000000000000000dead"}, FadeTransition::Create(),
                              FadeTransition::Create(), nullptr, true, false);
    // At 60 frames a second this is two seconds of game time, for the fades to play and for the
    // navigator to give up.
    world.Frames(120);
    EXPECT_FALSE(navigator.IsBusy());
    EXPECT_EQ(navigator.CurrentScene(), NavigationWorld::Ref("Home"));
    EXPECT_TRUE(home.Root(0).ActiveSelf());
    EXPECT_EQ(Engine::World::Get().FindComponent<FadeTransition>(true), nullptr);  // no veil left over the scene

    // Giving up must leave the navigator usable, so an ordinary navigation is run to its end
    // afterwards.
    navigator.NavigateToScene(NavigationWorld::Ref("Park"));
    world.Frames(60);
    EXPECT_EQ(navigator.CurrentScene(), NavigationWorld::Ref("Park"));
}
