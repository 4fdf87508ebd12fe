/*
 * Checks the full-screen fade first alone and then inside a complete scene change. The single
 * tests start the fade's routine themselves, step the world at a fixed frame time and read the
 * alpha of the veil's material, which follows a cosine curve. The playthrough hands two fades and
 * a spinner to the navigator and samples the world before each frame, so it can require that the
 * screen is covered or exactly one scene is showing. Apart from the test of the absent template,
 * they need the fixture world, which mounts the fade's template and material.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/navigation/empty_transition.h"
#include "navigation_fixture.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

using namespace KavoNavigation;
using Testing::NavigationWorld;

namespace {

/// A fade of the given direction and duration, adopted as the navigator would, with its routine hosted by it.
FadeTransition& MakeFade(SceneTransition::Directions direction, float duration) {
    // Create returns null when the template is not mounted, so a NavigationWorld has to exist
    // before this helper is called.
    FadeTransition* fade = FadeTransition::Create();
    fade->SetDirection(direction);
    fade->SetDuration(duration);
    return *fade;
}

float Alpha(FadeTransition& fade) {
    return fade.Veil().GetRenderer().GetMaterial()->GetColor().a;
}

}  // namespace

TEST(FadeTransition, AnOutFadeTakesThirtyFramesAtSixtyAndEndsExactlyOpaque) {
    NavigationWorld world;
    FadeTransition& fade = MakeFade(SceneTransition::Directions::Out, 0.5f);
    EXPECT_EQ(Alpha(fade), 0.0f);
    Engine::RoutineHandle run = fade.StartRoutine(fade.Run());
    // StartRoutine already makes the first step. At t = 1/60 of 0.5 seconds the angle is pi/30, so
    // alpha is (1 - cos(pi/30)) / 2, about 0.0027.
    EXPECT_NEAR(Alpha(fade), (1 - std::cos(std::numbers::pi_v<float> / 30)) / 2, 1e-6);
    int frames = 0;
    // The limit of 100 keeps a routine that does not end from hanging the test.
    while (run.IsRunning() && frames < 100) {
        world.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    // Compared exactly: the playthrough treats the screen as covered only at an alpha of exactly
    // 1.
    EXPECT_EQ(Alpha(fade), 1.0f);
}

TEST(FadeTransition, ASlowFrameAdvancesByATenthOfASecondAndZeroDurationJumps) {
    NavigationWorld world;
    FadeTransition& slow = MakeFade(SceneTransition::Directions::In, 0.5f);
    EXPECT_EQ(Alpha(slow), 1.0f);
    Engine::World::Get().Frame(2.0f);  // the frame time is now long
    Engine::RoutineHandle run = slow.StartRoutine(slow.Run());
    // The long frame counts as 0.1 seconds, giving (cos(pi / 5) + 1) / 2, about 0.905. Taking the
    // full 2 seconds would have finished the fade of 0.5 at once.
    float capped = ((1.0f - 0.0f) * std::cos(std::numbers::pi_v<float> * 0.1f / 0.5f) + 1.0f) / 2.0f;
    EXPECT_NEAR(Alpha(slow), capped, 1e-6);

    FadeTransition& instant = MakeFade(SceneTransition::Directions::Out, 0);
    Engine::RoutineHandle jump = instant.StartRoutine(instant.Run());
    EXPECT_EQ(Alpha(instant), 1.0f);
    // Even a fade of no length keeps its routine until the next frame, though the alpha is final
    // at the start.
    EXPECT_TRUE(jump.IsRunning());
    world.Frame();
    EXPECT_FALSE(jump.IsRunning());
}

TEST(FadeTransition, TheCameraSeesOnlyItsLayerAndTheVeilLiesOnTheNearPlane) {
    NavigationWorld world;
    FadeTransition& fade = MakeFade(SceneTransition::Directions::Out, 0.5f);
    Engine::Camera& camera = fade.GetCamera();
    // The mask holds the one bit of layer 1, the layer the veil is on. Layer and depth come from
    // the fixture's template.
    EXPECT_EQ(camera.CullingMask(), 1u << 1);
    // Clearing depth alone keeps the colours already drawn, so the veil blends over the scene.
    EXPECT_EQ(camera.ClearFlags(), Engine::CameraClearFlags::DepthOnly);
    EXPECT_EQ(camera.Depth(), 100.0f);
    EXPECT_TRUE(camera.Orthographic());
    FadeTransitionVeil& veil = fade.Veil();
    EXPECT_EQ(veil.GetNode().Layer(), 1);
    EXPECT_EQ(veil.GetNode().Position().z - camera.GetNode().Position().z, camera.NearClip());
    EXPECT_GE(veil.GetNode().LocalScale().x, 2.0f);
    EXPECT_EQ(veil.GetRenderer().GetMesh(), FadeTransitionVeil::SharedQuad());
}

TEST(SceneTransition, TheBaseRunLastsOneFrame) {
    NavigationWorld world;
    Engine::Node& node = Engine::Node::Create("Plain");
    auto& transition = node.AddComponent<EmptyTransition>();
    Engine::RoutineHandle run = transition.StartRoutine(transition.Run());
    EXPECT_TRUE(run.IsRunning());
    world.Frame();
    EXPECT_FALSE(run.IsRunning());
}

TEST(FadeTransition, WithoutItsTemplateThereIsNoFade) {
    // Mounts a set without the fade's template; callers of Create have to expect null.
    ContentTests::BuiltInResources empty({});
    EXPECT_EQ(FadeTransition::Create(), nullptr);
}

// Tapping home twice in an activity: 30 frames to opaque, the spinner, 30 frames to clear, and at no frame
// is the screen bare; afterwards the navigator holds nothing.
TEST(Playthrough, FadeOutSpinnerFadeInNeverABareFrame) {
    NavigationWorld world;
    Engine::Scene& activity = world.Open("Activity");
    SceneNavigator& navigator = world.Navigator();
    world.Frame();
    // Held as Ref because the navigator disposes of what it is given: the spinner handle must read
    // empty at the end, and the alpha helper accepts null.
    Engine::Ref<FadeTransition> out = FadeTransition::Create();
    Engine::Ref<FadeTransition> in = FadeTransition::Create();
    Engine::Ref<Testing::ShowingIndicator> spinner = Testing::ShowingIndicator::Create();
    // The menu holds itself back for a few frames, so that the spinner shows while the screen is covered.
    Engine::Ref<Testing::NotingController> menu;
    navigator.OnWillNavigateToScene.Subscribe([&menu](SceneController* next) {
        menu = dynamic_cast<Testing::NotingController*>(next);
        // While Ready is false the navigator keeps waiting with the spinner up; the loop below
        // sets it again.
        menu->Ready = false;
    });
    navigator.NavigateToScene(NavigationWorld::Ref("Menu"), out.Get(), in.Get(), spinner.Get());
    // The second tap arrives while the first is under way. It must not start another change, nor
    // leave its two fades behind under the navigator.
    navigator.NavigateToScene(NavigationWorld::Ref("Menu"), FadeTransition::Create(), FadeTransition::Create());

    // A loaded scene can be hidden, so being found is not enough: its first root must be active
    // too.
    auto sceneShown = [&](const char* name) {
        Engine::Scene* scene = Engine::World::Get().FindScene(NavigationWorld::AssetPath(name));
        return scene && scene->RootCount() > 0 && scene->Root(0).ActiveInHierarchy();
    };
    constexpr int HELD_FRAMES = 10;
    int toOpaque = 0;
    int toClear = 0;
    int spinnerFrames = 0;
    bool opaqueSeen = false;
    // Two fades of about 30 frames and 10 held frames come to about 70, so 120 leaves room and
    // still ends a stuck run.
    for (int frame = 0; frame < 120 && navigator.IsBusy(); ++frame) {
        float outAlpha = Testing::DrawnVeilAlpha(out.Get());
        float inAlpha = Testing::DrawnVeilAlpha(in.Get());
        bool covered = outAlpha == 1.0f || inAlpha == 1.0f;
        bool shown = sceneShown("Activity") || sceneShown("Menu");
        EXPECT_TRUE(covered || shown) << "bare frame " << frame;
        EXPECT_FALSE(sceneShown("Activity") && sceneShown("Menu")) << "both scenes at frame " << frame;
        // -1 means not drawn and is left out, while the starting alpha of 0 counts.
        if (outAlpha >= 0 && outAlpha < 1)
            ++toOpaque;
        if (outAlpha == 1)
            opaqueSeen = true;
        if (inAlpha > 0 && inAlpha < 1 && !sceneShown("Activity"))
            ++toClear;
        if (spinner && spinner->GetNode().ActiveInHierarchy()) {
            ++spinnerFrames;
            EXPECT_TRUE(covered);
        }
        // Releasing the menu at the tenth sighting lets the spinner go in the coming frame, so the
        // count stops at exactly ten.
        if (spinnerFrames == HELD_FRAMES && menu)
            menu->Ready = true;
        world.Frame();
    }
    EXPECT_TRUE(opaqueSeen);
    EXPECT_EQ(toOpaque, 29);  // the thirtieth step ends opaque
    EXPECT_EQ(toClear, 29);
    EXPECT_EQ(spinnerFrames, HELD_FRAMES);
    EXPECT_FALSE(spinner);
    EXPECT_TRUE(navigator.IsReady());
    EXPECT_TRUE(sceneShown("Menu"));
    EXPECT_EQ(activity.RootCount(), 0u);
    // One more frame runs before the navigator's children are counted.
    world.Frame();
    EXPECT_EQ(navigator.GetNode().ChildCount(), 0u);
}
